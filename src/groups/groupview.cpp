// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "groups/groupview.h"

#include "feeds/conditions.h"
#include "groups/drawnpictures.h"

#include "groups/groupkeys.h"
#include "groups/groupoutlinemodel.h"
#include "groups/imagecontroller.h"
#include "groups/imagepane.h"
#include "groups/imagescaling.h"
#include "groups/picturedecoder.h"
#include "groups/picturesaving.h"
#include "nodes/definitionreader.h"
#include "nodes/domain.h"
#include "nodes/downloadqueue.h"
#include "nodes/freshness.h"
#include "nodes/node.h"
#include "nodes/nodescheduler.h"
#include "platform/clock.h"
#include "platform/consolelog.h"
#include "platform/desktoplinks.h"
#include "platform/filebrowser.h"
#include "platform/geometrytext.h"
#include "platform/services.h"
#include "support/accessibility.h"
#include "support/clickabletext.h"
#include "support/lateviews.h"
#include "support/warningbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace {

QString noSelectionTitle()
{
    return QCoreApplication::translate("GroupView", "Please select an item from the list.");
}

// The picture as a screen reader names it: what it shows, and how old it is.
QString pictureName(const ImagePane &pane, const GroupView::GroupImages &images, const Node *node, const QDateTime &now)
{
    if (!node)
        return QCoreApplication::translate("GroupView", "No item chosen");
    if (pane.imageName() == images.downloading)
        return QCoreApplication::translate("GroupView", "%1: being downloaded").arg(node->nodeTitle());
    if (!pane.imageName().isEmpty() || !pane.hasImage())
        return QCoreApplication::translate("GroupView", "%1: no picture held").arg(node->nodeTitle());
    const Freshness freshness = nodeFreshness(*node, now);
    if (!freshness.ageSeconds)
        return node->nodeTitle();
    return QCoreApplication::translate("GroupView", "%1, fetched %2 ago")
        .arg(node->nodeTitle(), formatAge(*freshness.ageSeconds));
}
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

// Wide enough for the column's title and a two-digit age in its widest unit.
int ageColumnWidth(const QTreeView *list)
{
    const int textMargin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int widestAge = list->fontMetrics().horizontalAdvance(formatAge(59 * 60)) + 2 * textMargin;
    return std::max(list->header()->sectionSizeHint(GroupOutlineModel::ItemAgeColumn), widestAge);
}

// Room for every row's name whole beside the status and age columns, with the list's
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
           list->header()->sectionSize(GroupOutlineModel::ItemAgeColumn) +
           style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) + 2 * list->frameWidth();
}

// A height for the description of `lines` lines in its own font, and no less
// than `atLeast`: a large font gets as many lines as the usual one.
int descriptionHeight(const QTextEdit *field, int lines, int atLeast)
{
    const int chrome = 2 * field->frameWidth() + 2 * qCeil(field->document()->documentMargin());
    return std::max(atLeast, lines * field->fontMetrics().lineSpacing() + chrome);
}

// A description as the description view reads it: 7-bit ASCII, each other
// character left out when it is a mark of an accented letter, else "?".
QByteArray asciiDescription(const QString &html)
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

} // namespace

// The view's widgets. They are the view's children; the page only points at
// those the view works with.
struct GroupView::Page
{
    QTreeView *domainsList = nullptr;
    QSplitter *splitView = nullptr;
    QTextBrowser *nodeDescriptionTextField = nullptr;
    ImagePane *imageView = nullptr;
    QLabel *nodeTitleField = nullptr;
    ClickableTextBlue *dataSourceField = nullptr;
    QLabel *lastUpdatedField = nullptr;
    QPushButton *cancelDownloadButton = nullptr;
    QPushButton *refreshImageButton = nullptr;
    QPushButton *zoomImageButton = nullptr;
    QPushButton *revealImageButton = nullptr;
    QPushButton *scheduleNodeButton = nullptr;
    QPushButton *refreshDomainButton = nullptr;
};

GroupView::GroupView(Services &services, ActivityLogSink *log, QWidget *parent)
    : QWidget(parent), _services(services), _log(log)
{
    _downloadNodeQueue = std::make_unique<DownloadQueue>(
        _services, DownloadQueue::groupQueuedStatus(), [this] { return allNodes(); }, [this] { return _selectedNode; },
        _log);
    _model = new GroupOutlineModel(_domains, _services.clock(), this);
    // Direct: the row and the fields show a node's state from within the call
    // that changed it, before the queue goes on.
    connect(_downloadNodeQueue.get(), &DownloadQueue::nodeChanged, _model, &GroupOutlineModel::reloadNode,
            Qt::DirectConnection);
    connect(_downloadNodeQueue.get(), &DownloadQueue::selectedNodeChanged, this,
            &GroupView::updateInterfaceForSelection, Qt::DirectConnection);
    connect(_downloadNodeQueue.get(), &DownloadQueue::selectedNodeLoaded, this, &GroupView::displayImageForNode,
            Qt::DirectConnection);
    // The picture and the status stay as they were, but the commands that need
    // the file must not offer themselves once it is gone.
    connect(_downloadNodeQueue.get(), &DownloadQueue::cacheEmptied, this, &GroupView::updateInterfaceForSelection,
            Qt::DirectConnection);
    _pictureDecoder = new PictureDecoder(this);
    _pictureDecoder->setObjectName(QStringLiteral("pictureDecoder"));
    connect(_pictureDecoder, &PictureDecoder::decoded, this, &GroupView::showDecodedPicture);
}

GroupView::~GroupView()
{
    // Windows and the queue refer to nodes: they go before the domains that own them.
    destroyAllImageWindows();
    _downloadNodeQueue->clear();
    _selectedNode = nullptr;
    _selectedDomain = nullptr;
    if (_page)
        _page->domainsList->setModel(nullptr);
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

void GroupView::setHeader(QWidget *header)
{
    header->setParent(this);
    _header = header;
    if (auto *box = qobject_cast<QVBoxLayout *>(layout()))
        box->insertWidget(0, header);
}

void GroupView::ensureWidgets()
{
    if (makeWidgets() && _launched)
        displayDescriptionForNode(_selectedNode);
}

bool GroupView::makeWidgets()
{
    if (_page)
        return false;
    buildLayout();
    connectList();
    restoreSplitViewSizes();
    restoreExpandedDomains();
    // Nothing can be selected before the widgets exist: the list is where a
    // selection comes from.
    showNamedImage(_images.splash);
    updateInterfaceForSelection();
    restoreLastNodeViewed();
    return true;
}

void GroupView::buildLayout()
{
    _page = std::make_unique<Page>();
    _page->domainsList = new QTreeView;
    _page->domainsList->setModel(_model);
    _page->domainsList->setAccessibleName(tr("%1 items").arg(_groupName));
    _page->domainsList->setIndentation(9);
    _page->domainsList->setUniformRowHeights(true);
    _page->domainsList->setSelectionMode(QAbstractItemView::SingleSelection);
    _page->domainsList->setSelectionBehavior(QAbstractItemView::SelectRows);
    _page->domainsList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    _page->domainsList->setExpandsOnDoubleClick(false);
    _page->domainsList->setAllColumnsShowFocus(true);
    _page->domainsList->setMinimumWidth(220);
    _page->domainsList->header()->setStretchLastSection(false);
    _page->domainsList->header()->setSectionResizeMode(GroupOutlineModel::ItemNameColumn, QHeaderView::Stretch);
    _page->domainsList->header()->setSectionResizeMode(GroupOutlineModel::NodeStatusColumn, QHeaderView::Fixed);
    _page->domainsList->header()->resizeSection(GroupOutlineModel::NodeStatusColumn,
                                                statusColumnWidth(_page->domainsList));
    _page->domainsList->header()->setSectionResizeMode(GroupOutlineModel::ItemAgeColumn, QHeaderView::Fixed);
    _page->domainsList->header()->resizeSection(GroupOutlineModel::ItemAgeColumn, ageColumnWidth(_page->domainsList));

    _page->refreshDomainButton = new QPushButton(tr("Refresh Section"));
    _page->refreshDomainButton->setToolTip(tr("Fetch every item of the selected section again"));

    auto *listPane = new QWidget;
    auto *listLayout = new QVBoxLayout(listPane);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(_page->domainsList, 1);
    listLayout->addWidget(_page->refreshDomainButton);

    _page->nodeTitleField = new QLabel(noSelectionTitle());
    // A title from a definition file is text, even where it looks like markup ("<n>").
    _page->nodeTitleField->setTextFormat(Qt::PlainText);
    QFont titleFont = _page->nodeTitleField->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    _page->nodeTitleField->setFont(titleFont);
    _page->nodeTitleField->setWordWrap(true);
    _page->nodeTitleField->setAlignment(Qt::AlignHCenter);

    _page->imageView = new ImagePane(_services.resources());
    Accessibility::markAsPicture(_page->imageView);

    // Neither line sets the pane's least width, so that choosing an item with a
    // long address or schedule never widens the window: the dates wrap, and an
    // address wider than the pane runs under its edge.
    _page->dataSourceField = new ClickableTextBlue;
    Accessibility::markAsLink(_page->dataSourceField);
    _page->dataSourceField->setToolTip(tr("Open the data source in the web browser"));
    _page->dataSourceField->setMinimumWidth(1);
    _page->lastUpdatedField = new QLabel;
    _page->lastUpdatedField->setTextInteractionFlags(Qt::TextSelectableByMouse);
    _page->lastUpdatedField->setWordWrap(true);

    _page->cancelDownloadButton = new QPushButton(tr("Cancel"));
    _page->cancelDownloadButton->setToolTip(tr("Stop fetching this item"));
    _page->refreshImageButton = new QPushButton(tr("Refresh"));
    _page->refreshImageButton->setToolTip(tr("Fetch this item again"));
    _page->zoomImageButton = new QPushButton(tr("Zoom"));
    _page->zoomImageButton->setToolTip(tr("Open the picture in a window of its own"));
    _page->revealImageButton = new QPushButton(tr("Show File"));
    _page->revealImageButton->setToolTip(tr("Show the picture's file in the file manager"));
    _page->scheduleNodeButton = new QPushButton(tr("Schedule…"));
    _page->scheduleNodeButton->setToolTip(tr("When this item is fetched"));

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {_page->cancelDownloadButton, _page->refreshImageButton, _page->zoomImageButton,
                                _page->revealImageButton, _page->scheduleNodeButton})
        buttons->addWidget(button);
    buttons->addStretch(1);

    auto *sourceRow = new QHBoxLayout;
    auto *sourceLabel = new QLabel(tr("Source:"));
    sourceLabel->setBuddy(_page->dataSourceField);
    sourceRow->addWidget(sourceLabel);
    sourceRow->addWidget(_page->dataSourceField, 1);

    _page->nodeDescriptionTextField = new QTextBrowser;
    _page->nodeDescriptionTextField->setAccessibleName(tr("Description"));
    _page->nodeDescriptionTextField->setDocument(new DescriptionDocument(_page->nodeDescriptionTextField));
    _page->nodeDescriptionTextField->setOpenLinks(false);

    auto *displayPane = new QWidget;
    auto *displayLayout = new QVBoxLayout(displayPane);
    displayLayout->setContentsMargins(0, 0, 0, 0);
    displayLayout->addWidget(_page->nodeTitleField);
    displayLayout->addWidget(_page->imageView, 1);
    displayLayout->addLayout(sourceRow);
    displayLayout->addWidget(_page->lastUpdatedField);
    displayLayout->addLayout(buttons);
    displayLayout->addWidget(_page->nodeDescriptionTextField);

    _page->splitView = new QSplitter(Qt::Horizontal);
    _page->splitView->addWidget(listPane);
    _page->splitView->addWidget(displayPane);
    for (int pane = 0; pane < _page->splitView->count(); ++pane)
        _page->splitView->setCollapsible(pane, splitViewCanCollapseSubview(pane));
    _page->splitView->setStretchFactor(0, 0);
    _page->splitView->setStretchFactor(1, 1);
    _page->splitView->setSizes({kListPaneWidth, 620});

    auto *layout = new QVBoxLayout(this);
    if (_header)
        layout->addWidget(_header);
    layout->addWidget(_page->splitView);
    // Named for whoever looks for them: tests, style sheets, accessibility tools.
    const std::pair<QWidget *, const char *> named[] = {
        {_page->domainsList, "domainsList"},
        {_page->splitView, "splitView"},
        {_page->nodeDescriptionTextField, "nodeDescriptionTextField"},
        {_page->imageView, "imageView"},
        {_page->nodeTitleField, "nodeTitleField"},
        {_page->dataSourceField, "dataSourceField"},
        {_page->lastUpdatedField, "lastUpdatedField"},
        {_page->cancelDownloadButton, "cancelDownloadButton"},
        {_page->refreshImageButton, "refreshImageButton"},
        {_page->zoomImageButton, "zoomImageButton"},
        {_page->revealImageButton, "revealImageButton"},
        {_page->scheduleNodeButton, "scheduleNodeButton"},
        {_page->refreshDomainButton, "refreshDomainButton"},
    };
    for (const auto &[widget, name] : named)
        widget->setObjectName(QLatin1String(name));
    // Measured in the view's font, which the field has once it is in the view.
    _page->nodeDescriptionTextField->setMinimumHeight(descriptionHeight(_page->nodeDescriptionTextField, 4, 80));
    _page->nodeDescriptionTextField->setMaximumHeight(descriptionHeight(_page->nodeDescriptionTextField, 8, 150));

    DownloadQueue *queue = _downloadNodeQueue.get();
    connect(_page->cancelDownloadButton, &QPushButton::clicked, queue, &DownloadQueue::cancelSelectedNodeDownload);
    connect(_page->refreshImageButton, &QPushButton::clicked, queue, &DownloadQueue::refreshSelectedNodeData);
    connect(_page->zoomImageButton, &QPushButton::clicked, this, &GroupView::zoomSelectedNodeData);
    connect(_page->revealImageButton, &QPushButton::clicked, this, &GroupView::revealSelectedNodeData);
    connect(_page->scheduleNodeButton, &QPushButton::clicked, this, &GroupView::openScheduleWindowForNode);
    connect(_page->refreshDomainButton, &QPushButton::clicked, this, &GroupView::refreshSelectedDomainNodes);
    connect(_page->dataSourceField, &ClickableTextBlue::clicked, this,
            [this] { Q_EMIT dataSourceLinkClicked(_page->dataSourceField->text()); });
    connect(_page->nodeDescriptionTextField, &QTextBrowser::anchorClicked, this,
            [](const QUrl &url) { DesktopLinks::openLinkText(url.toString()); });
}

void GroupView::connectList()
{
    connect(_page->domainsList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList rows = _page->domainsList->selectionModel()->selectedRows();
        if (rows.isEmpty())
            selectionDidChange();
        else
            selectItem(_model->itemForIndex(rows.first()));
    });
    // A press on the row already selected changes no selection; it still
    // brings the fields and buttons up to date.
    connect(_page->domainsList, &QTreeView::pressed, this, [this](const QModelIndex &index) {
        OutlineItem *item = _model->itemForIndex(index);
        if (item && item == static_cast<OutlineItem *>(_selectedNode))
            selectItem(item);
    });
    connect(_page->domainsList, &QTreeView::expanded, this,
            [this](const QModelIndex &index) { rememberExpansion(index, GroupKeys::expandedByUser); });
    connect(_page->domainsList, &QTreeView::collapsed, this,
            [this](const QModelIndex &index) { rememberExpansion(index, GroupKeys::collapsedByUser); });
    connect(_page->domainsList, &QTreeView::doubleClicked, this, &GroupView::domainListDoubleClicked);
    _page->domainsList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(_page->domainsList, &QWidget::customContextMenuRequested, this, &GroupView::showListMenu);
    // The age in the update line's tooltip moves on with the list's.
    connect(_model, &GroupOutlineModel::agesRefreshed, this, [this] {
        if (_selectedNode)
            showUpdateLine(_selectedNode);
    });
    // Return does from the keyboard what a double click does.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *open = new QShortcut(QKeySequence(key), _page->domainsList, nullptr, nullptr, Qt::WidgetShortcut);
        connect(open, &QShortcut::activated, this, &GroupView::domainListDoubleClicked);
    }
}

// Group pictures.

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

    const std::optional<QList<DomainDefinition>> definition =
        readGroupDefinition(_services.resources().path(dictionaryFileName));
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
    auto node = std::make_unique<Node>(_services, dictionary, _dataFolderPath, false);
    _downloadNodeQueue->watchNode(node.get());
    domain->addNode(std::move(node));
}

void GroupView::restoreExpandedDomains()
{
    if (!_page)
        return;
    _restoringExpansion = true;
    for (const std::unique_ptr<Domain> &domain : _domains) {
        if (GroupKeys::domainExpanded.read(_services.settings(), domain->itemName()) != GroupKeys::collapsedByUser)
            _page->domainsList->expand(_model->indexForDomain(domain.get()));
    }
    _restoringExpansion = false;
}

void GroupView::loadFrameSize()
{
    const QString storedSize = GroupKeys::viewSize.read(_services.settings(), _groupName);
    if (!storedSize.isEmpty())
        resize(sizeFromString(storedSize).toSize());
    restoreSplitViewSizes();
}

void GroupView::restoreSplitViewSizes()
{
    if (!_page)
        return;
    const QStringList rects = GroupKeys::splitViewRects.read(_services.settings(), _groupName);
    QList<int> sizes = _page->splitView->sizes();
    const bool sideBySide = _page->splitView->orientation() == Qt::Horizontal;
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
    _page->splitView->setSizes(sizes);
}

void GroupView::saveFrameSize()
{
    // A group the user never looked at has no layout of its own: what was
    // stored before stays.
    if (!_wasShown)
        return;
    GroupKeys::viewSize.write(_services.settings(), _groupName, stringFromSize(QSizeF(size())));
    if (!_page)
        return;
    QStringList rects;
    const QList<int> sizes = _page->splitView->sizes();
    for (int pane = 0; pane < _page->splitView->count(); ++pane) {
        const bool collapsed = sizes.value(pane) == 0;
        rects.append(stringFromRect(collapsed ? QRectF() : QRectF(_page->splitView->widget(pane)->geometry())));
    }
    GroupKeys::splitViewRects.write(_services.settings(), _groupName, rects);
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
        const int listWidth =
            std::max(kListPaneWidth, std::min(widthForNames(_page->domainsList), _page->splitView->width() / 2));
        _page->splitView->setSizes({listWidth, std::max(0, _page->splitView->width() - listWidth)});
    }
    // The description goes in once the panes have their widths: laid out
    // once, rather than again at each width the panes pass through.
    if (madeNow && _launched)
        displayDescriptionForNode(_selectedNode);
    _wasShown = true;
    QWidget::showEvent(event);
}

void GroupView::start()
{
    _launched = true;
    updateInterfaceForSelection();
    displayDescriptionForNode(_selectedNode);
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

// Commands that do more than the queue's.

void GroupView::refreshSelectedDomainNodes()
{
    if (_selectedDomain)
        _downloadNodeQueue->refreshNodes(_selectedDomain->nodes());
}

void GroupView::emptyGroupCache()
{
    _downloadNodeQueue->emptyGroupCache();
}

// The schedule sheet.

void GroupView::openScheduleWindowForNode()
{
    if (!_selectedNode) {
        // A section selected: the sheet sets the schedule of all its items.
        if (_selectedDomain)
            openScheduleWindowForDomain(_selectedDomain);
        return;
    }
    makeScheduler();
    _nodeSchedulerWindow->setMyNode(_selectedNode);
    _nodeSchedulerWindow->open();
}

// Selection.

bool GroupView::selectItem(OutlineItem *item)
{
    ensureWidgets();
    Node *const before = _selectedNode;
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
    if (_selectedNode != before)
        Q_EMIT selectionChanged(_selectedNode);
    return true;
}

void GroupView::selectionDidChange()
{
    ensureWidgets();
    if (_page->domainsList->selectionModel()->hasSelection())
        return;
    Node *const before = _selectedNode;
    _selectedNode = nullptr;
    _selectedDomain = nullptr;
    showNamedImage(_images.splash);
    updateInterfaceForSelection();
    clearDescriptionField();
    if (before)
        Q_EMIT selectionChanged(nullptr);
}

void GroupView::setLastNodeViewed(const QString &name)
{
    GroupKeys::lastNodeViewed.write(_services.settings(), _groupName, name);
}

void GroupView::rememberExpansion(const QModelIndex &index, int state)
{
    if (_restoringExpansion)
        return;
    if (const OutlineItem *item = _model->itemForIndex(index))
        GroupKeys::domainExpanded.write(_services.settings(), item->itemName(), state);
}

void GroupView::updateInterfaceForSelection()
{
    if (!_page)
        return;
    Node *node = _selectedNode;
    const bool hasFile = node && node->fileDownloaded();
    _page->cancelDownloadButton->setEnabled(node && _downloadNodeQueue->nodeIsInDownloadQueue(node));
    _page->refreshImageButton->setEnabled(node);
    _page->zoomImageButton->setEnabled(hasFile);
    _page->revealImageButton->setEnabled(hasFile);
    _page->scheduleNodeButton->setEnabled(node || (_selectedDomain && _selectedDomain->expandable()));
    _page->scheduleNodeButton->setToolTip(node ? tr("When this item is fetched")
                                               : tr("When the items of this section are fetched"));
    _page->refreshDomainButton->setEnabled(_selectedDomain);
    showNoDataWhenFileIsGone(node);
    if (node) {
        _page->nodeTitleField->setText(node->nodeTitle());
        _page->dataSourceField->setText(node->dataSource());
        showUpdateLine(node);
    } else {
        _page->nodeTitleField->setText(noSelectionTitle());
        _page->dataSourceField->setText(QStringLiteral(""));
        _page->lastUpdatedField->setText(QStringLiteral(""));
        _page->lastUpdatedField->setToolTip(QString());
        _page->imageView->setAccessibleName(pictureName(*_page->imageView, _images, nullptr, QDateTime()));
    }
    // Tab passes over the link while it shows nothing.
    _page->dataSourceField->setFocusPolicy(_page->dataSourceField->text().isEmpty() ? Qt::NoFocus : Qt::TabFocus);
}

// The picture.

void GroupView::showNamedImage(const QString &name)
{
    // Whatever was being decoded for the pane is no longer wanted.
    _pictureRequest = 0;
    _pictureNode = nullptr;
    if (!_page)
        return;
    _page->imageView->setNamedImage(name);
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
    if (request != _pictureRequest || !_pictureNode || _pictureNode != _selectedNode || !_page)
        return;
    Node *node = _pictureNode;
    if (picture) {
        _pictureRequest = 0;
        _pictureNode = nullptr;
        _page->imageView->setImage(picture->image, picture->size);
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
        const bool downloading =
            _downloadNodeQueue->fetchMissingData(node) && _downloadNodeQueue->nodeIsInDownloadQueue(node);
        showNamedImage(downloading ? _images.downloading : _images.noData);
    }
    updateInterfaceForSelection();
}

// The description.

void GroupView::showDescriptionHtml(const QString &html)
{
    _page->nodeDescriptionTextField->setHtml(QString::fromLatin1(asciiDescription(html)));
}

void GroupView::displayDescriptionForNode(Node *node)
{
    if (!_page)
        return;
    if (!node || node->itemDescription().size() < 2) {
        clearDescriptionField();
        return;
    }
    showDescriptionHtml(node->itemDescription());
}

void GroupView::clearDescriptionField()
{
    if (_page)
        showDescriptionHtml(_services.preferences().defaultDescription());
}

// Commands on the selection.

void GroupView::domainListDoubleClicked()
{
    ensureWidgets();
    if (!_page->domainsList->selectionModel()->hasSelection())
        return;
    if (_selectedNode) {
        if (_selectedNode->fileDownloaded())
            zoomSelectedNodeData();
        return;
    }
    if (_selectedDomain) {
        const QModelIndex index = _model->indexForDomain(_selectedDomain);
        _page->domainsList->setExpanded(index, !_page->domainsList->isExpanded(index));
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
    _savePanel->setObjectName(QStringLiteral("savePanel"));
    _savePanel->setAcceptMode(QFileDialog::AcceptSave);
    _savePanel->setFileMode(QFileDialog::AnyFile);
    _savePanel->setWindowModality(Qt::WindowModal);
    _savePanel->selectFile(_selectedNode->fileName());
    // A name typed without a suffix keeps the file's own, and the dialog asks
    // before that replaces a file.
    _savePanel->setDefaultSuffix(QFileInfo(_selectedNode->fileName()).suffix());
    connect(_savePanel, &QFileDialog::fileSelected, this, &GroupView::saveNodeImageAs);
    connect(_savePanel, &QDialog::finished, this, [this] {
        _savePanel->deleteLater();
        _savePanel = nullptr;
    });
    _savePanel->open();
}

void GroupView::saveNodeImageAs(const QString &filename)
{
    if (filename.isEmpty() || !showsImageFile(_selectedNode))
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
    const ImageWindowPlaceholders placeholders{_services.resources().imagePathInTextLanguage(_images.downloading),
                                               _services.resources().imagePathInTextLanguage(_images.noData)};
    std::unique_ptr<ImageController> controller = ImageController::create(
        node->filePath(), node->itemName(), node->dataSource(), node, placeholders, paneImageOfNode(node), window());
    if (!controller)
        return;
    connect(controller.get(), &ImageController::windowClosed, this, &GroupView::imageWindowDidExit);
    _imageWindows.push_back(std::move(controller));
}

std::optional<ScaledImage> GroupView::paneImageOfNode(const Node *node) const
{
    // The pane's picture is the node's file as last decoded, at the pane's
    // scale: a window shows it until its own, larger one is decoded.
    if (!_page || node != _selectedNode || _pictureRequest != 0)
        return std::nullopt;
    const QImage image = _page->imageView->image();
    if (image.isNull())
        return std::nullopt;
    return ScaledImage{image, _page->imageView->displaySize().toSize()};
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
    // The window is still closing: the controller goes once that has
    // returned. A child of the view meanwhile, so that it goes with the view
    // should the view go first.
    ImageController *closed = found->release();
    _imageWindows.erase(found);
    closed->setParent(this);
    closed->deleteLater();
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

// What the view comes back to, and what it shows of a node's data.

Node *GroupView::lastNodeViewed() const
{
    const QString name = GroupKeys::lastNodeViewed.read(_services.settings(), _groupName);
    if (name.isEmpty())
        return nullptr;
    const QList<Node *> nodes = allNodes();
    const auto found =
        std::find_if(nodes.cbegin(), nodes.cend(), [&name](const Node *node) { return node->itemName() == name; });
    return found == nodes.cend() ? nullptr : *found;
}

void GroupView::restoreLastNodeViewed()
{
    Node *node = lastNodeViewed();
    if (!node)
        return;
    const QModelIndex index = _model->indexForNode(node);
    // Selected through the list, as a click would; its section keeps the
    // expansion the user left it in.
    _page->domainsList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                                     QItemSelectionModel::Rows);
    if (_page->domainsList->isExpanded(index.parent()))
        _page->domainsList->scrollTo(index);
}

void GroupView::showNodeInList(Node *node)
{
    ensureWidgets();
    const QModelIndex index = _model->indexForNode(node);
    if (!index.isValid())
        return;
    _page->domainsList->expand(index.parent());
    _page->domainsList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                                     QItemSelectionModel::Rows);
    _page->domainsList->scrollTo(index);
}

void GroupView::showNoDataWhenFileIsGone(Node *node)
{
    // A download that ended without a file (it failed or was cancelled), or a
    // file deleted with the cache, leaves nothing to show or wait for.
    if (!node || node->fileDownloaded() || _downloadNodeQueue->nodeIsInDownloadQueue(node) || _images.noData.isEmpty())
        return;
    const bool showsFilePicture = _page->imageView->imageName().isEmpty() && _page->imageView->hasImage();
    if (showsFilePicture || _page->imageView->imageName() == _images.downloading)
        showNamedImage(_images.noData);
}

void GroupView::showUpdateLine(Node *node)
{
    // A drawn item says when its data was read.
    if (node->isDrawn()) {
        _page->lastUpdatedField->setText(node->longStatus());
        _page->lastUpdatedField->setToolTip(QString());
    } else {
        _page->lastUpdatedField->setText(updateLineText(*node, _services.preferences().isOnline()));
        _page->lastUpdatedField->setToolTip(updateLineToolTip(*node, _services.clock().now()));
    }
    _page->imageView->setAccessibleName(pictureName(*_page->imageView, _images, node, _services.clock().now()));
}

// A whole section's schedule, and the list's own menu.

void GroupView::makeScheduler()
{
    if (_nodeSchedulerWindow)
        return;
    _nodeSchedulerWindow = new NodeScheduler(this);
    _nodeSchedulerWindow->setObjectName(QStringLiteral("nodeScheduler"));
    connect(_nodeSchedulerWindow, &QDialog::finished, _nodeSchedulerWindow, &QWidget::hide);
    // Whether an item's data counts as stale follows from its schedule.
    connect(_nodeSchedulerWindow, &NodeScheduler::scheduleChanged, _model, &GroupOutlineModel::refreshAges);
}

void GroupView::openScheduleWindowForDomain(Domain *domain)
{
    if (!domain || !domain->expandable())
        return;
    makeScheduler();
    _nodeSchedulerWindow->setSectionNodes(domain->itemName(), domain->nodes());
    _nodeSchedulerWindow->open();
}

std::unique_ptr<QMenu> GroupView::listMenuForItem(OutlineItem *item)
{
    auto menu = std::make_unique<QMenu>();
    if (!item)
        return menu;
    if (item->isNode()) {
        auto *node = static_cast<Node *>(item);
        menu->addAction(tr("Refresh"), this, [this, node] { _downloadNodeQueue->addNodeToDownloadQueue(node); });
        menu->addAction(tr("Schedule…"), this, [this, node] {
            makeScheduler();
            _nodeSchedulerWindow->setMyNode(node);
            _nodeSchedulerWindow->open();
        });
        return menu;
    }
    auto *domain = static_cast<Domain *>(item);
    QAction *refresh = menu->addAction(tr("Refresh Section"), this,
                                       [this, domain] { _downloadNodeQueue->refreshNodes(domain->nodes()); });
    QAction *schedule =
        menu->addAction(tr("Schedule Section…"), this, [this, domain] { openScheduleWindowForDomain(domain); });
    refresh->setEnabled(domain->expandable());
    schedule->setEnabled(domain->expandable());
    return menu;
}

void GroupView::showListMenu(const QPoint &position)
{
    std::unique_ptr<QMenu> menu = listMenuForItem(_model->itemForIndex(_page->domainsList->indexAt(position)));
    if (!menu->isEmpty())
        menu->exec(_page->domainsList->viewport()->mapToGlobal(position));
}

// Drawn items.

namespace {

// The same grid or forecast as before: nothing to draw again.
bool sameGrid(const std::optional<Feeds::AuroraGrid> &a, const std::optional<Feeds::AuroraGrid> &b)
{
    if (!a || !b)
        return a.has_value() == b.has_value();
    return a->observationTime == b->observationTime && a->forecastTime == b->forecastTime &&
           a->probability == b->probability;
}

bool sameForecast(const std::optional<QList<Feeds::KpForecastEntry>> &a,
                  const std::optional<QList<Feeds::KpForecastEntry>> &b)
{
    if (!a || !b)
        return a.has_value() == b.has_value();
    if (a->size() != b->size())
        return false;
    for (qsizetype i = 0; i < a->size(); ++i) {
        if ((*a)[i].time != (*b)[i].time || (*a)[i].kp != (*b)[i].kp)
            return false;
    }
    return true;
}

} // namespace

QList<Node *> GroupView::drawnNodes() const
{
    QList<Node *> drawn;
    for (Node *node : allNodes()) {
        if (node->isDrawn())
            drawn.append(node);
    }
    return drawn;
}

void GroupView::showDrawnData(const Feeds::Conditions &conditions)
{
    // Nothing read yet to draw from: the items keep saying so rather than
    // showing a fresh-looking empty picture.
    if (!conditions.aurora && !conditions.kpForecast)
        return;
    if (!_drawnData)
        _drawnData = std::make_unique<DrawnItems::Data>();
    if (sameGrid(_drawnData->grid, conditions.aurora) && sameForecast(_drawnData->kpForecast, conditions.kpForecast) &&
        _drawnDataReadAt.isValid())
        return;
    _drawnData->grid = conditions.aurora;
    _drawnData->kpForecast = conditions.kpForecast;
    _drawnDataReadAt = _services.clock().now();
    redrawDrawnItems();
}

void GroupView::setDrawnPlace(const std::optional<Place> &place, bool southernHemisphere)
{
    if (!_drawnData)
        _drawnData = std::make_unique<DrawnItems::Data>();
    _drawnData->place = place;
    const bool south = place ? place->point.latitude < 0 : southernHemisphere;
    _drawnData->userHemisphere = south ? Feeds::Hemisphere::South : Feeds::Hemisphere::North;
    // Before any data is read there is nothing to draw.
    if (_drawnDataReadAt.isValid())
        redrawDrawnItems();
}

void GroupView::redrawDrawnItems()
{
    const QList<Node *> drawn = drawnNodes();
    if (drawn.isEmpty() || !_drawnData)
        return;
    if (!_drawnPictures) {
        _drawnPictures = new DrawnPictures(_services.resources().path(QStringLiteral("coastlines.txt")), this);
        _drawnPictures->setObjectName(QStringLiteral("drawnPictures"));
        connect(_drawnPictures, &DrawnPictures::drawn, this, &GroupView::drawnPicturesWritten);
    }
    QList<DrawnItems::Job> jobs;
    for (Node *node : drawn) {
        if (node->filePath().isEmpty())
            continue;
        jobs.append(
            {node->drawnKind(),
             DrawnItems::hemisphereOfDefinition(node->dictionary().value(QStringLiteral("Hemisphere")).toString()),
             node->nodeTitle().isEmpty() ? node->itemName() : node->nodeTitle(), node->filePath()});
    }
    _drawnData->now = _services.clock().now();
    // Light or dark as the window around it.
    _drawnData->dark = palette().color(QPalette::Window).lightness() < 128;
    _drawnPictures->draw(jobs, *_drawnData);
}

void GroupView::drawnPicturesWritten(quint64 request, const QStringList &paths, qint64 milliseconds)
{
    Q_UNUSED(request);
    for (Node *node : drawnNodes()) {
        if (!paths.contains(node->filePath()))
            continue;
        node->noteDrawn(_drawnDataReadAt);
        if (node == _selectedNode && _page)
            displayImageForNode(node);
        updateImageWindowForNode(node);
    }
    Q_EMIT itemsDrawn(milliseconds);
}
