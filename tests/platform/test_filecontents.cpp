// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bulletins/bulletinfile.h"
#include "feeds/conditions.h"
#include "groups/imagescaling.h"
#include "groups/namedpicture.h"
#include "groups/picturesaving.h"
#include "history/picturehistory.h"
#include "history/timelapse.h"
#include "notifications/statefile.h"
#include "platform/filecontents.h"
#include "platform/propertylist.h"
#include "platform/settings.h"
#include "sky/place.h"
#include "support/drawnsvg.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <sys/stat.h>

// Every file the program reads may have been replaced by a pipe, a device or
// a folder. Each reader refuses them at once: a pipe with no writer would
// block the open for ever, /dev/zero never ends. The test runs under a short
// ctest time-out, so that a reader that waits fails instead of hanging.
class TestFileContents : public QObject
{
    Q_OBJECT

private:
    // Puts something other than a regular file at `name` in the test's folder and returns its
    // path, or an empty string when it could not be made or the kind is unknown. The pipes are
    // open to their owner (0600), so a refusal cannot come from missing permissions.
    QString makeStandIn(const QString &kind, const QString &name)
    {
        const QString path = _dir->filePath(name);
        if (kind == "pipe")
            return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
        // A symbolic link to the device, since making a device node takes root. Readers that
        // follow links still end up at the device.
        if (kind == "endless device")
            return QFile::link("/dev/zero", path) ? path : QString();
        if (kind == "folder")
            return QDir().mkpath(path) ? path : QString();
        if (kind == "link to a pipe") {
            // Calls itself for the pipe, which gets a name of its own ("standin.fifo"), and then
            // links to it under the name asked for. A reader that looks only at the link itself
            // would miss the pipe behind it.
            const QString pipe = makeStandIn("pipe", name + ".fifo");
            return !pipe.isEmpty() && QFile::link(pipe, path) ? path : QString();
        }
        return QString();
    }

    // Reads `path` as the reader `reader` does; true when it refused it.
    static bool refused(const QString &reader, const QString &path)
    {
        if (reader == "capped reader") {
            // Refusing is not enough for this reader: it must also say why, as the caller has
            // nothing else to show.
            QString problem;
            return !readFileContents(path, qint64(1) << 20, &problem) && !problem.isEmpty();
        }
        if (reader == "definition file")
            return !readPropertyList(path).isValid();
        if (reader == "bulletin")
            return !readBulletinFile(path);
        if (reader == "feed file") {
            Feeds::ConditionsReader conditions;
            // The failed read has to leave its reason in the conditions too, not only in the
            // return value.
            return !conditions.readFile(Feeds::Feed::PlanetaryK, path) &&
                   !conditions.conditions().status[0].readError.isEmpty();
        }
        // Damaged is the one status that counts as a refusal here; any other makes the row fail.
        if (reader == "notifications state")
            return Notifications::StateFile::load(path, QDateTime::currentDateTimeUtc()).status ==
                   Notifications::StateFile::Status::Damaged;
        if (reader == "cities")
            return readCities(path).isEmpty();
        if (reader == "settings") {
            Settings settings(path);
            // Settings has no failure to report on loading, so three things are checked: a value
            // set now can be read back, synchronize() admits that it was not stored, and no
            // regular file has taken the place of what stood there.
            settings.setString("key", "value");
            // Held for the run, but never written into what stands there.
            return settings.stringForKey("key") == "value" && !settings.synchronize() && !QFileInfo(path).isFile();
        }
        if (reader == "shown picture")
            return !getScaledImageFromFileAtPath(path);
        if (reader == "saved picture")
            return !savePictureAs(path, QFileInfo(path).absolutePath() + "/saved.png").saved;
        if (reader == "time-lapse frame")
            return Timelapse::decodeFitted(path, QSize(64, 64)).isNull();
        if (reader == "drawing")
            return DrawnSvg(path).defaultSize().isEmpty();
        if (reader == "named picture")
            return NamedPicture::atPath(path).isNull();
        if (reader == "history copy")
            return !PictureHistory::keepEarlierCopy("c2.png", path, path, QDateTime(), {});
        // An unknown name counts as not refused, so a reader misspelt in the table fails its rows
        // instead of passing untested.
        return false;
    }

    std::unique_ptr<TemporaryHome> _home;
    std::unique_ptr<QTemporaryDir> _dir;

private Q_SLOTS:
    // Runs before each row, so each one starts with an empty folder and the name "standin" can be
    // used again.
    void init()
    {
        _home = std::make_unique<TemporaryHome>();
        _dir = std::make_unique<QTemporaryDir>();
    }

    void cleanup()
    {
        // Taken down in the reverse order of init(), the working folder first and then the home.
        _dir.reset();
        _home.reset();
    }

    // Crosses 13 readers with 4 kinds, 52 rows in all. A new reader needs its name here and a
    // branch of the same name in refused().
    void notRegularFilesAreRefused_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("kind");
        for (const char *reader :
             {"capped reader", "definition file", "bulletin", "feed file", "notifications state", "cities", "settings",
              "shown picture", "saved picture", "time-lapse frame", "history copy", "drawing", "named picture"}) {
            for (const char *kind : {"pipe", "endless device", "folder", "link to a pipe"})
                QTest::addRow("%s, %s", reader, kind) << QString::fromLatin1(reader) << QString::fromLatin1(kind);
        }
    }

    void notRegularFilesAreRefused()
    {
        QFETCH(QString, reader);
        QFETCH(QString, kind);
        const QString path = makeStandIn(kind, "standin");
        QVERIFY(!path.isEmpty());
        QVERIFY(refused(reader, path));
    }

    // What the readers take is read as before, through a link too.
    void regularFilesAreRead()
    {
        const QString path = _dir->filePath("plain.txt");
        {
            // The inner block closes the file at its end, so that the text is on disk before the
            // reads below.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("some text");
        }
        QVERIFY(QFile::link(path, _dir->filePath("link.txt")));
        QCOMPARE(readFileContents(_dir->filePath("link.txt"), 100), std::optional<QByteArray>("some text"));
        QVERIFY(isRegularFile(_dir->filePath("link.txt")));
        QFile file(_dir->filePath("link.txt"));
        // Opens the QFile passed in, which is then read from its beginning like any other.
        QVERIFY(openRegularFile(file));
        QCOMPARE(file.readAll(), QByteArray("some text"));
        QString problem;
        // The text has 9 bytes, over the cap of 4: nothing is returned, not the first 4 bytes, and
        // the message names the cap. With the cap of 100 above the same file is read whole.
        QCOMPARE(readFileContents(path, 4, &problem), std::nullopt);
        QCOMPARE(problem, QStringLiteral("larger than 4 bytes"));
    }

    // The whole program: a pipe in place of a feed file, and of the
    // notifications' state, ends `corvalet now` as any unreadable copy does.
    void nowEndsWithAPipeForAFeedFile()
    {
        const QString data = _home->dataFolder();
        QVERIFY(QDir().mkpath(data));
        // mkfifo() does not create the folders on the way, hence the mkpath() before each of the
        // two calls.
        QVERIFY(::mkfifo(QFile::encodeName(data + "/noaa-planetary-k-index.json").constData(), 0600) == 0);
        QVERIFY(QDir().mkpath(_home->path() + "/config/Corvalet"));
        QVERIFY(::mkfifo(QFile::encodeName(_home->path() + "/config/Corvalet/Corvalet.conf").constData(), 0600) == 0);
        QProcess process;
        // systemEnvironment() reads the variables as they stand at this moment, after init() has
        // set up the temporary home.
        process.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        process.start(QStringLiteral(CORVALET_BINARY), {"now"});
        QVERIFY(process.waitForStarted());
        // Half a minute is the bound for a program that should end by itself. One that waits on a
        // pipe is killed and reaped, so that it does not outlive the test.
        const bool ended = process.waitForFinished(30000);
        if (!ended) {
            process.kill();
            process.waitForFinished();
        }
        QVERIFY2(ended, process.readAllStandardError().constData());
        // Only a crash or a kill fails here; the exit code is not compared.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    }
};

QTEST_MAIN(TestFileContents)
#include "test_filecontents.moc"
