// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "nodes/downloadqueue.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class ActivityLogSink;
class Node;
class QAction;
class Services;

// The bulletin view: one plain-text space weather bulletin at a time, chosen
// from a menu of titles, reformatted for reading, with the line of its last
// and next update and its long status.
//
// Each bulletin is a Node made from "DataAlerts.plist". The view owns them and
// downloads them through its own queue, which watches every node and signals
// the view what to bring up to date; the view's commands reach the queue
// itself (downloadQueue()).
//
// The widgets are made when the view is first shown (or ensureWidgets is
// called); until then the view is its model part only: bulletins, queue,
// selection and settings. Each widget has an object name, by which tests find it.
class BulletinView : public QWidget
{
    Q_OBJECT

public:
    // `services` and `log` must outlive the view.
    BulletinView(Services &services, ActivityLogSink *log, QWidget *parent = nullptr);
    ~BulletinView() override;

    // What the text view shows besides a bulletin.
    static QString notLoadedText();
    static QString downloadingText();

    // Reads the definition file from the resource folder and makes one bulletin
    // per definition; once, at start-up.
    void loadDictionaryData(const QString &dictionaryFileName, const QString &dataFolderPath);

    // Shows the bulletin of the menu's current item (the menu's action).
    void selectNodeFromList();
    // Long lines wrap at the window's edge unless `wrapToWindow` is false
    // (column tables scroll sideways instead). A line of more than 4096
    // characters, which no bulletin has, is shown broken into pieces of 4096.
    void setTextViewText(const QString &text, bool wrapToWindow = true);
    // A bulletin's text as the view shows it: reformatted, and for the weekly
    // highlights with the issue line under the title.
    static QString bulletinAsShown(const QString &fileName, const QString &text);
    // Whether a bulletin stored under `fileName` reads as paragraphs.
    static bool wrapsToWindow(const QString &fileName);
    // The text on show, or waiting to be shown until the widgets are made.
    QString shownText() const;
    // Brings the update line up to date after going online or offline.
    void showOnlineState() { updateInterfaceForSelection(); }
    // Fetches the first bulletin of the menu again.
    void refreshDailyWeatherNode();
    // The age beside the update line, greyed with its reason when stale, and
    // the update line's tooltip; a clock of the view's own runs it each minute.
    // A bulletin with an issue line is as old as its issue; the download's age
    // is then in the tooltip.
    void showFreshness();

    // Teardown at termination: the nodes store their last update, the view its
    // size and menu index. The view is not used afterwards.
    void cleanup();

    // The download queue, with the commands that fill and empty it.
    DownloadQueue *downloadQueue() const { return _downloadNodeQueue.get(); }

    // The schedule sheet, run window-modally over the view's window.
    void openScheduleWindowForNode();

    // Finds `word` in the text from the current selection on, wrapping around;
    // selects it and answers whether it was found.
    bool findInText(const QString &word, bool backwards = false);
    // Shows the find field (Ctrl+F) and gives it the focus.
    void showFindBar();

    QList<Node *> nodes() const;
    Node *selectedNode() const { return _selectedNode; }
    int lastAlertMenuIndex() const { return _lastAlertMenuIndex; }
    QString dataFolderPath() const { return _dataFolderPath; }
    QAction *refreshDailyWeatherAction() const { return _refreshDailyWeatherAction; }

    bool widgetsMade() const { return _page != nullptr; }
    // Makes the widgets now, unless they are made, and brings them up to the
    // model's state.
    void ensureWidgets();
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Page;

    void loadFrameSize();
    void saveFrameSize();
    void addNewNodeWithDict(const QVariantMap &dictionary);
    void createMenuItemsForNodes();
    void destroyAllNodes();

    void selectNodeAtIndex(int index);
    // Shows the node's text, or what stands in for it, and fetches missing data.
    void setTextForSelectedNode(Node *node);
    void clearTextViewText();
    // Puts the pending text into the text view.
    void showPendingText();
    // Brings the status field, the update line and the buttons up to date.
    void updateInterfaceForSelection();

    void buildLayout();
    void showTextContextMenu(const QPoint &position);
    void findFromField(bool backwards);
    void showNotLoadedWhenFileIsGone();
    // The long status, with the time of the attempt after a failure.
    static QString statusToolTip(const Node &node);

    QString _dataFolderPath;
    // Declared before the nodes, whose signals it receives, so that it outlives them.
    std::unique_ptr<DownloadQueue> _downloadNodeQueue;
    std::vector<std::unique_ptr<Node>> _nodes;
    Node *_selectedNode = nullptr;
    // When the bulletin on show was issued, when it says.
    std::optional<QDateTime> _shownIssueTime;
    // The text for a text view not made yet, shown when it is.
    QString _pendingText;
    bool _pendingTextWraps = true;
    int _lastAlertMenuIndex = 0;
    Services &_services;
    ActivityLogSink *_log;
    QAction *_refreshDailyWeatherAction = nullptr;
    // The widgets, once made; they belong to the view as its children.
    std::unique_ptr<Page> _page;
};
