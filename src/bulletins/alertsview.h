#pragma once

#include "nodes/downloadqueue.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <memory>
#include <vector>

class ActivityLogSink;
class Node;
class NodeScheduler;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The bulletin view: one plain-text space weather bulletin at a time, chosen
// from a menu of titles, reformatted for reading, with the line of its last
// and next update and its long status.
//
// Each bulletin is a Node made from "DataAlerts.plist". The view owns them and
// downloads them through its own queue. The view is their delegate and hands
// each event to the queue, which calls back into the view through its hooks.
class AlertsView : public QWidget
{
    Q_OBJECT

public:
    explicit AlertsView(ActivityLogSink *log, QWidget *parent = nullptr);
    ~AlertsView() override;

    // What the text view shows besides a bulletin.
    static QString notLoadedText();
    static QString downloadingText();

    // Stored size and menu index.
    void loadFrameSize();
    void saveFrameSize();

    // Reads the definition file from the resource folder and makes one bulletin
    // per definition; once, at start-up.
    void loadDictionaryData(const QString &dictionaryFileName, const QString &dataFolderPath);
    void addNewNodeWithDict(const QVariantMap &dictionary);
    void createMenuItemsForNodes();

    // The menu's action: shows the bulletin of the chosen item.
    void selectNodeFromList();
    // Shows the node's text, or what stands in for it, and fetches missing data.
    void setTextForSelectedNode(Node *node);
    // Long lines wrap at the window's edge unless `wrapToWindow` is false
    // (column tables scroll sideways instead). A line of more than 4096
    // characters, which no bulletin has, is shown broken into pieces of 4096.
    void setTextViewText(const QString &text, bool wrapToWindow = true);
    // Whether a bulletin stored under `fileName` reads as paragraphs.
    static bool wrapsToWindow(const QString &fileName);
    void clearTextViewText();
    // The text on show, or waiting to be shown until the widgets are made.
    QString shownText() const;
    // Brings the status field, the update line and the buttons up to date.
    void updateInterfaceForSelection();
    // Fetches the first bulletin of the menu again.
    void refreshDailyWeatherNode();

    // Teardown at termination: the nodes store their last update, the view its
    // size and menu index. The view is not used afterwards.
    void cleanup();
    void destroyAllNodes();

    // The download queue and the commands that fill and empty it.
    void addNodeToDownloadQueue(Node *node);
    bool nodeIsInDownloadQueue(const Node *node) const;
    void removeNodeFromDownloadQueue(Node *node);
    void checkDownloadQueue();
    void runScheduledUpdates();
    void runStartupDownloads();
    void refreshAllNodeData();
    void refreshSelectedNodeData();
    void cancelSelectedNodeDownload();
    void cancelAllDownloads();
    void emptyGroupCache();

    // The schedule sheet, run window-modally over the view's window.
    void openScheduleWindowForNode();
    void schedulerDidEnd(NodeScheduler *sheet, int returnCode, void *contextInfo);

    // Finds `word` in the text from the current selection on, wrapping around;
    // selects it and answers whether it was found.
    bool findInText(const QString &word, bool backwards = false);
    // Shows the find field (Ctrl+F) and gives it the focus.
    void showFindBar();

    QList<Node *> nodes() const;
    Node *selectedNode() const { return _selectedNode; }
    int lastAlertMenuIndex() const { return _lastAlertMenuIndex; }
    QString dataFolderPath() const { return _dataFolderPath; }
    const DownloadQueue &downloadQueue() const { return *_downloadNodeQueue; }

    // The widgets are made when the view is first shown (or one of them is
    // first asked for); until then the view is its model part only: bulletins,
    // queue, selection and settings.
    bool widgetsMade() const { return _nodeDataTextView != nullptr; }
    void setVisible(bool visible) override;
    QComboBox *nodeListMenu() const { return madeWidgets()->_nodeListMenu; }
    QLabel *nodeLastUpdateField() const { return madeWidgets()->_nodeLastUpdateField; }
    QPlainTextEdit *nodeDataTextView() const { return madeWidgets()->_nodeDataTextView; }
    QLabel *nodeStatusField() const { return madeWidgets()->_nodeStatusField; }
    QLabel *nodeAgeField() const { return madeWidgets()->_nodeAgeField; }
    QPushButton *refreshNodeButton() const { return madeWidgets()->_refreshNodeButton; }
    QPushButton *cancelNodeDownloadButton() const { return madeWidgets()->_cancelNodeDownloadButton; }
    QPushButton *scheduleNodeButton() const { return madeWidgets()->_scheduleNodeButton; }
    NodeScheduler *nodeSchedulerWindow() const { return madeWidgets()->_nodeSchedulerWindow; }
    QAction *refreshDailyWeatherAction() const { return _refreshDailyWeatherAction; }
    QLineEdit *findField() const { return madeWidgets()->_findField; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Makes the widgets and brings them up to the model's state.
    void ensureWidgets();
    // The widgets are a picture of the model's state: making them on demand
    // changes nothing the view answers, so the const accessors may.
    AlertsView *madeWidgets() const;
    // Puts the pending text into the text view.
    void showPendingText();
    void buildLayout();
    void showTextContextMenu(const QPoint &position);
    void findFromField(bool backwards);
    void selectNodeAtIndex(int index);
    void showNotLoadedWhenFileIsGone();
    // The age beside the update line, greyed with its reason when stale.
    void showFreshness();
    // The long status, with the time of the attempt after a failure.
    static QString statusToolTip(const Node &node);

    QString _dataFolderPath;
    // Declared before the nodes, whose delegate it is, so that it outlives them.
    std::unique_ptr<DownloadQueue> _downloadNodeQueue;
    std::vector<std::unique_ptr<Node>> _nodes;
    Node *_selectedNode = nullptr;
    // The text for a text view not made yet, shown when it is.
    QString _pendingText;
    bool _pendingTextWraps = true;
    QComboBox *_nodeListMenu = nullptr;
    QLabel *_nodeLastUpdateField = nullptr;
    QPlainTextEdit *_nodeDataTextView = nullptr;
    QLabel *_nodeStatusField = nullptr;
    QLabel *_nodeAgeField = nullptr;
    int _lastAlertMenuIndex = 0;
    QPushButton *_refreshNodeButton = nullptr;
    QPushButton *_cancelNodeDownloadButton = nullptr;
    QPushButton *_scheduleNodeButton = nullptr;
    NodeScheduler *_nodeSchedulerWindow = nullptr;
    ActivityLogSink *_log;
    QAction *_refreshDailyWeatherAction = nullptr;
    QWidget *_findBar = nullptr;
    QLineEdit *_findField = nullptr;
    QLabel *_findStatus = nullptr;
};
