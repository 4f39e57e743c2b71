#pragma once

#include "groups/imagecontroller.h"
#include "groups/imagescaling.h"

#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <memory>
#include <vector>

class ActivityLogSink;
class ClickableTextBlue;
class Domain;
class DownloadQueue;
class GroupOutlineModel;
class ImagePane;
class Node;
class NodeScheduler;
class OutlineItem;
class PictureDecoder;
struct PictureSaveResult;
class QFileDialog;
class QLabel;
class QModelIndex;
class QPushButton;
class QSplitter;
class QTextBrowser;
class QTreeView;

// An image group (Sun, Graphs, Aurora or Earth): the list of its domains and
// nodes read from the group's definition file, the browser that shows the
// selected node (picture, title, data source, update times, description and
// the commands on it), the group's download queue and its image windows.
//
// The view owns its domains (and through them the nodes), its queue and its
// image windows. The view is the delegate of every node and hands each event
// to its queue, which calls back through its hooks for what must be redrawn.
class GroupView : public QWidget, public ImageWindowDelegate
{
    Q_OBJECT

public:
    explicit GroupView(ActivityLogSink *log, QWidget *parent = nullptr);
    ~GroupView() override;

    // Loading (once, at start-up) and the end of launching.
    void loadDomainDataForGroup(const QString &groupName, int groupNumber, const QString &dictionaryFileName,
                                const QString &dataFolderPath);
    Domain *createNewDomain(const QString &domainName);
    void addNodeToDomain(Domain *domain, const QVariantMap &dictionary);
    void loadFrameSize();
    void saveFrameSize();
    void applicationDidFinishLaunching();
    bool hasSelectedNode() const { return _selectedNode != nullptr; }
    // Termination: sizes stored, nodes told to store their last update,
    // image windows closed.
    void cleanup();
    void destroyAllNodes();

    // The commands of the download queue.
    void runStartupDownloads();
    void runScheduledUpdates();
    void refreshAllNodeData();
    void refreshSelectedNodeData();
    void refreshSelectedDomainNodes();
    void cancelSelectedNodeDownload();
    void cancelAllDownloads();
    void emptyGroupCache();
    void addNodeToDownloadQueue(Node *node);
    bool nodeIsInDownloadQueue(const Node *node) const;

    // The schedule sheet.
    void openScheduleWindowForNode();
    void schedulerDidEnd();

    // The browser.
    // What a click on a row does; `item` null for no row. Always answers true.
    bool selectItem(OutlineItem *item);
    void selectionDidChange();
    void updateInterfaceForSelection();
    void displayImageForNode(Node *node);
    void displayDescriptionForNode(Node *node);
    void clearDescriptionField();
    void setLastNodeViewed(const QString &name);
    void domainListDoubleClicked();
    void zoomSelectedNodeData();
    void revealSelectedNodeData();
    void saveNodeImage();
    // The end of the save dialog: `accepted` and the path chosen.
    void savePanelDidEnd(bool accepted, const QString &filename);
    // Only the pane of the picture and texts (the second) collapses.
    static bool splitViewCanCollapseSubview(int paneIndex) { return paneIndex == 1; }

    // Image windows, at most one per node.
    void openImageWindowForNode(Node *node);
    ImageController *imageWindowForNode(const Node *node) const;
    void updateImageWindowForNode(Node *node);
    void imageWindowDidExit(ImageController *controller) override;
    void destroyAllImageWindows();

    // The settings keys of a group and of a domain.
    static QString viewSizeKey(const QString &groupName);
    static QString splitViewRectsKey(const QString &groupName);
    static QString expandedKey(const QString &domainName);
    static QString lastNodeViewedKey(const QString &groupName);
    // The three pictures of a group number: splash, no data, downloading;
    // empty names for a number outside 0 to 3.
    struct GroupImages
    {
        QString splash;
        QString noData;
        QString downloading;
    };
    static GroupImages groupImagesForNumber(int groupNumber);
    // A description as the description view reads it: 7-bit ASCII, each other
    // character left out when it is a mark of an accented letter, else "?".
    static QByteArray asciiDescription(const QString &html);

    QString groupName() const { return _groupName; }
    int groupNumber() const { return _groupNumber; }
    QString dataFolderPath() const { return _dataFolderPath; }
    QList<Domain *> domains() const;
    QList<Node *> allNodes() const;
    Domain *selectedDomain() const { return _selectedDomain; }
    Node *selectedNode() const { return _selectedNode; }
    DownloadQueue *downloadQueue() const { return _downloadNodeQueue.get(); }
    QList<ImageController *> imageWindows() const;
    const GroupImages &images() const { return _images; }

    GroupOutlineModel *model() const { return _model; }
    // The widgets are made when the view is first shown (or one of them is
    // first asked for); until then the view is its model part only: domains,
    // nodes, queue, selection and settings.
    bool widgetsMade() const { return _splitView != nullptr; }
    void setVisible(bool visible) override;
    QTreeView *domainsList() const { return madeWidgets()->_domainsList; }
    QSplitter *splitView() const { return madeWidgets()->_splitView; }
    ImagePane *imageView() const { return madeWidgets()->_imageView; }
    QTextBrowser *nodeDescriptionTextField() const { return madeWidgets()->_nodeDescriptionTextField; }
    QLabel *nodeTitleField() const { return madeWidgets()->_nodeTitleField; }
    ClickableTextBlue *dataSourceField() const { return madeWidgets()->_dataSourceField; }
    QLabel *lastUpdatedField() const { return madeWidgets()->_lastUpdatedField; }
    QPushButton *cancelDownloadButton() const { return madeWidgets()->_cancelDownloadButton; }
    QPushButton *refreshImageButton() const { return madeWidgets()->_refreshImageButton; }
    QPushButton *zoomImageButton() const { return madeWidgets()->_zoomImageButton; }
    QPushButton *revealImageButton() const { return madeWidgets()->_revealImageButton; }
    QPushButton *scheduleNodeButton() const { return madeWidgets()->_scheduleNodeButton; }
    QPushButton *refreshDomainButton() const { return madeWidgets()->_refreshDomainButton; }
    NodeScheduler *nodeSchedulerWindow() const { return _nodeSchedulerWindow; }
    // Decodes the selected node's picture off the GUI thread.
    PictureDecoder *pictureDecoder() const { return _pictureDecoder; }
    QFileDialog *savePanel() const { return _savePanel; }

Q_SIGNALS:
    // The data-source link was clicked; `text` is the address it shows.
    void dataSourceLinkClicked(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Makes the widgets and brings them up to the model's state.
    void ensureWidgets();
    // Builds the widgets, less the description; false when they were there.
    bool makeWidgets();
    // The widgets are a picture of the model's state: making them on demand
    // changes nothing the view answers, so the const accessors may.
    GroupView *madeWidgets() const;
    void restoreSplitViewSizes();
    void buildLayout();
    void connectList();
    void restoreExpandedDomains();
    void showNamedImage(const QString &name);
    // The selected node's file goes to the picture decoder; the pane shows
    // the downloading picture until the newest result is in.
    void decodePictureOfNode(Node *node);
    void showDecodedPicture(quint64 request, const std::optional<ScaledImage> &picture);
    void reportRevealFailure(const QString &path);
    void reportSaveFailure(const PictureSaveResult &result);
    void showDescriptionHtml(const QString &html);
    void rememberExpansion(const QModelIndex &index, int state);
    bool showsImageFile(const Node *node) const;
    void dropClosedImageWindows();

    std::vector<std::unique_ptr<Domain>> _domains;
    std::unique_ptr<DownloadQueue> _downloadNodeQueue;
    std::vector<std::unique_ptr<ImageController>> _imageWindows;
    // Windows the user closed, kept until their close has finished.
    std::vector<std::unique_ptr<ImageController>> _closedImageWindows;
    QString _groupName;
    int _groupNumber = -1;
    QString _dataFolderPath;
    Domain *_selectedDomain = nullptr;
    Node *_selectedNode = nullptr;
    GroupImages _images;

    GroupOutlineModel *_model = nullptr;
    QTreeView *_domainsList = nullptr;
    QSplitter *_splitView = nullptr;
    QTextBrowser *_nodeDescriptionTextField = nullptr;
    ImagePane *_imageView = nullptr;
    QLabel *_nodeTitleField = nullptr;
    ClickableTextBlue *_dataSourceField = nullptr;
    QLabel *_lastUpdatedField = nullptr;
    QPushButton *_cancelDownloadButton = nullptr;
    QPushButton *_refreshImageButton = nullptr;
    QPushButton *_zoomImageButton = nullptr;
    QPushButton *_revealImageButton = nullptr;
    QPushButton *_scheduleNodeButton = nullptr;
    QPushButton *_refreshDomainButton = nullptr;
    NodeScheduler *_nodeSchedulerWindow = nullptr;
    QFileDialog *_savePanel = nullptr;
    PictureDecoder *_pictureDecoder = nullptr;
    // The decode whose result the pane waits for (0 for none), and its node.
    quint64 _pictureRequest = 0;
    Node *_pictureNode = nullptr;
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
