#pragma once

#include <QString>
#include <QWidget>

class ActivityLogSink;

// The bulletin view. This is the shell the application controller talks to;
// the bulletin list, download and reformatting fill it in.
class AlertsView : public QWidget
{
    Q_OBJECT

public:
    explicit AlertsView(ActivityLogSink *log, QWidget *parent = nullptr);

    void loadDictionaryData(const QString &dictionaryFileName, const QString &dataFolderPath);
    void runStartupDownloads();
    void runScheduledUpdates();
    void refreshAllNodeData();
    void cancelAllDownloads();
    void emptyGroupCache();
    void cleanup();

private:
    ActivityLogSink *_log;
    QString _dictionaryFileName;
    QString _dataFolderPath;
};
