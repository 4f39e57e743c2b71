#pragma once

#include <QString>
#include <QWidget>

class ActivityLogSink;

// An image group view (Sun, Graphs, Aurora, Earth). This is the shell the
// application controller talks to; browsing and downloading fill it in.
class GroupView : public QWidget
{
    Q_OBJECT

public:
    explicit GroupView(ActivityLogSink *log, QWidget *parent = nullptr);

    void loadDomainDataForGroup(const QString &groupName, int groupNumber, const QString &dictionaryFileName,
                                const QString &dataFolderPath);
    void applicationDidFinishLaunching();
    void runStartupDownloads();
    void runScheduledUpdates();
    void refreshAllNodeData();
    void cancelAllDownloads();
    void emptyGroupCache();
    void zoomSelectedNodeData();
    void saveNodeImage();
    bool hasSelectedNode() const;
    void cleanup();

    QString groupName() const { return _groupName; }

private:
    ActivityLogSink *_log;
    QString _groupName;
    int _groupNumber = -1;
    QString _dictionaryFileName;
    QString _dataFolderPath;
};
