#include "groups/groupview.h"

GroupView::GroupView(ActivityLogSink *log, QWidget *parent) : QWidget(parent), _log(log)
{
}

void GroupView::loadDomainDataForGroup(const QString &groupName, int groupNumber, const QString &dictionaryFileName,
                                       const QString &dataFolderPath)
{
    _groupName = groupName;
    _groupNumber = groupNumber;
    _dictionaryFileName = dictionaryFileName;
    _dataFolderPath = dataFolderPath;
}

void GroupView::applicationDidFinishLaunching()
{
}
void GroupView::runStartupDownloads()
{
}
void GroupView::runScheduledUpdates()
{
}
void GroupView::refreshAllNodeData()
{
}
void GroupView::cancelAllDownloads()
{
}
void GroupView::emptyGroupCache()
{
}
void GroupView::zoomSelectedNodeData()
{
}
void GroupView::saveNodeImage()
{
}

bool GroupView::hasSelectedNode() const
{
    return false;
}

void GroupView::cleanup()
{
}
