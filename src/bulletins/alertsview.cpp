/*
 * Shows one text bulletin at a time, chosen from a menu of nodes, and has a DownloadQueue fetch
 * the files. Choosing a node reads its file or asks the queue for it, and the queue calls back
 * through hooks to refresh the text and the buttons. The widgets are made only when the view is
 * first shown or needed; until then the text waits in _pendingText, and methods that touch widgets
 * test widgetsMade() first. cleanup() ends the work by dropping the nodes and storing the view's
 * size and menu index.
 */
#include "bulletins/alertsview.h"

#include "bulletins/bulletinfile.h"
#include "bulletins/reformatting.h"
#include "nodes/definitionreader.h"
#include "nodes/freshness.h"
#include "nodes/node.h"
#include "nodes/nodescheduler.h"
#include "platform/clock.h"
#include "platform/geometrytext.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "support/lateviews.h"

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace {

// The keys are shared by loadFrameSize and saveFrameSize; renaming one loses the value users have
// stored under it.
const QString kSizeKey = QStringLiteral("AlertsViewSize");
const QString kMenuIndexKey = QStringLiteral("lastAlertMenuIndex");
constexpr qreal kTextPointSize = 10.0;
// Far beyond any bulletin's line or paragraph. The text view lays out a line
// as a whole, and a line of megabytes (a file that is no bulletin) would hold
// the window for minutes.
constexpr qsizetype kLongestShownLine = 4096;

// `text` with a line feed put into every line after each kLongestShownLine
// characters; the same text when no line is that long.
QString breakOverlongLines(const QString &text)
{
    // A first pass only looks for an overlong line, so that an ordinary bulletin is returned
    // without being rebuilt. It stops at the first one it finds.
    qsizetype lineStart = 0;
    bool overlong = false;
    while (!overlong && lineStart < text.size()) {
        qsizetype lineFeed = text.indexOf(u'\n', lineStart);
        // The last line may lack a line feed; the end of the text then closes it.
        if (lineFeed < 0)
            lineFeed = text.size();
        overlong = lineFeed - lineStart > kLongestShownLine;
        lineStart = lineFeed + 1;
    }
    if (!overlong)
        return text;
    QString shown;
    // Room for the added line feeds: a single line of 10000 characters gets two, before characters
    // 4097 and 8193, and 10000 / 4096 is 2.
    shown.reserve(text.size() + text.size() / kLongestShownLine);
    qsizetype run = 0;
    for (const QChar c : text) {
        if (c == u'\n') {
            run = 0;
        } else if (run++ == kLongestShownLine) {
            // `run` counts the characters already on the line and is raised by the test itself.
            // The 4097th finds it at 4096, is moved to a new line and is the first there, hence 1
            // and not 0. A line of exactly 4096 stays whole.
            shown.append(u'\n');
            run = 1;
        }
        shown.append(c);
    }
    return shown;
}

} // namespace

// The hooks read the nodes and the selection at the moment of each call, so the queue can be made
// while there are none. The reload action is made here and not in buildLayout because it must work
// before the view has widgets.
AlertsView::AlertsView(ActivityLogSink *log, QWidget *parent) : QWidget(parent), _log(log)
{
    DownloadQueue::ViewHooks hooks = DownloadQueue::alertsViewHooks();
    hooks.nodes = [this] { return nodes(); };
    hooks.selectedNode = [this] { return _selectedNode; };
    hooks.showSelectedNode = [this](Node *node) { setTextForSelectedNode(node); };
    hooks.updateInterfaceForSelection = [this] { updateInterfaceForSelection(); };
    _downloadNodeQueue = std::make_unique<DownloadQueue>(std::move(hooks), _log);

    _refreshDailyWeatherAction = new QAction(tr("Reload First Bulletin"), this);
    _refreshDailyWeatherAction->setEnabled(false);
    connect(_refreshDailyWeatherAction, &QAction::triggered, this, [this] { refreshDailyWeatherNode(); });
    loadFrameSize();
}

void AlertsView::setVisible(bool visible)
{
    // Made before showing, so that the widgets show with the view; a page of a
    // window not yet open waits for its show event.
    if (visible && LateViews::comesIntoSight(this))
        ensureWidgets();
    QWidget::setVisible(visible);
}

void AlertsView::showEvent(QShowEvent *event)
{
    // Reached without widgets when the view is shown along with its window. Qt shows the children
    // before it sends this event, so widgets made now have to be shown in a step of their own.
    if (!widgetsMade()) {
        ensureWidgets();
        LateViews::showChildrenMadeDuringShow(this);
    }
    QWidget::showEvent(event);
}

// Can be called at any time and does its work once. The order counts: the widgets must exist
// before the menu is filled, and the menu must be filled before an index can be set in it. Text
// and state gathered so far are brought in last.
void AlertsView::ensureWidgets()
{
    if (widgetsMade())
        return;
    buildLayout();
    createMenuItemsForNodes();
    // Without a selected node the index is still the stored one, which has not been checked
    // against the number of bulletins.
    if (_selectedNode)
        _nodeListMenu->setCurrentIndex(_lastAlertMenuIndex);
    showPendingText();
    updateInterfaceForSelection();
}

// Lets a const caller reach the widgets by making them first if need be. The cast is valid as long
// as no AlertsView object is itself declared const.
AlertsView *AlertsView::madeWidgets() const
{
    auto *view = const_cast<AlertsView *>(this);
    view->ensureWidgets();
    return view;
}

AlertsView::~AlertsView() = default;

QString AlertsView::notLoadedText()
{
    return QStringLiteral("Data not loaded. Press \"Reload\" to download current data.");
}

QString AlertsView::downloadingText()
{
    return QStringLiteral("Downloading data, please wait...");
}

void AlertsView::buildLayout()
{
    // Runs once, from ensureWidgets; a second run would double the widgets, connections and
    // shortcuts.
    _nodeListMenu = new QComboBox(this);
    _nodeListMenu->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    _refreshNodeButton = new QPushButton(tr("Reload"), this);
    _cancelNodeDownloadButton = new QPushButton(tr("Cancel"), this);
    _scheduleNodeButton = new QPushButton(tr("Schedule…"), this);
    _refreshNodeButton->setToolTip(tr("Download this bulletin again"));
    _cancelNodeDownloadButton->setToolTip(tr("Stop downloading this bulletin"));
    _scheduleNodeButton->setToolTip(tr("When this bulletin is downloaded by itself"));

    // Bulletins are column-aligned tables: a fixed-width face in the desktop's
    // text colours (black on white on a light desktop), selectable and copyable
    // but not editable.
    _nodeDataTextView = new QPlainTextEdit(this);
    _nodeDataTextView->setReadOnly(true);
    _nodeDataTextView->setUndoRedoEnabled(false);
    _nodeDataTextView->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont textFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    textFont.setPointSizeF(kTextPointSize);
    _nodeDataTextView->setFont(textFont);
    // Turns a right-click into the signal that showTextContextMenu answers, in place of the
    // standard menu.
    _nodeDataTextView->setContextMenuPolicy(Qt::CustomContextMenu);

    _nodeLastUpdateField = new QLabel(this);
    _nodeStatusField = new QLabel(this);
    _nodeStatusField->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The update line is always whole; a long status is cut (its tooltip holds
    // it all) rather than widening the window.
    _nodeStatusField->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    _findBar = new QWidget(this);
    _findField = new QLineEdit(_findBar);
    _findField->setPlaceholderText(tr("Find in bulletin"));
    _findField->setClearButtonEnabled(true);
    _findStatus = new QLabel(_findBar);
    auto *findDone = new QToolButton(_findBar);
    findDone->setText(tr("Done"));
    auto *findLayout = new QHBoxLayout(_findBar);
    findLayout->setContentsMargins(0, 0, 0, 0);
    findLayout->addWidget(new QLabel(tr("Find:"), _findBar));
    findLayout->addWidget(_findField, 1);
    findLayout->addWidget(_findStatus);
    findLayout->addWidget(findDone);
    _findBar->hide();

    auto *controls = new QHBoxLayout;
    controls->addWidget(_nodeListMenu, 1);
    controls->addWidget(_refreshNodeButton);
    controls->addWidget(_cancelNodeDownloadButton);
    controls->addWidget(_scheduleNodeButton);

    _nodeAgeField = new QLabel(this);
    // The age of a bulletin on show moves on while it stays on show.
    auto *ageClock = new QTimer(this);
    ageClock->setInterval(60 * 1000);
    connect(ageClock, &QTimer::timeout, this, &AlertsView::showFreshness);
    ageClock->start();

    auto *statusLine = new QHBoxLayout;
    statusLine->addWidget(_nodeLastUpdateField);
    statusLine->addSpacing(12);
    statusLine->addWidget(_nodeAgeField);
    statusLine->addSpacing(12);
    statusLine->addWidget(_nodeStatusField, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(_nodeDataTextView, 1);
    layout->addWidget(_findBar);
    layout->addLayout(statusLine);

    // One sheet serves all the nodes; openScheduleWindowForNode points it at the selected one
    // before it opens.
    _nodeSchedulerWindow = new NodeScheduler(this);

    // Only the user's choice reaches selectNodeFromList, not a change of the
    // menu's contents.
    connect(_nodeListMenu, &QComboBox::activated, this, [this] { selectNodeFromList(); });
    connect(_refreshNodeButton, &QPushButton::clicked, this, [this] { refreshSelectedNodeData(); });
    connect(_cancelNodeDownloadButton, &QPushButton::clicked, this, [this] { cancelSelectedNodeDownload(); });
    connect(_scheduleNodeButton, &QPushButton::clicked, this, [this] { openScheduleWindowForNode(); });
    connect(_nodeSchedulerWindow, &QDialog::finished, this,
            [this](int returnCode) { schedulerDidEnd(_nodeSchedulerWindow, returnCode, nullptr); });
    connect(_nodeDataTextView, &QWidget::customContextMenuRequested, this, &AlertsView::showTextContextMenu);

    // The shortcuts answer only while the view is on show.
    auto *find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, &AlertsView::showFindBar);
    auto *findNext = new QShortcut(QKeySequence::FindNext, this);
    connect(findNext, &QShortcut::activated, this, [this] { findFromField(false); });
    auto *findPrevious = new QShortcut(QKeySequence::FindPrevious, this);
    connect(findPrevious, &QShortcut::activated, this, [this] { findFromField(true); });
    // Escape is bound to the find bar and its children only, so that it keeps its usual meaning in
    // the rest of the window. It clicks Done, which leaves one place that closes the bar.
    auto *closeFind =
        new QShortcut(QKeySequence(Qt::Key_Escape), _findBar, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(closeFind, &QShortcut::activated, findDone, &QToolButton::click);
    connect(findDone, &QToolButton::clicked, this, [this] {
        _findBar->hide();
        _nodeDataTextView->setFocus();
    });
    // Return searches forwards and Shift+Return backwards.
    connect(_findField, &QLineEdit::returnPressed, this,
            [this] { findFromField(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier); });
    connect(_findField, &QLineEdit::textEdited, this, [this](const QString &word) {
        // Typing extends the match in place rather than moving past it.
        QTextCursor cursor = _nodeDataTextView->textCursor();
        // With "wa" matched at 100 to 102, typing "war" searches from 100 again and can select 100
        // to 103; from 102 it would miss that place.
        cursor.setPosition(cursor.selectionStart());
        _nodeDataTextView->setTextCursor(cursor);
        // An emptied field clears the message without a search, since findInText would report an
        // empty word as not found.
        _findStatus->setText(word.isEmpty() || findInText(word) ? QString() : tr("Not found"));
    });
}

// --- Stored settings ----------------------------------------------------------

void AlertsView::loadFrameSize()
{
    Settings &settings = Settings::standard();
    const QString text = settings.stringForKey(kSizeKey);
    // With no stored size the view keeps the one it has.
    if (!text.isEmpty())
        resize(sizeFromString(text).toSize());
    const qint64 index = settings.integerForKey(kMenuIndexKey);
    // An index beyond int names no bulletin, like any other out of range.
    _lastAlertMenuIndex = index >= std::numeric_limits<int>::min() && index <= std::numeric_limits<int>::max()
                              ? static_cast<int>(index)
                              : -1;
}

void AlertsView::saveFrameSize()
{
    Settings &settings = Settings::standard();
    settings.setString(kSizeKey, stringFromSize(QSizeF(size())));
    settings.setInteger(kMenuIndexKey, _lastAlertMenuIndex);
}

// --- Loading ------------------------------------------------------------------

void AlertsView::loadDictionaryData(const QString &dictionaryFileName, const QString &dataFolderPath)
{
    // Must be set before the nodes are made, because addNewNodeWithDict hands it to each of them.
    _dataFolderPath = dataFolderPath;
    // An unreadable file has been reported on the console; the view stays empty.
    const std::optional<QList<QVariantMap>> definitions = readBulletinDefinition(Resources::path(dictionaryFileName));
    if (!definitions)
        return;
    for (const QVariantMap &definition : *definitions)
        addNewNodeWithDict(definition);
    // The menu is filled before the selection, which sets an index in it.
    createMenuItemsForNodes();
    if (_nodes.empty())
        return;
    // A stored index that names no bulletin (the file now holds fewer) shows the first.
    const int count = static_cast<int>(_nodes.size());
    // With five bulletins a stored 3 is used, while 7 and -1 both give 0.
    selectNodeAtIndex(_lastAlertMenuIndex >= 0 && _lastAlertMenuIndex < count ? _lastAlertMenuIndex : 0);
}

void AlertsView::addNewNodeWithDict(const QVariantMap &dictionary)
{
    // The view owns the node, while the node is given a plain pointer to the queue.
    _nodes.push_back(std::make_unique<Node>(dictionary, _downloadNodeQueue.get(), _dataFolderPath, false));
}

void AlertsView::createMenuItemsForNodes()
{
    // Comes before the test for the menu because the action exists without widgets.
    if (!_nodes.empty())
        _refreshDailyWeatherAction->setText(tr("Reload \"%1\"").arg(_nodes.front()->nodeTitle()));
    if (!_nodeListMenu)
        return;
    // Rebuilt whole, so that a menu index is also the index into _nodes; selectNodeFromList relies
    // on this.
    _nodeListMenu->clear();
    for (int i = 0; i < static_cast<int>(_nodes.size()); ++i)
        _nodeListMenu->insertItem(i, _nodes[static_cast<size_t>(i)]->nodeTitle());
}

// The pointers are borrowed from _nodes and are valid until destroyAllNodes clears it.
QList<Node *> AlertsView::nodes() const
{
    QList<Node *> list;
    list.reserve(static_cast<qsizetype>(_nodes.size()));
    for (const std::unique_ptr<Node> &node : _nodes)
        list.append(node.get());
    return list;
}

// --- Selection and display ----------------------------------------------------

void AlertsView::selectNodeAtIndex(int index)
{
    // The index must lie within _nodes, which both callers check beforehand. The selection is set
    // before the text is, because the queue's hooks and the interface update read _selectedNode.
    _selectedNode = _nodes[static_cast<size_t>(index)].get();
    _lastAlertMenuIndex = index;
    if (_nodeListMenu)
        _nodeListMenu->setCurrentIndex(index);
    // May start a download, if the node has no file yet.
    setTextForSelectedNode(_selectedNode);
    updateInterfaceForSelection();
}

void AlertsView::selectNodeFromList()
{
    ensureWidgets();
    const int index = _nodeListMenu->currentIndex();
    // The menu reports -1 when it has no current entry.
    if (index < 0 || index >= static_cast<int>(_nodes.size()))
        return;
    selectNodeAtIndex(index);
}

void AlertsView::setTextForSelectedNode(Node *node)
{
    // A file on disk is shown even if a newer one is on its way. Only for a missing file is the
    // queue asked, and its answer decides between the text for waiting and the one for data not
    // loaded.
    if (!node) {
        clearTextViewText();
    } else if (node->fileDownloaded()) {
        // A file that cannot be read, or holds no text, counts as not loaded.
        const std::optional<QString> text = readBulletinFile(node->filePath());
        if (!text || text->isEmpty())
            setTextViewText(notLoadedText());
        else
            setTextViewText(reformatBulletin(node->fileName(), *text), wrapsToWindow(node->fileName()));
    } else if (_downloadNodeQueue->fetchMissingData(node)) {
        setTextViewText(downloadingText());
    } else {
        setTextViewText(notLoadedText());
    }
    // Comes last because it compares the text now shown with the state of the node.
    updateInterfaceForSelection();
}

bool AlertsView::wrapsToWindow(const QString &fileName)
{
    // Tables keep their columns only on unbroken lines; the highlights'
    // paragraphs were joined into one line each to be wrapped to the window.
    return fileName == QLatin1String("WKHF.txt");
}

void AlertsView::setTextViewText(const QString &text, bool wrapToWindow)
{
    // The text goes through _pendingText even when the widgets exist, so that showPendingText is
    // the one place that fills the text view.
    _pendingText = breakOverlongLines(text);
    _pendingTextWraps = wrapToWindow;
    showPendingText();
}

void AlertsView::showPendingText()
{
    // The text stays pending until ensureWidgets calls again.
    if (!widgetsMade())
        return;
    _nodeDataTextView->clear();
    // Set before the text goes in, so that a long bulletin is not laid out in the old mode first.
    _nodeDataTextView->setLineWrapMode(_pendingTextWraps ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    _nodeDataTextView->setPlainText(_pendingText);
    // The text view holds it from now on.
    _pendingText.clear();
}

// Gives the text whether or not the widgets exist. The short fixed messages pass through
// breakOverlongLines unchanged, so they can be compared with the result.
QString AlertsView::shownText() const
{
    return widgetsMade() ? _nodeDataTextView->toPlainText() : _pendingText;
}

void AlertsView::clearTextViewText()
{
    _pendingText.clear();
    if (widgetsMade())
        _nodeDataTextView->clear();
}

void AlertsView::updateInterfaceForSelection()
{
    const bool selected = _selectedNode != nullptr;
    _refreshDailyWeatherAction->setEnabled(!_nodes.empty());
    // Done even without widgets, since the pending text must be right when they are made. It sets
    // the text directly and does not call back into this method.
    showNotLoadedWhenFileIsGone();
    if (!widgetsMade())
        return;
    _nodeListMenu->setEnabled(!_nodes.empty());
    _refreshNodeButton->setEnabled(selected);
    _scheduleNodeButton->setEnabled(selected);
    // Cancel is on only while the selected node is in the queue, so this method has to run again
    // whenever that changes.
    _cancelNodeDownloadButton->setEnabled(selected && nodeIsInDownloadQueue(_selectedNode));
    if (!selected) {
        _nodeStatusField->setText(QString());
        _nodeLastUpdateField->setText(QString());
        // Clears the age and the tooltips that belonged to a node.
        showFreshness();
        return;
    }
    _nodeStatusField->setText(_selectedNode->longStatus());
    _nodeStatusField->setToolTip(statusToolTip(*_selectedNode));
    _nodeLastUpdateField->setText(updateLineText(*_selectedNode));
    showFreshness();
}

// Reloads the first node in the list, whichever one is selected.
void AlertsView::refreshDailyWeatherNode()
{
    if (!_nodes.empty())
        addNodeToDownloadQueue(_nodes.front().get());
}

// --- Teardown -----------------------------------------------------------------

void AlertsView::cleanup()
{
    // Dropping the nodes leaves _lastAlertMenuIndex as it was, so the user's last choice is still
    // there to be stored.
    destroyAllNodes();
    saveFrameSize();
}

void AlertsView::destroyAllNodes()
{
    // A second call finds nothing to do.
    if (_nodes.empty())
        return;
    // The queue is cleared while the nodes still exist, then each node cleans up, and only after
    // that are they deleted.
    _downloadNodeQueue->clear();
    for (const std::unique_ptr<Node> &node : _nodes)
        node->cleanup();
    // Nothing may point at a node once it is gone: not the selection, not the
    // sheet, not the menu.
    _selectedNode = nullptr;
    _nodes.clear();
    if (widgetsMade()) {
        _nodeSchedulerWindow->setMyNode(nullptr);
        _nodeSchedulerWindow->hide();
        // Clearing the menu selects nothing, because only the user's own choice is connected to
        // selectNodeFromList.
        _nodeListMenu->clear();
    }
    clearTextViewText();
    updateInterfaceForSelection();
}

// --- Download queue -----------------------------------------------------------

void AlertsView::addNodeToDownloadQueue(Node *node)
{
    // This method and the others of this section hand the call straight to the queue, which knows
    // the nodes through the hooks set in the constructor.
    _downloadNodeQueue->addNodeToDownloadQueue(node);
}

bool AlertsView::nodeIsInDownloadQueue(const Node *node) const
{
    return _downloadNodeQueue->nodeIsInDownloadQueue(node);
}

void AlertsView::removeNodeFromDownloadQueue(Node *node)
{
    _downloadNodeQueue->removeNodeFromDownloadQueue(node);
}

void AlertsView::checkDownloadQueue()
{
    _downloadNodeQueue->checkDownloadQueue();
}

void AlertsView::runScheduledUpdates()
{
    _downloadNodeQueue->runScheduledUpdates();
}

void AlertsView::runStartupDownloads()
{
    _downloadNodeQueue->runStartupDownloads();
}

void AlertsView::refreshAllNodeData()
{
    _downloadNodeQueue->refreshAllNodeData();
}

// No node is passed on: the queue asks for the selected one through its hook.
void AlertsView::refreshSelectedNodeData()
{
    _downloadNodeQueue->refreshSelectedNodeData();
}

void AlertsView::cancelSelectedNodeDownload()
{
    _downloadNodeQueue->cancelSelectedNodeDownload();
}

void AlertsView::cancelAllDownloads()
{
    _downloadNodeQueue->cancelAllDownloads();
}

void AlertsView::emptyGroupCache()
{
    _downloadNodeQueue->emptyGroupCache();
}

// --- Schedule sheet -----------------------------------------------------------

void AlertsView::openScheduleWindowForNode()
{
    // The sheet edits one node and has nothing to work on without a selection.
    if (!_selectedNode)
        return;
    ensureWidgets();
    _nodeSchedulerWindow->setMyNode(_selectedNode);
    // Window-modal and asynchronous: the sheet's changes reach the node at once
    // and come back through nodeDidChangeUpdateSettings.
    _nodeSchedulerWindow->open();
}

// The result code does not matter, because the changes have already reached the node by the time
// the sheet closes.
void AlertsView::schedulerDidEnd(NodeScheduler *sheet, int returnCode, void *contextInfo)
{
    Q_UNUSED(returnCode);
    Q_UNUSED(contextInfo);
    sheet->hide();
}

// --- Finding ------------------------------------------------------------------

void AlertsView::showFindBar()
{
    ensureWidgets();
    _findBar->show();
    _findField->setFocus(Qt::ShortcutFocusReason);
    // The last word is selected, so that typing replaces it while Return searches for it again.
    _findField->selectAll();
}

// Searches from the cursor, selects a match and tells whether there was one. A forward search from
// position 50 for a word that stands only at 10 fails at first, then finds it from the start.
bool AlertsView::findInText(const QString &word, bool backwards)
{
    if (word.isEmpty())
        return false;
    ensureWidgets();
    const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (_nodeDataTextView->find(word, flags))
        return true;
    // Not found beyond the cursor: go round once from the other end.
    const QTextCursor before = _nodeDataTextView->textCursor();
    QTextCursor wrapped = before;
    wrapped.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
    _nodeDataTextView->setTextCursor(wrapped);
    if (_nodeDataTextView->find(word, flags))
        return true;
    // A failed search puts the cursor and selection back, so the reader does not lose the place.
    _nodeDataTextView->setTextCursor(before);
    return false;
}

void AlertsView::findFromField(bool backwards)
{
    // Find Next with the bar closed or empty opens the bar instead of searching. isHidden() tells
    // whether the bar itself was closed, whatever the state of the window around it.
    if (_findBar->isHidden() || _findField->text().isEmpty()) {
        showFindBar();
        return;
    }
    _findStatus->setText(findInText(_findField->text(), backwards) ? QString() : tr("Not found"));
}

void AlertsView::showTextContextMenu(const QPoint &position)
{
    // The caller owns the standard menu, which is deleted on leaving this method. The shared
    // reload action added below belongs to the view and outlives it.
    std::unique_ptr<QMenu> menu(_nodeDataTextView->createStandardContextMenu(position));
    menu->addSeparator();
    QAction *find = menu->addAction(tr("Find…"), this, &AlertsView::showFindBar);
    find->setShortcut(QKeySequence::Find);
    menu->addSeparator();
    QAction *reload = menu->addAction(tr("Reload"), this, [this] { refreshSelectedNodeData(); });
    reload->setEnabled(_selectedNode != nullptr);
    menu->addAction(_refreshDailyWeatherAction);
    // The position is in the coordinates of the viewport, not of the text view around it. exec()
    // waits until the menu closes, so the menu lives long enough.
    menu->exec(_nodeDataTextView->viewport()->mapToGlobal(position));
}

// --- Freshness ----------------------------------------------------------------

QString AlertsView::statusToolTip(const Node &node)
{
    // After a failed download the tooltip gets a second line that tells of the attempt.
    if (!node.lastDownloadFailed())
        return node.longStatus();
    return node.longStatus() + QLatin1Char('\n') + failedAttemptText(node);
}

// The last test keeps the same message from being set again at each update, which would drop the
// reader's selection.
void AlertsView::showNotLoadedWhenFileIsGone()
{
    // A download that ended without a file (it failed or was cancelled), or a
    // file deleted with the cache, leaves nothing to show or wait for. A text
    // whose file is still there stays, however its refresh went.
    if (_selectedNode && !_selectedNode->fileDownloaded() && !nodeIsInDownloadQueue(_selectedNode) &&
        shownText() != notLoadedText())
        setTextViewText(notLoadedText());
}

// Runs at every interface update and once a minute from the timer in buildLayout, so that the age
// grows without any other event.
void AlertsView::showFreshness()
{
    if (!widgetsMade())
        return;
    if (!_selectedNode) {
        _nodeAgeField->clear();
        _nodeAgeField->setToolTip(QString());
        _nodeLastUpdateField->setToolTip(QString());
        return;
    }
    // One reading of the clock serves both the age and the tooltip, so the two cannot disagree.
    const QDateTime now = Clock::now();
    const Freshness freshness = nodeFreshness(*_selectedNode, now);
    // Without data there is no age; the status says why.
    QString age;
    // Tests whether there is an age at all; an age of 0 seconds is shown like any other.
    if (freshness.ageSeconds)
        age = freshness.stale ? tr("Age: %1 (stale)").arg(formatAge(*freshness.ageSeconds))
                              : tr("Age: %1").arg(formatAge(*freshness.ageSeconds));
    _nodeAgeField->setText(age);
    _nodeAgeField->setToolTip(freshness.reason);
    // Disabling the label greys it, which marks a stale age beside the word in the text.
    _nodeAgeField->setEnabled(!freshness.stale);
    _nodeLastUpdateField->setToolTip(updateLineToolTip(*_selectedNode, now));
}
