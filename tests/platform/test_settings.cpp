// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings.h"
#include "support/filesizelimit.h"
#include "support/testenvironment.h"

#include <QFile>
#include <QtTest>

#include <optional>

// Reads through the typed readers of values written into the INI file by hand,
// the way a user or an older version may have left them.
class TestSettings : public QObject
{
    Q_OBJECT

private:
    // Writes the body under the General group, where QSettings looks for keys without a group, so
    // "key=7" is read as plain "key". The folder is made first, since one caller puts its file
    // into a subfolder that does not exist yet. A failed QVERIFY leaves this helper only; the
    // calling test goes on.
    static void writeIni(const QString &path, const QByteArray &body)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[General]\n" + body);
    }

private Q_SLOTS:
    void typedReads_data()
    {
        QTest::addColumn<QByteArray>("storedLine"); // empty: nothing stored
        QTest::addColumn<QString>("registeredDefault");
        // Names the reader that typedReads() calls. A name other than integer, float or string
        // goes to the list reader.
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QVariant>("expected");

        QTest::newRow("default text read as integer") << QByteArray() << "1"
                                                      << "integer" << QVariant(qint64(1));
        QTest::newRow("default text read as float") << QByteArray() << "60"
                                                    << "float" << QVariant(60.0f);
        // A null default means that none is registered, so the reader's own fallback shows: 0 for
        // numbers, empty for strings and lists.
        QTest::newRow("absent without default is 0") << QByteArray() << QString() << "integer" << QVariant(qint64(0));
        QTest::newRow("absent float without default is 0") << QByteArray() << QString() << "float" << QVariant(0.0f);
        QTest::newRow("absent string without default is empty")
            << QByteArray() << QString() << "string" << QVariant(QString());
        QTest::newRow("stored integer wins") << QByteArray("key=7") << "0"
                                             << "integer" << QVariant(qint64(7));
        QTest::newRow("stored negative") << QByteArray("key=-1") << "0"
                                         << "integer" << QVariant(qint64(-1));
        QTest::newRow("stored fraction as float") << QByteArray("key=30.5") << "60"
                                                  << "float" << QVariant(30.5f);
        // The fraction is cut off, not rounded: 2.9 gives 2, where rounding would give 3.
        QTest::newRow("stored fraction as integer truncates") << QByteArray("key=2.9") << "0"
                                                              << "integer" << QVariant(qint64(2));
        QTest::newRow("garbage integer reads default") << QByteArray("key=abc") << "5"
                                                       << "integer" << QVariant(qint64(5));
        QTest::newRow("garbage float reads default") << QByteArray("key=fast") << "60"
                                                     << "float" << QVariant(60.0f);
        // The text must be a number as a whole. Reading just the leading digits would give 45
        // instead of the default 3.
        QTest::newRow("trailing garbage reads default") << QByteArray("key=45x") << "3"
                                                        << "integer" << QVariant(qint64(3));
        // QSettings splits an unquoted value at its commas, so the integer reader meets a list of
        // two strings here instead of a text.
        QTest::newRow("list under integer key reads default") << QByteArray("key=1, 2") << "4"
                                                              << "integer" << QVariant(qint64(4));
        // 1e999 is beyond even a double, whose largest value is about 1.8e308.
        QTest::newRow("infinite float reads default") << QByteArray("key=1e999") << "60"
                                                      << "float" << QVariant(60.0f);
        // 1e300 fits a double but not a float, which ends near 3.4e38. A check on the double alone
        // would let an infinity through when the value is narrowed.
        QTest::newRow("float beyond float range reads default") << QByteArray("key=1e300") << "60"
                                                                << "float" << QVariant(60.0f);
        QTest::newRow("true reads as 1") << QByteArray("key=true") << "0"
                                         << "integer" << QVariant(qint64(1));
        QTest::newRow("stored string") << QByteArray("key=Monday") << QString() << "string"
                                       << QVariant(QStringLiteral("Monday"));
        QTest::newRow("string list") << QByteArray("key=a, b, c") << QString() << "stringList"
                                     << QVariant(QStringList{"a", "b", "c"});
        // Without a comma QSettings hands back a plain string, which the list reader has to turn
        // into a list of one.
        QTest::newRow("one-element list")
            << QByteArray("key=solo") << QString() << "stringList" << QVariant(QStringList{"solo"});
        QTest::newRow("absent list is empty") << QByteArray() << QString() << "stringList" << QVariant(QStringList());
    }

    void typedReads()
    {
        QFETCH(QByteArray, storedLine);
        QFETCH(QString, registeredDefault);
        QFETCH(QString, reader);
        QFETCH(QVariant, expected);

        QTemporaryDir dir;
        const QString file = dir.filePath("Corvalet.conf");
        // The second key follows the one under test, so a bad line must not stop the reading of
        // what comes after it. An empty storedLine just leaves a blank line.
        writeIni(file, storedLine + "\nother=kept\n");
        Settings settings(file);
        QCOMPARE(settings.filePath(), file);
        // Tests for null and not for empty, because null is the table's sign for no registered
        // default.
        if (!registeredDefault.isNull())
            settings.registerDefaults({{QStringLiteral("key"), registeredDefault}});

        const QString key = QStringLiteral("key");
        if (reader == QLatin1String("integer"))
            QCOMPARE(settings.integerForKey(key), expected.toLongLong());
        else if (reader == QLatin1String("float"))
            QCOMPARE(settings.floatForKey(key), expected.toFloat());
        else if (reader == QLatin1String("string"))
            QCOMPARE(settings.stringForKey(key), expected.toString());
        else
            QCOMPARE(settings.stringListForKey(key), expected.toStringList());
        // A bad value never costs the other settings.
        QCOMPARE(settings.stringForKey(QStringLiteral("other")), QStringLiteral("kept"));
    }

    void writesReadBackAfterReopening()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("Corvalet.conf");
        {
            // This store is destroyed at the end of the block, before another is opened on the
            // same path, so the values must outlive the object that set them.
            Settings settings(file);
            settings.setInteger(QStringLiteral("lastView"), 4);
            settings.setFloat(QStringLiteral("timeoutSeconds"), 30.5f);
            // Both key and value are awkward on purpose: the key holds a space, and the comma in
            // the value would make it a list of two if it were written without quoting.
            settings.setString(QStringLiteral("lastUpdateForNodeSun Spots"), QStringLiteral("Monday, Jan 05 2009"));
            settings.setStringList(QStringLiteral("Sun Expanded"), {QStringLiteral("SDO"), QStringLiteral("SOHO")});
            // Holds a zero byte and one outside ASCII, which a text-based file must escape. The
            // explicit length keeps the bytes after the zero.
            settings.setData(QStringLiteral("MainWindow"), QByteArray("\x01\x00\xff", 3));
            QVERIFY(settings.synchronize());
        }
        Settings settings(file);
        QCOMPARE(settings.integerForKey(QStringLiteral("lastView")), 4);
        QCOMPARE(settings.floatForKey(QStringLiteral("timeoutSeconds")), 30.5f);
        QCOMPARE(settings.stringForKey(QStringLiteral("lastUpdateForNodeSun Spots")),
                 QStringLiteral("Monday, Jan 05 2009"));
        QCOMPARE(settings.stringListForKey(QStringLiteral("Sun Expanded")),
                 (QStringList{QStringLiteral("SDO"), QStringLiteral("SOHO")}));
        QCOMPARE(settings.dataForKey(QStringLiteral("MainWindow")), QByteArray("\x01\x00\xff", 3));
    }

    // Only a write that failed is reported: a line that could not be read
    // leaves its mark on the store for good, and is no failure of the write.
    // A store whose write failed writes its changes at the next chance.
    void synchronizeReportsOnlyFailedWrites_data()
    {
        // Null and not merely empty is what tells the test to create no file.
        QTest::addColumn<QByteArray>("body"); // of the file before; null: no file
        QTest::addColumn<bool>("change");
        QTest::addColumn<bool>("writeFails");
        QTest::addColumn<bool>("reported"); // what synchronize() answers

        const QByteArray clean("[General]\nkept=1\n");
        const QByteArray badLine("[General]\nkept=1\n\"unterminated\n");
        QTest::newRow("a change") << clean << true << false << true;
        QTest::newRow("a change, the write fails") << clean << true << true << false;
        QTest::newRow("a bad line, a change") << badLine << true << false << true;
        QTest::newRow("a bad line, a change, the write fails") << badLine << true << true << false;
        QTest::newRow("a bad line, nothing changed") << badLine << false << false << true;
        // With no change pending there is nothing to write, so the lack of room does not matter
        // and the answer is true.
        QTest::newRow("nothing changed, no room to write") << clean << false << true << true;
        QTest::newRow("no file yet, a change") << QByteArray() << true << false << true;
        QTest::newRow("no file yet, a change, the write fails") << QByteArray() << true << true << false;
    }

    void synchronizeReportsOnlyFailedWrites()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, change);
        QFETCH(bool, writeFails);
        QFETCH(bool, reported);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Corvalet.conf"));
        if (!body.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(body);
        }
        // Opens the file anew at each call, so it shows what is on disk at that moment. A file
        // that does not exist reads as empty, which the rows without a file rely on.
        const auto fileText = [&path] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };

        Settings settings(path);
        // Read first, as the program does long before it writes.
        QCOMPARE(settings.stringForKey(QStringLiteral("kept")), body.isNull() ? QString() : QStringLiteral("1"));
        if (change)
            settings.setString(QStringLiteral("first"), QStringLiteral("one"));
        {
            // The limit exists only in the rows where the write is to fail, and it ends with this
            // block. If it lasted longer, the second write below would fail too.
            std::optional<FileSizeLimit> noRoom;
            if (writeFails)
                noRoom.emplace(0);
            QCOMPARE(settings.synchronize(), reported);
        }
        const bool written = change && !writeFails;
        QCOMPARE(fileText().contains("first=one"), written);
        // Compared byte for byte: a failed write must not shorten or empty the old file, and a
        // store without changes must not rewrite it.
        if (!written)
            QCOMPARE(fileText(), body.isNull() ? QByteArray() : body);

        // The next write brings every change in.
        settings.setString(QStringLiteral("second"), QStringLiteral("two"));
        QVERIFY(settings.synchronize());
        // In the row "a change, the write fails" this text was absent above and must be present
        // now, so the failed write kept its change pending. Without a change it must not appear at
        // all.
        QCOMPARE(fileText().contains("first=one"), change);
        QVERIFY(fileText().contains("second=two"));
        if (!body.isNull())
            QVERIFY(fileText().contains("kept=1"));
        // Nothing is pending by now, and the answer must still be true, also in the rows whose
        // file began with a bad line.
        QVERIFY(settings.synchronize());
    }

    void unreadableFileStartsEmpty()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("Corvalet.conf");
        static const char garbage[] = "\x00\xff\xfe[[[=\n=\n";
        // The size is taken from the array, less its closing zero. The first byte is itself zero,
        // so a length found by searching for one would be 0.
        writeIni(file, QByteArray(garbage, sizeof(garbage) - 1));
        Settings settings(file);
        settings.registerDefaults({{QStringLiteral("isOnline"), QStringLiteral("1")}});
        // The value comes from the registered default, which shows that the store still works
        // after meeting a file it could not make sense of.
        QCOMPARE(settings.integerForKey(QStringLiteral("isOnline")), 1);
    }

    // A settings file kept elsewhere and linked into place (dotfiles): the
    // link stays a link, and its target, wherever it is, is what is written.
    void symlinkedFileIsWrittenThrough()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("dotfiles/corvalet.conf");
        writeIni(target, "kept=1\n");
        // The link lies in another folder than its target, so a new file written beside the link
        // would not reach the target.
        const QString link = dir.filePath("config/Corvalet/Corvalet.conf");
        // QFile::link() does not create folders, so the one for the link has to exist first.
        QVERIFY(QDir().mkpath(QFileInfo(link).absolutePath()));
        QVERIFY(QFile::link(target, link));
        {
            Settings settings(link);
            QCOMPARE(settings.integerForKey(QStringLiteral("kept")), 1);
            settings.setInteger(QStringLiteral("written"), 7);
            QVERIFY(settings.synchronize());
        }
        // Saving by renaming a temporary file onto this path would put a regular file in the
        // link's place; this check would catch that.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), target);
        // Opened by the target's own path, so the values are looked up without going through the
        // link.
        Settings again(target);
        QCOMPARE(again.integerForKey(QStringLiteral("written")), 7);
        QCOMPARE(again.integerForKey(QStringLiteral("kept")), 1);
    }

    // A settings file too large to be one of ours is not read (QSettings
    // would hold it whole), and the store keeps off it.
    void oversizedFileIsLeftAlone()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("Corvalet.conf");
        writeIni(file, "kept=1\n");
        {
            QFile grown(file);
            // Opening for writing alone would empty the file. This way "kept=1" stays at the
            // beginning and resize() only adds length behind it.
            QVERIFY(grown.open(QIODevice::ReadWrite));
            QVERIFY(grown.resize(qint64(17) << 20));
        }
        Settings settings(file);
        // The key is still in the file, so 0 shows that the file was not read; no default is
        // registered that could answer instead.
        QCOMPARE(settings.integerForKey(QStringLiteral("kept")), 0);
        settings.setInteger(QStringLiteral("kept"), 2);
        QVERIFY(!settings.synchronize());
        // The failed write must leave the file at its full 17 MiB, neither replaced by a small new
        // one nor cut short.
        QCOMPARE(QFileInfo(file).size(), qint64(17) << 20);
        QCOMPARE(settings.filePath(), file);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
