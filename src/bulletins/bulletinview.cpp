// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bulletins/bulletinview.h"

#include "bulletins/bulletinfile.h"
#include "bulletins/bulletinissue.h"
#include "bulletins/reformatting.h"
#include "feeds/bulletincopies.h"
#include "nodes/definitionreader.h"
#include "nodes/failedstatus.h"
#include "nodes/freshness.h"
#include "nodes/node.h"
#include "nodes/nodescheduler.h"
#include "platform/geometrytext.h"
#include "platform/services.h"
#include "platform/settingkey.h"
#include "support/lateviews.h"

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>

#include <utility>

namespace {

// The view's settings.
constexpr SettingKey<QString> kSizeKey{"AlertsViewSize"}; // "{w, h}"
// The menu index of the bulletin last shown; one that names no bulletin shows the first.
constexpr SettingKey<int> kMenuIndexKey{"lastAlertMenuIndex"};

constexpr qreal kTextPointSize = 10.0;
// Far beyond any bulletin's line or paragraph. The text view lays out a line
// as a whole, and a line of megabytes (a file that is no bulletin) would hold
// the window for minutes.
constexpr qsizetype kLongestShownLine = 4096;

// Paragraphs wrapped to the window read badly once a line runs past about a
// hundred characters (a maximised window gave nearly two hundred).
constexpr int kLongestWrappedLine = 100;

// The bulletin text view: paragraphs wrap at the view's width, but never past
// kLongestWrappedLine characters; what lies to the right of that is margin in
// the text's own background.
class BulletinTextView : public QPlainTextEdit
{
public:
    explicit BulletinTextView(QWidget *parent) : QPlainTextEdit(parent)
    {
        setBackgroundRole(QPalette::Base);
        setAutoFillBackground(true);
    }

    void setWraps(bool wraps)
    {
        const LineWrapMode mode = wraps ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap;
        limitLineLength(mode);
        // Lays the text out again, at the viewport's new width.
        setLineWrapMode(mode);
    }

protected:
    // The margin is set before the text edit lays its text out at the new size.
    void resizeEvent(QResizeEvent *event) override
    {
        limitLineLength(lineWrapMode());
        QPlainTextEdit::resizeEvent(event);
    }

private:
    void limitLineLength(LineWrapMode mode)
    {
        int rightMargin = 0;
        if (mode == QPlainTextEdit::WidgetWidth) {
            const qreal characters = kLongestWrappedLine * QFontMetricsF(font()).horizontalAdvance(u'M');
            const int longest = qCeil(characters + 2 * document()->documentMargin()) + cursorWidth();
            const int scrollBar = verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0;
            rightMargin = qMax(0, contentsRect().width() - scrollBar - longest);
        }
        if (viewportMargins().right() != rightMargin)
            setViewportMargins(0, 0, rightMargin, 0);
    }
};

// `text` with a line feed put into every line after each kLongestShownLine
// characters; the same text when no line is that long.
QString breakOverlongLines(const QString &text)
{
    qsizetype lineStart = 0;
    bool overlong = false;
    while (!overlong && lineStart < text.size()) {
        qsizetype lineFeed = text.indexOf(u'\n', lineStart);
        if (lineFeed < 0)
            lineFeed = text.size();
        overlong = lineFeed - lineStart > kLongestShownLine;
        lineStart = lineFeed + 1;
    }
    if (!overlong)
        return text;
    QString shown;
    shown.reserve(text.size() + text.size() / kLongestShownLine);
    qsizetype run = 0;
    for (const QChar c : text) {
        if (c == u'\n') {
            run = 0;
        } else if (run++ == kLongestShownLine) {
            shown.append(u'\n');
            run = 1;
        }
        shown.append(c);
    }
    return shown;
}

} // namespace

// The view's widgets. They are the view's children; the page only points at
// those the view works with.
struct BulletinView::Page
{
    QComboBox *nodeListMenu = nullptr;
    QLabel *nodeLastUpdateField = nullptr;
    BulletinTextView *nodeDataTextView = nullptr;
    QLabel *nodeStatusField = nullptr;
    QLabel *nodeAgeField = nullptr;
    QPushButton *refreshNodeButton = nullptr;
    QPushButton *cancelNodeDownloadButton = nullptr;
    QPushButton *scheduleNodeButton = nullptr;
    NodeScheduler *nodeSchedulerWindow = nullptr;
    QWidget *findBar = nullptr;
    QLineEdit *findField = nullptr;
    QLabel *findStatus = nullptr;
};

BulletinView::BulletinView(Services &services, ActivityLogSink *log, QWidget *parent)
    : QWidget(parent), _services(services), _log(log)
{
    _downloadNodeQueue = std::make_unique<DownloadQueue>(
        _services, DownloadQueue::bulletinQueuedStatus(), [this] { return nodes(); }, [this] { return _selectedNode; },
        _log);
    // Direct: the fields show a node's state from within the call that changed
    // it, before the queue goes on.
    connect(_downloadNodeQueue.get(), &DownloadQueue::selectedNodeChanged, this,
            &BulletinView::updateInterfaceForSelection, Qt::DirectConnection);
    connect(_downloadNodeQueue.get(), &DownloadQueue::selectedNodeLoaded, this, &BulletinView::setTextForSelectedNode,
            Qt::DirectConnection);

    _refreshDailyWeatherAction = new QAction(tr("Reload First Bulletin"), this);
    _refreshDailyWeatherAction->setEnabled(false);
    connect(_refreshDailyWeatherAction, &QAction::triggered, this, [this] { refreshDailyWeatherNode(); });
    loadFrameSize();
}

void BulletinView::setVisible(bool visible)
{
    // Made before showing, so that the widgets show with the view; a page of a
    // window not yet open waits for its show event.
    if (visible && LateViews::comesIntoSight(this))
        ensureWidgets();
    QWidget::setVisible(visible);
}

void BulletinView::showEvent(QShowEvent *event)
{
    if (!widgetsMade()) {
        ensureWidgets();
        LateViews::showChildrenMadeDuringShow(this);
    }
    QWidget::showEvent(event);
}

void BulletinView::ensureWidgets()
{
    if (widgetsMade())
        return;
    buildLayout();
    createMenuItemsForNodes();
    if (_selectedNode)
        _page->nodeListMenu->setCurrentIndex(_lastAlertMenuIndex);
    showPendingText();
    updateInterfaceForSelection();
}

BulletinView::~BulletinView() = default;

QString BulletinView::notLoadedText()
{
    return tr("Data not loaded. Press \"Reload\" to download current data.");
}

QString BulletinView::downloadingText()
{
    return tr("Downloading data, please wait...");
}

void BulletinView::buildLayout()
{
    _page = std::make_unique<Page>();
    _page->nodeListMenu = new QComboBox(this);
    _page->nodeListMenu->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    _page->nodeListMenu->setAccessibleName(tr("Bulletin"));
    _page->refreshNodeButton = new QPushButton(tr("Reload"), this);
    _page->cancelNodeDownloadButton = new QPushButton(tr("Cancel"), this);
    _page->scheduleNodeButton = new QPushButton(tr("Schedule…"), this);
    _page->refreshNodeButton->setToolTip(tr("Download this bulletin again"));
    _page->cancelNodeDownloadButton->setToolTip(tr("Stop downloading this bulletin"));
    _page->scheduleNodeButton->setToolTip(tr("When this bulletin is downloaded by itself"));

    // Bulletins are column-aligned tables: a fixed-width face in the desktop's
    // text colours (black on white on a light desktop), selectable and copyable
    // but not editable.
    _page->nodeDataTextView = new BulletinTextView(this);
    _page->nodeDataTextView->setReadOnly(true);
    _page->nodeDataTextView->setUndoRedoEnabled(false);
    _page->nodeDataTextView->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont textFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    textFont.setPointSizeF(kTextPointSize);
    _page->nodeDataTextView->setFont(textFont);
    _page->nodeDataTextView->setContextMenuPolicy(Qt::CustomContextMenu);
    _page->nodeDataTextView->setAccessibleName(tr("Bulletin text"));

    _page->nodeLastUpdateField = new QLabel(this);
    _page->nodeStatusField = new QLabel(this);
    _page->nodeStatusField->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The update line is always whole; a long status is cut (its tooltip holds
    // it all) rather than widening the window.
    _page->nodeStatusField->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    _page->findBar = new QWidget(this);
    _page->findField = new QLineEdit(_page->findBar);
    _page->findField->setPlaceholderText(tr("Find in bulletin"));
    _page->findField->setClearButtonEnabled(true);
    _page->findStatus = new QLabel(_page->findBar);
    auto *findDone = new QToolButton(_page->findBar);
    findDone->setText(tr("Done"));
    auto *findLayout = new QHBoxLayout(_page->findBar);
    findLayout->setContentsMargins(0, 0, 0, 0);
    auto *findLabel = new QLabel(tr("Find:"), _page->findBar);
    findLabel->setBuddy(_page->findField);
    findLayout->addWidget(findLabel);
    findLayout->addWidget(_page->findField, 1);
    findLayout->addWidget(_page->findStatus);
    findLayout->addWidget(findDone);
    _page->findBar->hide();

    auto *controls = new QHBoxLayout;
    controls->addWidget(_page->nodeListMenu, 1);
    controls->addWidget(_page->refreshNodeButton);
    controls->addWidget(_page->cancelNodeDownloadButton);
    controls->addWidget(_page->scheduleNodeButton);

    _page->nodeAgeField = new QLabel(this);
    // The age of a bulletin on show moves on while it stays on show.
    auto *ageClock = new QTimer(this);
    ageClock->setInterval(60 * 1000);
    connect(ageClock, &QTimer::timeout, this, &BulletinView::showFreshness);
    ageClock->start();

    auto *statusLine = new QHBoxLayout;
    statusLine->addWidget(_page->nodeLastUpdateField);
    statusLine->addSpacing(12);
    statusLine->addWidget(_page->nodeAgeField);
    statusLine->addSpacing(12);
    statusLine->addWidget(_page->nodeStatusField, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(_page->nodeDataTextView, 1);
    layout->addWidget(_page->findBar);
    layout->addLayout(statusLine);

    _page->nodeSchedulerWindow = new NodeScheduler(this);

    // Named for whoever looks for them: tests, style sheets, accessibility tools.
    const std::pair<QWidget *, const char *> named[] = {
        {_page->nodeListMenu, "nodeListMenu"},
        {_page->nodeLastUpdateField, "nodeLastUpdateField"},
        {_page->nodeDataTextView, "nodeDataTextView"},
        {_page->nodeStatusField, "nodeStatusField"},
        {_page->nodeAgeField, "nodeAgeField"},
        {_page->refreshNodeButton, "refreshNodeButton"},
        {_page->cancelNodeDownloadButton, "cancelNodeDownloadButton"},
        {_page->scheduleNodeButton, "scheduleNodeButton"},
        {_page->nodeSchedulerWindow, "nodeScheduler"},
        {_page->findBar, "findBar"},
        {_page->findField, "findField"},
        {_page->findStatus, "findStatus"},
    };
    for (const auto &[widget, name] : named)
        widget->setObjectName(QLatin1String(name));

    // Only the user's choice reaches selectNodeFromList, not a change of the
    // menu's contents.
    connect(_page->nodeListMenu, &QComboBox::activated, this, [this] { selectNodeFromList(); });
    DownloadQueue *queue = _downloadNodeQueue.get();
    connect(_page->refreshNodeButton, &QPushButton::clicked, queue, &DownloadQueue::refreshSelectedNodeData);
    connect(_page->cancelNodeDownloadButton, &QPushButton::clicked, queue, &DownloadQueue::cancelSelectedNodeDownload);
    connect(_page->scheduleNodeButton, &QPushButton::clicked, this, [this] { openScheduleWindowForNode(); });
    connect(_page->nodeSchedulerWindow, &QDialog::finished, _page->nodeSchedulerWindow, &QWidget::hide);
    connect(_page->nodeDataTextView, &QWidget::customContextMenuRequested, this, &BulletinView::showTextContextMenu);

    // The shortcuts answer only while the view is on show.
    auto *find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, &BulletinView::showFindBar);
    auto *findNext = new QShortcut(QKeySequence::FindNext, this);
    connect(findNext, &QShortcut::activated, this, [this] { findFromField(false); });
    auto *findPrevious = new QShortcut(QKeySequence::FindPrevious, this);
    connect(findPrevious, &QShortcut::activated, this, [this] { findFromField(true); });
    auto *closeFind =
        new QShortcut(QKeySequence(Qt::Key_Escape), _page->findBar, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(closeFind, &QShortcut::activated, findDone, &QToolButton::click);
    connect(findDone, &QToolButton::clicked, this, [this] {
        _page->findBar->hide();
        _page->nodeDataTextView->setFocus();
    });
    connect(_page->findField, &QLineEdit::returnPressed, this,
            [this] { findFromField(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier); });
    connect(_page->findField, &QLineEdit::textEdited, this, [this](const QString &word) {
        // Typing extends the match in place rather than moving past it.
        QTextCursor cursor = _page->nodeDataTextView->textCursor();
        cursor.setPosition(cursor.selectionStart());
        _page->nodeDataTextView->setTextCursor(cursor);
        _page->findStatus->setText(word.isEmpty() || findInText(word) ? QString() : tr("Not found"));
    });
}

// --- Stored settings ----------------------------------------------------------

void BulletinView::loadFrameSize()
{
    const QString text = kSizeKey.read(_services.settings());
    if (!text.isEmpty())
        resize(sizeFromString(text).toSize());
    // An index beyond int reads as -1: it names no bulletin, like any other out of range.
    _lastAlertMenuIndex = kMenuIndexKey.read(_services.settings());
}

void BulletinView::saveFrameSize()
{
    kSizeKey.write(_services.settings(), stringFromSize(QSizeF(size())));
    kMenuIndexKey.write(_services.settings(), _lastAlertMenuIndex);
}

// --- Loading ------------------------------------------------------------------

void BulletinView::loadDictionaryData(const QString &dictionaryFileName, const QString &dataFolderPath)
{
    _dataFolderPath = dataFolderPath;
    // An unreadable file has been reported on the console; the view stays empty.
    const std::optional<QList<QVariantMap>> definitions =
        readBulletinDefinition(_services.resources().path(dictionaryFileName));
    if (!definitions)
        return;
    for (const QVariantMap &definition : *definitions)
        addNewNodeWithDict(definition);
    createMenuItemsForNodes();
    if (_nodes.empty())
        return;
    // A stored index that names no bulletin (the file now holds fewer) shows the first.
    const int count = static_cast<int>(_nodes.size());
    selectNodeAtIndex(_lastAlertMenuIndex >= 0 && _lastAlertMenuIndex < count ? _lastAlertMenuIndex : 0);
}

void BulletinView::addNewNodeWithDict(const QVariantMap &dictionary)
{
    auto node = std::make_unique<Node>(_services, dictionary, _dataFolderPath, false);
    // A bulletin read into numbers keeps its last good copy when a new one
    // cannot be read.
    node->setBodyCheck(Feeds::bulletinCheck(node->fileName()));
    _downloadNodeQueue->watchNode(node.get());
    _nodes.push_back(std::move(node));
}

void BulletinView::createMenuItemsForNodes()
{
    if (!_nodes.empty())
        _refreshDailyWeatherAction->setText(tr("Reload \"%1\"").arg(_nodes.front()->nodeTitle()));
    if (!_page)
        return;
    _page->nodeListMenu->clear();
    for (int i = 0; i < static_cast<int>(_nodes.size()); ++i)
        _page->nodeListMenu->insertItem(i, _nodes[static_cast<size_t>(i)]->nodeTitle());
}

QList<Node *> BulletinView::nodes() const
{
    QList<Node *> list;
    list.reserve(static_cast<qsizetype>(_nodes.size()));
    for (const std::unique_ptr<Node> &node : _nodes)
        list.append(node.get());
    return list;
}

// --- Selection and display ----------------------------------------------------

void BulletinView::selectNodeAtIndex(int index)
{
    _selectedNode = _nodes[static_cast<size_t>(index)].get();
    _lastAlertMenuIndex = index;
    if (_page)
        _page->nodeListMenu->setCurrentIndex(index);
    setTextForSelectedNode(_selectedNode);
    updateInterfaceForSelection();
}

void BulletinView::selectNodeFromList()
{
    ensureWidgets();
    const int index = _page->nodeListMenu->currentIndex();
    if (index < 0 || index >= static_cast<int>(_nodes.size()))
        return;
    selectNodeAtIndex(index);
}

void BulletinView::setTextForSelectedNode(Node *node)
{
    _shownIssueTime.reset();
    if (!node) {
        clearTextViewText();
    } else if (node->fileDownloaded()) {
        // A file that cannot be read, or holds no text, counts as not loaded.
        const std::optional<QString> text = readBulletinFile(node->filePath());
        if (!text || text->isEmpty()) {
            setTextViewText(notLoadedText());
        } else {
            _shownIssueTime = bulletinIssueTime(*text);
            setTextViewText(bulletinAsShown(node->fileName(), *text), wrapsToWindow(node->fileName()));
        }
    } else if (_downloadNodeQueue->fetchMissingData(node)) {
        setTextViewText(downloadingText());
    } else {
        setTextViewText(notLoadedText());
    }
    updateInterfaceForSelection();
}

QString BulletinView::bulletinAsShown(const QString &fileName, const QString &text)
{
    const QString reformatted = reformatBulletin(fileName, text);
    return wrapsToWindow(fileName) ? separateIssueLineFromTitle(reformatted) : reformatted;
}

bool BulletinView::wrapsToWindow(const QString &fileName)
{
    // Tables keep their columns only on unbroken lines; the highlights'
    // paragraphs were joined into one line each to be wrapped to the window.
    return fileName == QLatin1String("WKHF.txt");
}

void BulletinView::setTextViewText(const QString &text, bool wrapToWindow)
{
    _pendingText = breakOverlongLines(text);
    _pendingTextWraps = wrapToWindow;
    showPendingText();
}

void BulletinView::showPendingText()
{
    if (!widgetsMade())
        return;
    _page->nodeDataTextView->clear();
    _page->nodeDataTextView->setWraps(_pendingTextWraps);
    _page->nodeDataTextView->setPlainText(_pendingText);
    // The text view holds it from now on.
    _pendingText.clear();
}

QString BulletinView::shownText() const
{
    return widgetsMade() ? _page->nodeDataTextView->toPlainText() : _pendingText;
}

void BulletinView::clearTextViewText()
{
    _pendingText.clear();
    if (widgetsMade())
        _page->nodeDataTextView->clear();
}

void BulletinView::updateInterfaceForSelection()
{
    const bool selected = _selectedNode != nullptr;
    _refreshDailyWeatherAction->setEnabled(!_nodes.empty());
    showNotLoadedWhenFileIsGone();
    if (!widgetsMade())
        return;
    _page->nodeListMenu->setEnabled(!_nodes.empty());
    _page->refreshNodeButton->setEnabled(selected);
    _page->scheduleNodeButton->setEnabled(selected);
    _page->cancelNodeDownloadButton->setEnabled(selected && _downloadNodeQueue->nodeIsInDownloadQueue(_selectedNode));
    if (!selected) {
        _page->nodeStatusField->setText(QString());
        _page->nodeLastUpdateField->setText(QString());
        showFreshness();
        return;
    }
    _page->nodeStatusField->setText(_selectedNode->longStatus());
    _page->nodeStatusField->setToolTip(statusToolTip(*_selectedNode));
    _page->nodeLastUpdateField->setText(updateLineText(*_selectedNode, _services.preferences().isOnline()));
    showFreshness();
}

void BulletinView::refreshDailyWeatherNode()
{
    if (!_nodes.empty())
        _downloadNodeQueue->addNodeToDownloadQueue(_nodes.front().get());
}

// --- Teardown -----------------------------------------------------------------

void BulletinView::cleanup()
{
    destroyAllNodes();
    saveFrameSize();
}

void BulletinView::destroyAllNodes()
{
    if (_nodes.empty())
        return;
    _downloadNodeQueue->clear();
    for (const std::unique_ptr<Node> &node : _nodes)
        node->cleanup();
    // Nothing may point at a node once it is gone: not the selection, not the
    // sheet, not the menu.
    _selectedNode = nullptr;
    _nodes.clear();
    if (widgetsMade()) {
        _page->nodeSchedulerWindow->setMyNode(nullptr);
        _page->nodeSchedulerWindow->hide();
        _page->nodeListMenu->clear();
    }
    clearTextViewText();
    updateInterfaceForSelection();
}

// --- Schedule sheet -----------------------------------------------------------

void BulletinView::openScheduleWindowForNode()
{
    if (!_selectedNode)
        return;
    ensureWidgets();
    _page->nodeSchedulerWindow->setMyNode(_selectedNode);
    // Window-modal and asynchronous: the sheet's changes reach the node at once
    // and come back through the queue's selectedNodeChanged.
    _page->nodeSchedulerWindow->open();
}

// --- Finding ------------------------------------------------------------------

void BulletinView::showFindBar()
{
    ensureWidgets();
    _page->findBar->show();
    _page->findField->setFocus(Qt::ShortcutFocusReason);
    _page->findField->selectAll();
}

bool BulletinView::findInText(const QString &word, bool backwards)
{
    if (word.isEmpty())
        return false;
    ensureWidgets();
    const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (_page->nodeDataTextView->find(word, flags))
        return true;
    // Not found beyond the cursor: go round once from the other end.
    const QTextCursor before = _page->nodeDataTextView->textCursor();
    QTextCursor wrapped = before;
    wrapped.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
    _page->nodeDataTextView->setTextCursor(wrapped);
    if (_page->nodeDataTextView->find(word, flags))
        return true;
    _page->nodeDataTextView->setTextCursor(before);
    return false;
}

void BulletinView::findFromField(bool backwards)
{
    if (_page->findBar->isHidden() || _page->findField->text().isEmpty()) {
        showFindBar();
        return;
    }
    _page->findStatus->setText(findInText(_page->findField->text(), backwards) ? QString() : tr("Not found"));
}

void BulletinView::showTextContextMenu(const QPoint &position)
{
    std::unique_ptr<QMenu> menu(_page->nodeDataTextView->createStandardContextMenu(position));
    menu->addSeparator();
    QAction *find = menu->addAction(tr("Find…"), this, &BulletinView::showFindBar);
    find->setShortcut(QKeySequence::Find);
    menu->addSeparator();
    QAction *reload = menu->addAction(tr("Reload"), _downloadNodeQueue.get(), &DownloadQueue::refreshSelectedNodeData);
    reload->setEnabled(_selectedNode != nullptr);
    menu->addAction(_refreshDailyWeatherAction);
    menu->exec(_page->nodeDataTextView->viewport()->mapToGlobal(position));
}

// --- Freshness ----------------------------------------------------------------

QString BulletinView::statusToolTip(const Node &node)
{
    if (!node.lastDownloadFailed())
        return node.longStatus();
    return failedStatusToolTip(node);
}

void BulletinView::showNotLoadedWhenFileIsGone()
{
    // A download that ended without a file (it failed or was cancelled), or a
    // file deleted with the cache, leaves nothing to show or wait for. A text
    // whose file is still there stays, however its refresh went.
    if (_selectedNode && !_selectedNode->fileDownloaded() &&
        !_downloadNodeQueue->nodeIsInDownloadQueue(_selectedNode) && shownText() != notLoadedText())
        setTextViewText(notLoadedText());
}

void BulletinView::showFreshness()
{
    if (!widgetsMade())
        return;
    if (!_selectedNode) {
        _page->nodeAgeField->clear();
        _page->nodeAgeField->setToolTip(QString());
        _page->nodeLastUpdateField->setToolTip(QString());
        return;
    }
    const QDateTime now = _services.clock().now();
    const Freshness freshness = nodeFreshness(*_selectedNode, now);
    // Without data there is no age; the status says why. A bulletin's own
    // issue time tells its age better than the download's, which may be a
    // minute old for a report of last month.
    QString age;
    QString tip = freshness.reason;
    if (freshness.ageSeconds) {
        const qint64 seconds = _shownIssueTime ? _shownIssueTime->secsTo(now) : *freshness.ageSeconds;
        age = freshness.stale ? tr("Age: %1 (stale)").arg(formatAge(seconds)) : tr("Age: %1").arg(formatAge(seconds));
        if (_shownIssueTime) {
            const QString downloaded = tr("Downloaded %1 ago").arg(formatAge(*freshness.ageSeconds));
            tip = tip.isEmpty() ? downloaded : downloaded + QLatin1Char('\n') + tip;
        }
    }
    _page->nodeAgeField->setText(age);
    _page->nodeAgeField->setToolTip(tip);
    _page->nodeAgeField->setEnabled(!freshness.stale);
    _page->nodeLastUpdateField->setToolTip(updateLineToolTip(*_selectedNode, now));
}
