// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appcontroller.h"
#include "app/mainwindow.h"
#include "groups/groupview.h"
#include "history/picturehistory.h"
#include "nodes/node.h"
#include "support/startedcontroller.h"
#include "support/testenvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QtTest>

namespace {

// The item the definitions had before: its settings, its file and its history
// are still there.
const QString kRetiredFile = QStringLiteral("ACE_Retired_24h.gif");
const QString kRetiredName = QStringLiteral("ACE retired plot");

void writeFile(const QString &path, const QByteArray &content)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

} // namespace

// An item that a new definition file no longer has: what the program kept of
// it does nothing and breaks nothing, and goes the way of the rest.
class TestRetiredItems : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void retiredItemLeavesNothingBroken()
    {
        TemporaryHome home;
        QTemporaryDir resources;
        writeFile(resources.filePath("DataGraphs.plist"),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>Domain0</key><dict>"
                  "<key>DomainName</key><string>Kp</string><key>Node0</key><dict><key>NodeName</key>"
                  "<string>Kp</string><key>URL</key><string>http://127.0.0.1:9/</string><key>SourceFileName</key>"
                  "<string>kp.gif</string><key>DestFileName</key><string>kp.gif</string></dict></dict></dict>"
                  "</plist>\n");
        {
            QSettings stored(home.configFile(), QSettings::IniFormat);
            // Offline, so that nothing is fetched; the Graphs group on show.
            stored.setValue("isOnline", "0");
            stored.setValue("lastView", "1");
            stored.setValue("autoUpdateNode" + kRetiredFile, "1");
            stored.setValue("autoUpdateRateNode" + kRetiredFile, "0");
            stored.setValue("downloadAtStartupNode" + kRetiredFile, "1");
            stored.setValue("lastUpdateForNode" + kRetiredFile, "Monday, Jan 04 2027 at 06:41 AM");
            stored.setValue("lastSuccessForNode" + kRetiredFile, "Monday, Jan 04 2027 at 06:41 AM");
            stored.setValue("Graphs LastNodeViewed", kRetiredName);
        }
        const QString dataFolder = home.dataFolder() + "/";
        writeFile(dataFolder + kRetiredFile, "GIF89a retired");
        writeFile(dataFolder + "kp.gif", "GIF89a kp");
        // A download being written, which is nobody's file yet.
        writeFile(dataFolder + ".kp.gif.Ab12Cd", "GIF89a half");
        const QString retiredCopy = PictureHistory::itemFolder(kRetiredFile) + "/2026-12-01T00:00:00Z.gif";
        const QString ownCopy = PictureHistory::itemFolder("kp.gif") + "/2026-12-02T00:00:00Z.gif";
        writeFile(retiredCopy, QByteArray(600, 'r'));
        writeFile(ownCopy, QByteArray(600, 'k'));

        auto controller = StartedController::start(resources.path());
        MainWindow *window = controller->mainWindow();
        GroupView *graphs = window->groupView(MainWindow::GraphsView);
        QCOMPARE(graphs->allNodes().size(), 1);
        // The last item viewed is gone: nothing is selected, and the view works.
        window->setGroupView(MainWindow::GraphsView);
        QVERIFY(graphs->widgetsMade());
        QVERIFY(!graphs->selectedNode());
        QVERIFY(graphs->selectItem(graphs->allNodes().first()));
        QCOMPARE(graphs->selectedNode()->fileName(), QStringLiteral("kp.gif"));
        // Its file stays until the cache is emptied.
        QVERIFY(QFile::exists(dataFolder + kRetiredFile));

        // Its history counts in the budget, and as the oldest it goes first.
        PictureHistory::trim("kp.gif", PictureHistory::Limits{48, 1000});
        QVERIFY(!QFile::exists(retiredCopy));
        QVERIFY(QFile::exists(ownCopy));

        bool answered = false;
        QTimer::singleShot(0, this, [&] {
            auto *alert = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(alert);
            for (QAbstractButton *button : alert->buttons())
                if (button->text() == "Empty")
                    button->click();
            answered = true;
        });
        controller->emptyCache();
        QVERIFY(answered);
        QVERIFY(!QFile::exists(dataFolder + kRetiredFile));
        QVERIFY(!QFile::exists(dataFolder + "kp.gif"));
        QVERIFY(QFile::exists(dataFolder + ".kp.gif.Ab12Cd"));
        // The cache only: the item's own history stays.
        QVERIFY(QFile::exists(ownCopy));

        // Its settings are left as they were, and the next start reads them as
        // nothing.
        controller->applicationWillTerminate();
        QSettings stored(home.configFile(), QSettings::IniFormat);
        QCOMPARE(stored.value("autoUpdateNode" + kRetiredFile).toString(), QStringLiteral("1"));
        QCOMPARE(stored.value("lastUpdateForNode" + kRetiredFile).toString(),
                 QStringLiteral("Monday, Jan 04 2027 at 06:41 AM"));
    }
};

QTEST_MAIN(TestRetiredItems)
#include "test_retireditems.moc"
