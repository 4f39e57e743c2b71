#include "bulletins/alertsview.h"

AlertsView::AlertsView(ActivityLogSink *log, QWidget *parent) : QWidget(parent), _log(log)
{
}

void AlertsView::loadDictionaryData(const QString &dictionaryFileName, const QString &dataFolderPath)
{
    _dictionaryFileName = dictionaryFileName;
    _dataFolderPath = dataFolderPath;
}

void AlertsView::runStartupDownloads()
{
}
void AlertsView::runScheduledUpdates()
{
}
void AlertsView::refreshAllNodeData()
{
}
void AlertsView::cancelAllDownloads()
{
}
void AlertsView::emptyGroupCache()
{
}
void AlertsView::cleanup()
{
}
