// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class ActivityLogSink;
class Domain;
class DownloadQueue;
class Services;
class GroupOutlineModel;
class ImageController;
class Node;
class NodeScheduler;
class OutlineItem;
class PictureDecoder;
struct PictureSaveResult;
class QFileDialog;
class QMenu;
class QModelIndex;
struct ScaledImage;

// An image group (Sun, Graphs, Aurora or Earth): the list of its domains and
// nodes read from the group's definition file, the browser that shows the
// selected node (picture, title, data source, update times, description and
// the commands on it), the group's download queue and its image windows.
//
// The view owns its domains (and through them the nodes), its queue and its
// image windows. The queue watches every node and signals the view what to
// redraw; the view's commands reach the queue itself (downloadQueue()).
//
// The widgets are made when the view is first shown (or ensureWidgets is
// called); until then the view is its model part only: domains, nodes, queue,
// selection and settings. Each widget has an object name, by which tests find it.
class GroupView : public QWidget
{
    Q_OBJECT

public:
    // `services` (settings, preferences, clock, network, resources) and `log`
    // must outlive the view.
    GroupView(Services &services, ActivityLogSink *log, QWidget *parent = nullptr);
    ~GroupView() override;

    // Loading (once, at start-up) and the end of launching.
    void loadDomainDataForGroup(const QString &groupName, int groupNumber, const QString &dictionaryFileName,
                                const QString &dataFolderPath);
    void applicationDidFinishLaunching();
    // Termination: sizes stored, nodes told to store their last update,
    // image windows closed.
    void cleanup();

    // The group's queue, with the commands that fill and empty it.
    DownloadQueue *downloadQueue() const { return _downloadNodeQueue.get(); }
    // Queues every node of the selected domain.
    void refreshSelectedDomainNodes();
    // The queue's emptyGroupCache, and the buttons that need a file updated.
    void emptyGroupCache();

    // Brings the update line up to date after going online or offline.
    void showOnlineState() { updateInterfaceForSelection(); }
    // What a click on a row does; `item` null for no row. Always answers true.
    bool selectItem(OutlineItem *item);
    // Selects `node`'s row in the list, its section opened and the row
    // scrolled into view, as a click on it would: the list and the pane show
    // the same item.
    void showNodeInList(Node *node);
    // The commands on the selection.
    void domainListDoubleClicked();
    void zoomSelectedNodeData();
    void revealSelectedNodeData();
    void saveNodeImage();
    // The end of the save dialog: `accepted` and the path chosen.
    void savePanelDidEnd(bool accepted, const QString &filename);
    // The selected node's sheet, or the selected section's for all its items.
    void openScheduleWindowForNode();
    void openScheduleWindowForDomain(Domain *domain);
    // The list's own menu for a row (`item` null: no row): fetch and schedule
    // the item, or the whole section.
    std::unique_ptr<QMenu> listMenuForItem(OutlineItem *item);
    // Image windows, at most one per node.
    void openImageWindowForNode(Node *node);
    ImageController *imageWindowForNode(const Node *node) const;
    QList<ImageController *> imageWindows() const;

    // Only the pane of the picture and texts (the second) collapses.
    static bool splitViewCanCollapseSubview(int paneIndex) { return paneIndex == 1; }
    // The three pictures of a group number: splash, no data, downloading;
    // empty names for a number outside 0 to 3.
    struct GroupImages
    {
        QString splash;
        QString noData;
        QString downloading;
    };
    static GroupImages groupImagesForNumber(int groupNumber);

    QString groupName() const { return _groupName; }
    const GroupImages &images() const { return _images; }
    QList<Domain *> domains() const;
    QList<Node *> allNodes() const;
    Domain *selectedDomain() const { return _selectedDomain; }
    Node *selectedNode() const { return _selectedNode; }
    bool hasSelectedNode() const { return _selectedNode != nullptr; }
    GroupOutlineModel *model() const { return _model; }

    bool widgetsMade() const { return _page != nullptr; }
    // Makes the widgets now, unless they are made, and brings them up to the
    // model's state.
    void ensureWidgets();
    void setVisible(bool visible) override;
    // A line over the list and the picture (the view takes it as a child);
    // it stays when the widgets are made later.
    void setHeader(QWidget *header);

Q_SIGNALS:
    // The data-source link was clicked; `text` is the address it shows.
    void dataSourceLinkClicked(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Page;

    Domain *createNewDomain(const QString &domainName);
    void addNodeToDomain(Domain *domain, const QVariantMap &dictionary);
    void loadFrameSize();
    void saveFrameSize();
    void destroyAllNodes();

    // Builds the widgets, less the description; false when they were there.
    bool makeWidgets();
    void restoreSplitViewSizes();
    void buildLayout();
    void connectList();
    void restoreExpandedDomains();
    void rememberExpansion(const QModelIndex &index, int state);

    void selectionDidChange();
    void updateInterfaceForSelection();
    void setLastNodeViewed(const QString &name);
    void showNamedImage(const QString &name);
    void displayImageForNode(Node *node);
    // The selected node's file goes to the picture decoder; the pane shows
    // the downloading picture until the newest result is in.
    void decodePictureOfNode(Node *node);
    void showDecodedPicture(quint64 request, const std::optional<ScaledImage> &picture);
    void displayDescriptionForNode(Node *node);
    void clearDescriptionField();
    void showDescriptionHtml(const QString &html);
    bool showsImageFile(const Node *node) const;
    void reportRevealFailure(const QString &path);
    void reportSaveFailure(const PictureSaveResult &result);

    void updateImageWindowForNode(Node *node);
    // The picture the pane shows of `node`, when it shows one.
    std::optional<ScaledImage> paneImageOfNode(const Node *node) const;
    void imageWindowDidExit(ImageController *controller);
    void destroyAllImageWindows();

    // The first node bearing the name stored under "%@ LastNodeViewed", or null.
    Node *lastNodeViewed() const;
    void restoreLastNodeViewed();
    void showNoDataWhenFileIsGone(Node *node);
    void showUpdateLine(Node *node);
    void makeScheduler();
    void showListMenu(const QPoint &position);

    std::vector<std::unique_ptr<Domain>> _domains;
    std::unique_ptr<DownloadQueue> _downloadNodeQueue;
    std::vector<std::unique_ptr<ImageController>> _imageWindows;
    QString _groupName;
    int _groupNumber = -1;
    QString _dataFolderPath;
    Domain *_selectedDomain = nullptr;
    Node *_selectedNode = nullptr;
    GroupImages _images;

    GroupOutlineModel *_model = nullptr;
    // The widgets, once made; they belong to the view as its children.
    QPointer<QWidget> _header;
    std::unique_ptr<Page> _page;
    NodeScheduler *_nodeSchedulerWindow = nullptr;
    QFileDialog *_savePanel = nullptr;
    // Decodes the selected node's picture off the GUI thread (a child, named
    // "pictureDecoder").
    PictureDecoder *_pictureDecoder = nullptr;
    // The decode whose result the pane waits for (0 for none), and its node.
    quint64 _pictureRequest = 0;
    Node *_pictureNode = nullptr;
    Services &_services;
    ActivityLogSink *_log;

    // Expansions made while restoring the stored states are not stored again.
    bool _restoringExpansion = false;
    // A view never shown has no layout of its own to store.
    bool _wasShown = false;
    // The panes have the sizes stored at the last shutdown.
    bool _panesRestored = false;
    // applicationDidFinishLaunching has run: the description shows the default.
    bool _launched = false;
};
