#include "groups/groupview.h"

#include "groups/groupoutlinemodel.h"
#include "groups/imagepane.h"
#include "groups/imagescaling.h"
#include "groups/picturedecoder.h"
#include "groups/picturesaving.h"
#include "nodes/definitionreader.h"
#include "nodes/domain.h"
#include "nodes/downloadqueue.h"
#include "nodes/node.h"
#include "nodes/nodescheduler.h"
#include "platform/consolelog.h"
#include "platform/desktoplinks.h"
#include "platform/filebrowser.h"
#include "platform/geometrytext.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "support/clickabletext.h"
#include "support/lateviews.h"
#include "support/warningbox.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>

namespace {

const QString kNoSelectionTitle = QStringLiteral("Please select an item from the list.");
constexpr int kExpandedByUser = 1;
constexpr int kCollapsedByUser = 2;
// The list's width until the user sets one, at the least: room for the longer
// item names at the usual font.
constexpr int kListPaneWidth = 280;

// A description comes from a definition file that users may edit: whatever it
// points at, nothing is fetched or read from disk to show it.
class DescriptionDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        Q_UNUSED(type);
        Q_UNUSED(name);
        return QVariant();
    }
};

// Wide enough for the column's title and its widest status ("100%"). A fixed
// width spares the list from measuring every row at each status change, as
// sizing to the contents would.
int statusColumnWidth(const QTreeView *list)
{
    const int textMargin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int widestStatus = list->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 2 * textMargin;
    return std::max(list->header()->sectionSizeHint(GroupOutlineModel::NodeStatusColumn), widestStatus);
}

// Room for every row's name whole beside the status column, with the list's
// frame and scroll bar: the names are in the list's font, which may be a large one.
int widthForNames(const QTreeView *list)
{
    const QAbstractItemModel *model = list->model();
    const QFontMetrics metrics = list->fontMetrics();
    int widest = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex domain = model->index(row, GroupOutlineModel::ItemNameColumn);
        widest = std::max(widest, metrics.horizontalAdvance(domain.data().toString()));
        for (int child = 0; child < model->rowCount(domain); ++child) {
            const QModelIndex node = model->index(child, GroupOutlineModel::ItemNameColumn, domain);
            widest = std::max(widest, list->indentation() + metrics.horizontalAdvance(node.data().toString()));
        }
    }
    const QStyle *style = list->style();
    const int textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    return list->indentation() + widest + 2 * textMargin +
           list->header()->sectionSize(GroupOutlineModel::NodeStatusColumn) +
           style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) + 2 * list->frameWidth();
}

// A height for the description of `lines` lines in its own font, and no less
// than `atLeast`: a large font gets as many lines as the usual one.
int descriptionHeight(const QTextEdit *field, int lines, int atLeast)
{
    const int chrome = 2 * field->frameWidth() + 2 * qCeil(field->document()->documentMargin());
    return std::max(atLeast, lines * field->fontMetrics().lineSpacing() + chrome);
}

} // namespace

GroupView::GroupView(ActivityLogSink *log, QWidget *parent) : QWidget(parent), _log(log)
{
    DownloadQueue::ViewHooks hooks = DownloadQueue::groupViewHooks();
    hooks.nodes = [this] { return allNodes(); };
    hooks.selectedNode = [this] { return _selectedNode; };
    hooks.redrawNode = [this](Node *node) { _model->reloadNode(node); };
    hooks.showSelectedNode = [this](Node *node) { displayImageForNode(node); };
    hooks.updateInterfaceForSelection = [this] { updateInterfaceForSelection(); };
    _downloadNodeQueue = std::make_unique<DownloadQueue>(std::move(hooks), _log);

    _model = new GroupOutlineModel(_domains, this);
    _pictureDecoder = new PictureDecoder(this);
    connect(_pictureDecoder, &PictureDecoder::decoded, this, &GroupView::showDecodedPicture);
}

GroupView::~GroupView()
{
    // Windows and the queue refer to nodes: they go before the domains that own them.
    destroyAllImageWindows();
    _closedImageWindows.clear();
    _downloadNodeQueue->clear();
    _selectedNode = nullptr;
    _selectedDomain = nullptr;
    if (_domainsList)
        _domainsList->setModel(nullptr);
    _domains.clear();
}

void GroupView::setVisible(bool visible)
{
    // Made before showing, so that the widgets show with the view; a page of a
    // window not yet open waits for its show event.
    if (visible && LateViews::comesIntoSight(this))
        ensureWidgets();
    QWidget::setVisible(visible);
}

void GroupView::ensureWidgets()
{
    if (makeWidgets() && _launched)
        clearDescriptionField();
}

bool GroupView::makeWidgets()
{
    if (_splitView)
        return false;
    buildLayout();
    connectList();
    restoreSplitViewSizes();
    restoreExpandedDomains();
    // Nothing can be selected before the widgets exist: the list is where a
    // selection comes from.
    showNamedImage(_images.splash);
    updateInterfaceForSelection();
    return true;
}

GroupView *GroupView::madeWidgets() const
{
    auto *view = const_cast<GroupView *>(this);
    view->ensureWidgets();
    return view;
}

void GroupView::buildLayout()
{
    _domainsList = new QTreeView;
    _domainsList->setModel(_model);
    _domainsList->setIndentation(9);
    _domainsList->setUniformRowHeights(true);
    _domainsList->setSelectionMode(QAbstractItemView::SingleSelection);
    _domainsList->setSelectionBehavior(QAbstractItemView::SelectRows);
    _domainsList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    _domainsList->setExpandsOnDoubleClick(false);
    _domainsList->setAllColumnsShowFocus(true);
    _domainsList->setMinimumWidth(220);
    _domainsList->header()->setStretchLastSection(false);
    _domainsList->header()->setSectionResizeMode(GroupOutlineModel::ItemNameColumn, QHeaderView::Stretch);
    _domainsList->header()->setSectionResizeMode(GroupOutlineModel::NodeStatusColumn, QHeaderView::Fixed);
    _domainsList->header()->resizeSection(GroupOutlineModel::NodeStatusColumn, statusColumnWidth(_domainsList));

    _refreshDomainButton = new QPushButton(tr("Refresh Section"));
    _refreshDomainButton->setToolTip(tr("Fetch every item of the selected section again"));

    auto *listPane = new QWidget;
    auto *listLayout = new QVBoxLayout(listPane);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(_domainsList, 1);
    listLayout->addWidget(_refreshDomainButton);

    _nodeTitleField = new QLabel(kNoSelectionTitle);
    // A title from a definition file is text, even where it looks like markup ("<n>").
    _nodeTitleField->setTextFormat(Qt::PlainText);
    QFont titleFont = _nodeTitleField->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    _nodeTitleField->setFont(titleFont);
    _nodeTitleField->setWordWrap(true);
    _nodeTitleField->setAlignment(Qt::AlignHCenter);

    _imageView = new ImagePane;

    // Neither line sets the pane's least width, so that choosing an item with a
    // long address or schedule never widens the window: the dates wrap, and an
    // address wider than the pane runs under its edge.
    _dataSourceField = new ClickableTextBlue;
    _dataSourceField->setToolTip(tr("Open the data source in the web browser"));
    _dataSourceField->setMinimumWidth(1);
    _lastUpdatedField = new QLabel;
    _lastUpdatedField->setTextInteractionFlags(Qt::TextSelectableByMouse);
    _lastUpdatedField->setWordWrap(true);

    _cancelDownloadButton = new QPushButton(tr("Cancel"));
    _cancelDownloadButton->setToolTip(tr("Stop fetching this item"));
    _refreshImageButton = new QPushButton(tr("Refresh"));
    _refreshImageButton->setToolTip(tr("Fetch this item again"));
    _zoomImageButton = new QPushButton(tr("Zoom"));
    _zoomImageButton->setToolTip(tr("Open the picture in a window of its own"));
    _revealImageButton = new QPushButton(tr("Show File"));
    _revealImageButton->setToolTip(tr("Show the picture's file in the file manager"));
    _scheduleNodeButton = new QPushButton(tr("Schedule…"));
    _scheduleNodeButton->setToolTip(tr("When this item is fetched"));

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button :
         {_cancelDownloadButton, _refreshImageButton, _zoomImageButton, _revealImageButton, _scheduleNodeButton})
        buttons->addWidget(button);
    buttons->addStretch(1);

    auto *sourceRow = new QHBoxLayout;
    sourceRow->addWidget(new QLabel(tr("Source:")));
    sourceRow->addWidget(_dataSourceField, 1);

    _nodeDescriptionTextField = new QTextBrowser;
    _nodeDescriptionTextField->setDocument(new DescriptionDocument(_nodeDescriptionTextField));
    _nodeDescriptionTextField->setOpenLinks(false);

    auto *displayPane = new QWidget;
    auto *displayLayout = new QVBoxLayout(displayPane);
    displayLayout->setContentsMargins(0, 0, 0, 0);
    displayLayout->addWidget(_nodeTitleField);
    displayLayout->addWidget(_imageView, 1);
    displayLayout->addLayout(sourceRow);
    displayLayout->addWidget(_lastUpdatedField);
    displayLayout->addLayout(buttons);
    displayLayout->addWidget(_nodeDescriptionTextField);

    _splitView = new QSplitter(Qt::Horizontal);
    _splitView->addWidget(listPane);
    _splitView->addWidget(displayPane);
    for (int pane = 0; pane < _splitView->count(); ++pane)
        _splitView->setCollapsible(pane, splitViewCanCollapseSubview(pane));
    _splitView->setStretchFactor(0, 0);
    _splitView->setStretchFactor(1, 1);
    _splitView->setSizes({kListPaneWidth, 620});

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(_splitView);
    // Measured in the view's font, which the field has once it is in the view.
    _nodeDescriptionTextField->setMinimumHeight(descriptionHeight(_nodeDescriptionTextField, 4, 80));
    _nodeDescriptionTextField->setMaximumHeight(descriptionHeight(_nodeDescriptionTextField, 8, 150));

    connect(_cancelDownloadButton, &QPushButton::clicked, this, &GroupView::cancelSelectedNodeDownload);
    connect(_refreshImageButton, &QPushButton::clicked, this, &GroupView::refreshSelectedNodeData);
    connect(_zoomImageButton, &QPushButton::clicked, this, &GroupView::zoomSelectedNodeData);
    connect(_revealImageButton, &QPushButton::clicked, this, &GroupView::revealSelectedNodeData);
    connect(_scheduleNodeButton, &QPushButton::clicked, this, &GroupView::openScheduleWindowForNode);
    connect(_refreshDomainButton, &QPushButton::clicked, this, &GroupView::refreshSelectedDomainNodes);
    connect(_dataSourceField, &ClickableTextBlue::clicked, this,
            [this] { Q_EMIT dataSourceLinkClicked(_dataSourceField->text()); });
    connect(_nodeDescriptionTextField, &QTextBrowser::anchorClicked, this,
            [](const QUrl &url) { DesktopLinks::openLinkText(url.toString()); });
}

void GroupView::connectList()
{
    connect(_domainsList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList rows = _domainsList->selectionModel()->selectedRows();
        if (rows.isEmpty())
            selectionDidChange();
        else
            selectItem(_model->itemForIndex(rows.first()));
    });
    // A press on the row already selected changes no selection; it still
    // brings the fields and buttons up to date.
    connect(_domainsList, &QTreeView::pressed, this, [this](const QModelIndex &index) {
        OutlineItem *item = _model->itemForIndex(index);
        if (item && item == static_cast<OutlineItem *>(_selectedNode))
            selectItem(item);
    });
    connect(_domainsList, &QTreeView::expanded, this,
            [this](const QModelIndex &index) { rememberExpansion(index, kExpandedByUser); });
    connect(_domainsList, &QTreeView::collapsed, this,
            [this](const QModelIndex &index) { rememberExpansion(index, kCollapsedByUser); });
    connect(_domainsList, &QTreeView::doubleClicked, this, &GroupView::domainListDoubleClicked);
    // Return does from the keyboard what a double click does.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *open = new QShortcut(QKeySequence(key), _domainsList, nullptr, nullptr, Qt::WidgetShortcut);
        connect(open, &QShortcut::activated, this, &GroupView::domainListDoubleClicked);
    }
}

// Settings keys and group pictures.

QString GroupView::viewSizeKey(const QString &groupName)
{
    return groupName + QStringLiteral("ViewSize");
}

QString GroupView::splitViewRectsKey(const QString &groupName)
{
    return groupName + QStringLiteral("ViewSplitViewRects");
}

QString GroupView::expandedKey(const QString &domainName)
{
    return domainName + QStringLiteral(" Expanded");
}

QString GroupView::lastNodeViewedKey(const QString &groupName)
{
    return groupName + QStringLiteral(" LastNodeViewed");
}

GroupView::GroupImages GroupView::groupImagesForNumber(int groupNumber)
{
    switch (static_cast<unsigned>(groupNumber)) {
    case 0:
    case 1:
        return {QStringLiteral("SplashSolar"), QStringLiteral("DataNotLoadedSolar"),
                QStringLiteral("DownloadingDataSolar")};
    case 2:
        return {QStringLiteral("SplashAurora"), QStringLiteral("DataNotLoadedAurora"),
                QStringLiteral("DownloadingDataAurora")};
    case 3:
        return {QStringLiteral("SplashEarth"), QStringLiteral("DataNotLoadedEarth"),
                QStringLiteral("DownloadingDataEarth")};
    default: return {};
    }
}

// Loading.

void GroupView::loadDomainDataForGroup(const QString &groupName, int groupNumber, const QString &dictionaryFileName,
                                       const QString &dataFolderPath)
{
    _groupName = groupName;
    _dataFolderPath = dataFolderPath;
    _groupNumber = groupNumber;
    loadFrameSize();
    _images = groupImagesForNumber(groupNumber);
    showNamedImage(_images.splash);

    const std::optional<QList<DomainDefinition>> definition = readGroupDefinition(Resources::path(dictionaryFileName));
    if (!definition)
        return;
    for (const DomainDefinition &domainDefinition : *definition) {
        Domain *domain = createNewDomain(domainDefinition.domainName.value_or(QString()));
        for (const QVariantMap &nodeDefinition : domainDefinition.nodes)
            addNodeToDomain(domain, nodeDefinition);
    }
    _model->reloadData();
    restoreExpandedDomains();
}

Domain *GroupView::createNewDomain(const QString &domainName)
{
    auto domain = std::make_unique<Domain>();
    domain->setDomainName(domainName);
    Domain *made = domain.get();
    _domains.push_back(std::move(domain));
    return made;
}

void GroupView::addNodeToDomain(Domain *domain, const QVariantMap &dictionary)
{
    auto node = std::make_unique<Node>(dictionary, _downloadNodeQueue.get(), _dataFolderPath, false);
    domain->addNode(std::move(node));
}

void GroupView::restoreExpandedDomains()
{
    if (!_domainsList)
        return;
    const Settings &settings = Settings::standard();
    _restoringExpansion = true;
    for (const std::unique_ptr<Domain> &domain : _domains) {
        if (settings.integerForKey(expandedKey(domain->itemName())) != kCollapsedByUser)
            _domainsList->expand(_model->indexForDomain(domain.get()));
    }
    _restoringExpansion = false;
}

void GroupView::loadFrameSize()
{
    const Settings &settings = Settings::standard();
    const QString storedSize = settings.stringForKey(viewSizeKey(_groupName));
    if (!storedSize.isEmpty())
        resize(sizeFromString(storedSize).toSize());
    restoreSplitViewSizes();
}

void GroupView::restoreSplitViewSizes()
{
    if (!_splitView)
        return;
    const Settings &settings = Settings::standard();
    const QStringList rects = settings.stringListForKey(splitViewRectsKey(_groupName));
    QList<int> sizes = _splitView->sizes();
    const bool sideBySide = _splitView->orientation() == Qt::Horizontal;
    const qsizetype count = std::min(rects.size(), sizes.size());
    _panesRestored = count > 0;
    for (qsizetype pane = 0; pane < count; ++pane) {
        const QRectF rect = rectFromString(rects[pane]);
        // An empty rectangle is a collapsed pane.
        if (rect.width() <= 0 || rect.height() <= 0)
            sizes[pane] = 0;
        else
            sizes[pane] = int(sideBySide ? rect.width() : rect.height());
    }
    _splitView->setSizes(sizes);
}

void GroupView::saveFrameSize()
{
    // A group the user never looked at has no layout of its own: what was
    // stored before stays.
    if (!_wasShown)
        return;
    Settings &settings = Settings::standard();
    settings.setString(viewSizeKey(_groupName), stringFromSize(QSizeF(size())));
    if (!_splitView)
        return;
    QStringList rects;
    const QList<int> sizes = _splitView->sizes();
    for (int pane = 0; pane < _splitView->count(); ++pane) {
        const bool collapsed = sizes.value(pane) == 0;
        rects.append(stringFromRect(collapsed ? QRectF() : QRectF(_splitView->widget(pane)->geometry())));
    }
    settings.setStringList(splitViewRectsKey(_groupName), rects);
}

void GroupView::showEvent(QShowEvent *event)
{
    const bool madeNow = makeWidgets();
    if (madeNow)
        LateViews::showChildrenMadeDuringShow(this);
    // Sizes set before the first show were shrunk to the split view's size
    // then; laid out at the view's real size, the list gets its usual width.
    if (!_wasShown && !_panesRestored) {
        layout()->activate();
        // Wider for long names in a large font, but never more than half the view.
        const int listWidth = std::max(kListPaneWidth, std::min(widthForNames(_domainsList), _splitView->width() / 2));
        _splitView->setSizes({listWidth, std::max(0, _splitView->width() - listWidth)});
    }
    // The description goes in once the panes have their widths: laid out
    // once, rather than again at each width the panes pass through.
    if (madeNow && _launched)
        clearDescriptionField();
    _wasShown = true;
    QWidget::showEvent(event);
}

void GroupView::applicationDidFinishLaunching()
{
    _launched = true;
    updateInterfaceForSelection();
    clearDescriptionField();
}

void GroupView::cleanup()
{
    saveFrameSize();
    destroyAllNodes();
    destroyAllImageWindows();
}

void GroupView::destroyAllNodes()
{
    if (_domains.empty())
        return;
    _downloadNodeQueue->clear();
    for (Node *node : allNodes())
        node->cleanup();
}

QList<Domain *> GroupView::domains() const
{
    QList<Domain *> list;
    for (const std::unique_ptr<Domain> &domain : _domains)
        list.append(domain.get());
    return list;
}

QList<Node *> GroupView::allNodes() const
{
    QList<Node *> nodes;
    for (const std::unique_ptr<Domain> &domain : _domains)
        nodes.append(domain->nodes());
    return nodes;
}

// The download queue's commands.

void GroupView::runStartupDownloads()
{
    _downloadNodeQueue->runStartupDownloads();
}

void GroupView::runScheduledUpdates()
{
    _downloadNodeQueue->runScheduledUpdates();
}

void GroupView::refreshAllNodeData()
{
    _downloadNodeQueue->refreshAllNodeData();
}

void GroupView::refreshSelectedNodeData()
{
    _downloadNodeQueue->refreshSelectedNodeData();
}

void GroupView::refreshSelectedDomainNodes()
{
    if (_selectedDomain)
        _downloadNodeQueue->refreshNodes(_selectedDomain->nodes());
}

void GroupView::cancelSelectedNodeDownload()
{
    _downloadNodeQueue->cancelSelectedNodeDownload();
}

void GroupView::cancelAllDownloads()
{
    _downloadNodeQueue->cancelAllDownloads();
}

void GroupView::emptyGroupCache()
{
    _downloadNodeQueue->emptyGroupCache();
    // The picture and the status stay as they were, but the commands that need
    // the file must not offer themselves once it is gone.
    updateInterfaceForSelection();
}

void GroupView::addNodeToDownloadQueue(Node *node)
{
    _downloadNodeQueue->addNodeToDownloadQueue(node);
}

bool GroupView::nodeIsInDownloadQueue(const Node *node) const
{
    return _downloadNodeQueue->nodeIsInDownloadQueue(node);
}

// The schedule sheet.

void GroupView::openScheduleWindowForNode()
{
    if (!_selectedNode)
        return;
    if (!_nodeSchedulerWindow) {
        _nodeSchedulerWindow = new NodeScheduler(this);
        connect(_nodeSchedulerWindow, &QDialog::finished, this, &GroupView::schedulerDidEnd);
    }
    _nodeSchedulerWindow->setMyNode(_selectedNode);
    _nodeSchedulerWindow->open();
}

void GroupView::schedulerDidEnd()
{
    _nodeSchedulerWindow->hide();
}

// Selection.

bool GroupView::selectItem(OutlineItem *item)
{
    ensureWidgets();
    if (item && item->isNode()) {
        auto *node = static_cast<Node *>(item);
        _selectedDomain = nullptr;
        if (node != _selectedNode) {
            _selectedNode = node;
            setLastNodeViewed(node->itemName());
            displayImageForNode(node);
            displayDescriptionForNode(node);
        }
    } else {
        _selectedNode = nullptr;
        _selectedDomain = item ? static_cast<Domain *>(item) : nullptr;
        setLastNodeViewed(QStringLiteral(""));
        showNamedImage(_images.splash);
        clearDescriptionField();
    }
    updateInterfaceForSelection();
    return true;
}

void GroupView::selectionDidChange()
{
    ensureWidgets();
    if (_domainsList->selectionModel()->hasSelection())
        return;
    _selectedNode = nullptr;
    _selectedDomain = nullptr;
    showNamedImage(_images.splash);
    updateInterfaceForSelection();
    clearDescriptionField();
}

void GroupView::setLastNodeViewed(const QString &name)
{
    Settings::standard().setString(lastNodeViewedKey(_groupName), name);
}

void GroupView::rememberExpansion(const QModelIndex &index, int state)
{
    if (_restoringExpansion)
        return;
    if (const OutlineItem *item = _model->itemForIndex(index))
        Settings::standard().setInteger(expandedKey(item->itemName()), state);
}

void GroupView::updateInterfaceForSelection()
{
    if (!_splitView)
        return;
    Node *node = _selectedNode;
    const bool hasFile = node && node->fileDownloaded();
    _cancelDownloadButton->setEnabled(node && nodeIsInDownloadQueue(node));
    _refreshImageButton->setEnabled(node);
    _zoomImageButton->setEnabled(hasFile);
    _revealImageButton->setEnabled(hasFile);
    _scheduleNodeButton->setEnabled(node);
    _refreshDomainButton->setEnabled(_selectedDomain);
    // A download that ended without a file (it failed or was cancelled) leaves
    // nothing to wait for: the picture says so.
    if (node && !hasFile && !nodeIsInDownloadQueue(node) && !_images.downloading.isEmpty() &&
        _imageView->imageName() == _images.downloading)
        showNamedImage(_images.noData);
    if (node) {
        _nodeTitleField->setText(node->nodeTitle());
        _dataSourceField->setText(node->dataSource());
        if (node->autoUpdates())
            _lastUpdatedField->setText(
                QStringLiteral("Last Updated: %1, Next Update: %2").arg(node->lastUpdate(), node->nextUpdate()));
        else
            _lastUpdatedField->setText(QStringLiteral("Last Updated: %1").arg(node->lastUpdate()));
    } else {
        _nodeTitleField->setText(kNoSelectionTitle);
        _dataSourceField->setText(QStringLiteral(""));
        _lastUpdatedField->setText(QStringLiteral(""));
    }
    // Tab passes over the link while it shows nothing.
    _dataSourceField->setFocusPolicy(_dataSourceField->text().isEmpty() ? Qt::NoFocus : Qt::TabFocus);
}

// The picture.

void GroupView::showNamedImage(const QString &name)
{
    // Whatever was being decoded for the pane is no longer wanted.
    _pictureRequest = 0;
    _pictureNode = nullptr;
    if (!_imageView)
        return;
    _imageView->setNamedImage(name);
}

void GroupView::decodePictureOfNode(Node *node)
{
    showNamedImage(_images.downloading);
    // Decoded at the pixels the pane can show it with; the pane never enlarges.
    _pictureRequest = _pictureDecoder->decode(node->filePath(), devicePixelRatioF());
    _pictureNode = node;
}

void GroupView::showDecodedPicture(quint64 request, const std::optional<ScaledImage> &picture)
{
    // A result for an earlier selection, or for a picture the pane has since
    // replaced, is dropped.
    if (request != _pictureRequest || !_pictureNode || _pictureNode != _selectedNode || !_imageView)
        return;
    Node *node = _pictureNode;
    if (picture) {
        _pictureRequest = 0;
        _pictureNode = nullptr;
        _imageView->setImage(picture->image, picture->size);
        updateImageWindowForNode(node);
    } else {
        showNamedImage(_images.noData);
    }
    updateInterfaceForSelection();
}

void GroupView::displayImageForNode(Node *node)
{
    ensureWidgets();
    if (node->fileDownloaded()) {
        decodePictureOfNode(node);
    } else {
        // A node whose start failed at once has already left the queue: it has
        // no download to wait for.
        const bool downloading = _downloadNodeQueue->fetchMissingData(node) && nodeIsInDownloadQueue(node);
        showNamedImage(downloading ? _images.downloading : _images.noData);
    }
    updateInterfaceForSelection();
}

// The description.

QByteArray GroupView::asciiDescription(const QString &html)
{
    // Accented letters lose their accents; every other character outside
    // ASCII becomes "?".
    const QString decomposed = html.normalized(QString::NormalizationForm_KD);
    QByteArray ascii;
    ascii.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.unicode() < 0x80)
            ascii.append(char(c.unicode()));
        else if (c.isMark())
            continue;
        else if (c.isLowSurrogate())
            continue;
        else
            ascii.append('?');
    }
    return ascii;
}

void GroupView::showDescriptionHtml(const QString &html)
{
    _nodeDescriptionTextField->setHtml(QString::fromLatin1(asciiDescription(html)));
}

void GroupView::displayDescriptionForNode(Node *node)
{
    if (!_nodeDescriptionTextField)
        return;
    if (!node || node->itemDescription().size() < 2) {
        clearDescriptionField();
        return;
    }
    showDescriptionHtml(node->itemDescription());
}

void GroupView::clearDescriptionField()
{
    if (_nodeDescriptionTextField)
        showDescriptionHtml(Preferences::current()->defaultDescription());
}

// Commands on the selection.

void GroupView::domainListDoubleClicked()
{
    ensureWidgets();
    if (!_domainsList->selectionModel()->hasSelection())
        return;
    if (_selectedNode) {
        if (_selectedNode->fileDownloaded())
            zoomSelectedNodeData();
        return;
    }
    if (_selectedDomain) {
        const QModelIndex index = _model->indexForDomain(_selectedDomain);
        _domainsList->setExpanded(index, !_domainsList->isExpanded(index));
    }
}

bool GroupView::showsImageFile(const Node *node) const
{
    return node && node->fileType() == 0;
}

void GroupView::zoomSelectedNodeData()
{
    if (showsImageFile(_selectedNode))
        openImageWindowForNode(_selectedNode);
}

void GroupView::revealSelectedNodeData()
{
    if (!showsImageFile(_selectedNode))
        return;
    QPointer<GroupView> self(this);
    FileBrowser::revealFile(_selectedNode->filePath(), [self](const QString &path) {
        if (self)
            self->reportRevealFailure(path);
    });
}

void GroupView::reportRevealFailure(const QString &path)
{
    openWarningBox(this, tr("Show File"), tr("No file manager could show the file."),
                   tr("The file is %1").arg(QDir::toNativeSeparators(path)));
}

void GroupView::saveNodeImage()
{
    if (!showsImageFile(_selectedNode) || _savePanel)
        return;
    _savePanel = new QFileDialog(window(), tr("Save Image"), QDir::homePath());
    _savePanel->setAcceptMode(QFileDialog::AcceptSave);
    _savePanel->setFileMode(QFileDialog::AnyFile);
    _savePanel->setWindowModality(Qt::WindowModal);
    _savePanel->selectFile(_selectedNode->fileName());
    // A name typed without a suffix keeps the file's own, and the dialog asks
    // before that replaces a file.
    _savePanel->setDefaultSuffix(QFileInfo(_selectedNode->fileName()).suffix());
    connect(_savePanel, &QDialog::finished, this, [this](int result) {
        QFileDialog *panel = _savePanel;
        _savePanel = nullptr;
        panel->deleteLater();
        savePanelDidEnd(result == QDialog::Accepted, panel->selectedFiles().value(0));
    });
    _savePanel->open();
}

void GroupView::savePanelDidEnd(bool accepted, const QString &filename)
{
    if (!accepted || filename.isEmpty() || !showsImageFile(_selectedNode))
        return;
    const QString source = _selectedNode->filePath();
    if (!QFile::exists(source))
        return;
    // The dialog has asked before replacing a file; the copy then takes its
    // place whole or not at all.
    const PictureSaveResult result = savePictureAs(source, filename);
    if (!result.saved)
        reportSaveFailure(result);
}

void GroupView::reportSaveFailure(const PictureSaveResult &result)
{
    consoleLog(QStringLiteral("Could not save \"%1\" as %2: %3")
                   .arg(_selectedNode ? _selectedNode->itemName() : QString(), result.path, result.error));
    openWarningBox(this, tr("Save Image"),
                   tr("The picture could not be saved as \"%1\".").arg(QFileInfo(result.path).fileName()),
                   result.error);
}

// Image windows.

void GroupView::openImageWindowForNode(Node *node)
{
    if (!node || !node->fileDownloaded())
        return;
    if (ImageController *controller = imageWindowForNode(node)) {
        controller->updateWithOpen(true);
        return;
    }
    std::unique_ptr<ImageController> controller =
        ImageController::create(node->filePath(), node->itemName(), node->dataSource(), node, this);
    if (controller)
        _imageWindows.push_back(std::move(controller));
}

ImageController *GroupView::imageWindowForNode(const Node *node) const
{
    for (const std::unique_ptr<ImageController> &controller : _imageWindows) {
        if (controller->node() == node)
            return controller.get();
    }
    return nullptr;
}

void GroupView::updateImageWindowForNode(Node *node)
{
    if (!node->fileDownloaded())
        return;
    if (ImageController *controller = imageWindowForNode(node))
        controller->updateWithOpen(false);
}

void GroupView::imageWindowDidExit(ImageController *controller)
{
    auto found =
        std::find_if(_imageWindows.begin(), _imageWindows.end(),
                     [controller](const std::unique_ptr<ImageController> &held) { return held.get() == controller; });
    if (found == _imageWindows.end())
        return;
    // The window is still in its close handler: it goes once that has returned.
    _closedImageWindows.push_back(std::move(*found));
    _imageWindows.erase(found);
    QTimer::singleShot(0, this, &GroupView::dropClosedImageWindows);
}

void GroupView::dropClosedImageWindows()
{
    _closedImageWindows.clear();
}

void GroupView::destroyAllImageWindows()
{
    _imageWindows.clear();
}

QList<ImageController *> GroupView::imageWindows() const
{
    QList<ImageController *> list;
    for (const std::unique_ptr<ImageController> &controller : _imageWindows)
        list.append(controller.get());
    return list;
}
