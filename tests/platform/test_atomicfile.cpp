// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atomicfile.h"
#include "support/filesizelimit.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include <unistd.h>

namespace {

// Root may write anywhere: for the life of the object file permissions are
// checked as for "nobody". Nothing changes for any other user.
class PermissionsCheckedScope
{
public:
    PermissionsCheckedScope()
    {
        if (geteuid() == 0)
            _dropped = seteuid(kNobody) == 0;
    }
    ~PermissionsCheckedScope()
    {
        if (_dropped) [[maybe_unused]]
            const int restored = seteuid(0);
    }
    PermissionsCheckedScope(const PermissionsCheckedScope &) = delete;
    PermissionsCheckedScope &operator=(const PermissionsCheckedScope &) = delete;

    bool holds() const { return geteuid() != 0; }

private:
    static constexpr uid_t kNobody = 65534;
    bool _dropped = false;
};

} // namespace

class TestAtomicFile : public QObject
{
    Q_OBJECT

private:
private Q_SLOTS:
    // A name near the longest a folder entry may have is written like any
    // other: the temporary file beside it takes a shorter name of its own.
    void longestNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("short") << "RSGA.txt";
        QTest::newRow("255 bytes") << QString(255, QLatin1Char('x'));
        QTest::newRow("249 bytes") << QString(245, QLatin1Char('x')) + ".png";
        // Two bytes each in UTF-8: 254 bytes.
        QTest::newRow("127 letters, 2 bytes each") << QString(127, QChar(0x00E9));
        // Four bytes each (two UTF-16 units): 252 bytes; never cut in half.
        QTest::newRow("63 letters, 4 bytes each") << QString::fromUtf8(QByteArray("\xF0\x9F\x8C\x95").repeated(63));
    }

    void longestNames()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(writeFileAtomically(path, "first"));
        QVERIFY(writeFileAtomically(path, "second"));
        QCOMPARE(readFile(path), QByteArray("second"));
        // Nothing left behind but the file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    // Each failing step keeps the system's reason; the earlier file stays and
    // nothing else is left behind.
    void failureReasons_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<int>("size"); // bytes written
        QTest::addColumn<QString>("reason");

        QTest::newRow("folder missing") << "missing" << 10 << "No such file or directory";
        QTest::newRow("folder is a plain file") << "plain" << 10 << "Not a directory";
        QTest::newRow("read-only folder") << "readOnly" << 10 << "Permission denied";
        // The rename over the target fails.
        QTest::newRow("target is a folder") << "targetFolder" << 10 << "Is a directory";
        // Room for 50 bytes: a short write, then one that fails; the commit
        // keeps the write's reason.
        QTest::newRow("disk full inside a write") << "full" << 100 << "File too large";
        QTest::newRow("disk full, a large write") << "full" << 1000000 << "File too large";
    }

    void failureReasons()
    {
        QFETCH(QString, cause);
        QFETCH(int, size);
        QFETCH(QString, reason);

        QTemporaryDir dir;
        QVERIFY(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther | QFile::ReadOther));
        QString target = dir.filePath("file.txt");
        if (cause == QLatin1String("missing")) {
            target = dir.filePath("missing/file.txt");
        } else if (cause == QLatin1String("plain")) {
            QVERIFY(writeFileAtomically(dir.filePath("plain"), "x"));
            target = dir.filePath("plain/file.txt");
        } else if (cause == QLatin1String("readOnly")) {
            QVERIFY(QDir(dir.path()).mkdir("readOnly"));
            target = dir.filePath("readOnly/file.txt");
            QVERIFY(writeFileAtomically(target, "earlier"));
            QVERIFY(QFile::setPermissions(dir.filePath("readOnly"),
                                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        } else if (cause == QLatin1String("targetFolder")) {
            QVERIFY(QDir(dir.path()).mkpath("file.txt/inside"));
        } else {
            QVERIFY(writeFileAtomically(target, "earlier"));
        }
        const QString folder = QFileInfo(target).absolutePath();
        const QStringList entriesBefore =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const QByteArray earlier = readFile(target);

        {
            std::optional<PermissionsCheckedScope> permissions;
            std::optional<FileSizeLimit> diskFull;
            if (cause == QLatin1String("readOnly")) {
                permissions.emplace();
                if (!permissions->holds())
                    QSKIP("file permissions cannot be checked for this user");
            }
            if (cause == QLatin1String("full"))
                diskFull.emplace(50);
            AtomicFileWriter writer(target);
            writer.write(QByteArray(size, 'd'));
            QVERIFY(!writer.commit());
            QVERIFY(writer.failed());
            QCOMPARE(writer.errorString(), reason);
        }
        QCOMPARE(readFile(target), earlier);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entriesBefore);
    }

    void noReasonWithoutAFailure()
    {
        QTemporaryDir dir;
        AtomicFileWriter writer(dir.filePath("file.txt"));
        QVERIFY(writer.write("data"));
        QCOMPARE(writer.errorString(), QString());
        QVERIFY(writer.commit());
        QCOMPARE(writer.errorString(), QString());
    }

    // A name longer than any folder entry fails, and leaves nothing behind.
    void tooLongFails()
    {
        QTemporaryDir dir;
        {
            AtomicFileWriter writer(dir.filePath(QString(256, QLatin1Char('x'))));
            writer.write("data");
            QVERIFY(!writer.commit());
            QCOMPARE(writer.errorString(), QStringLiteral("File name too long"));
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // What a writer cut off by a quick exit left goes at the next start; a
    // writer at work now, and every other file, stays.
    void abandonedTemporariesAreRemoved()
    {
        QTemporaryDir dir;
        const QDateTime start = QDateTime::currentDateTimeUtc();
        QString abandoned;
        {
            AtomicFileWriter writer(dir.filePath("SDO_AIA_0171.jpg"));
            writer.write("half a picture");
            abandoned = writer.temporaryPath();
            // What the writer's own clean-up would remove, kept as a quick exit leaves it.
            QVERIFY(QFile::copy(abandoned, abandoned + "~"));
        }
        QVERIFY(QFile::rename(abandoned + "~", abandoned));
        QFile old(abandoned);
        QVERIFY(old.open(QIODevice::ReadWrite));
        QVERIFY(old.setFileTime(start.addSecs(-3600), QFileDevice::FileModificationTime));
        old.close();
        AtomicFileWriter atWork(dir.filePath("wwv.txt"));
        atWork.write("being written");
        for (const char *name : {"SDO_AIA_0171.jpg", ".hidden", ".config.ini.bak"}) {
            QFile other(dir.filePath(name));
            QVERIFY(other.open(QIODevice::WriteOnly));
            other.write("kept");
            other.setFileTime(start.addSecs(-3600), QFileDevice::FileModificationTime);
        }

        QCOMPARE(removeAbandonedTemporaries(dir.path(), start.addSecs(-60)), 1);
        QVERIFY(!QFile::exists(abandoned));
        QVERIFY(QFile::exists(atWork.temporaryPath()));
        for (const char *name : {"SDO_AIA_0171.jpg", ".hidden", ".config.ini.bak"})
            QVERIFY2(QFile::exists(dir.filePath(name)), name);
        QVERIFY(atWork.commit());
    }
};

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "test_atomicfile.moc"
