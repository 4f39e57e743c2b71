// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/preferences.h"
#include "support/activitylog.h"
#include "support/testenvironment.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

namespace {

// Counts beeps in place of sounding them, by overriding the virtual beep(), so that a test can
// compare the number.
class CountingLog : public ActivityLog
{
public:
    using ActivityLog::ActivityLog;
    int beeps = 0;

protected:
    void beep() override { ++beeps; }
};

} // namespace

// Tests the log both as text and as a window. Each test makes its own ActivityLog on services that
// init() builds anew, so clock settings and stored frames are set up by the test that needs them.
// Where a test makes two logs in turn, both use the same services, and that is how the second
// finds what the first saved.
class TestActivityLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function and again for each data row, with cleanup()
    // after each.
    void init()
    {
        _services = std::make_unique<TestServices>();
        _services->services().setPreferences(&_preferences);
        // The preferences object lives as long as the test class, so a value set by an earlier
        // test has to be put back here.
        _preferences.beep = false;
    }
    void cleanup() { _services.reset(); }

    void entryFormat_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("expected");
        // The hour is written on a 12-hour clock with two digits: 13:05 becomes 01:05PM.
        QTest::newRow("afternoon") << QDateTime(QDate(2006, 3, 7), QTime(13, 5), Qt::LocalTime)
                                   << "[2006/03/07 01:05PM] Download of \"Sunspots\" Successful";
        QTest::newRow("evening") << QDateTime(QDate(2006, 3, 7), QTime(21, 5), Qt::LocalTime)
                                 << "[2006/03/07 09:05PM] Download of \"Sunspots\" Successful";
        // Hour 0 must be written as 12 with AM, not as 00.
        QTest::newRow("just after midnight") << QDateTime(QDate(2026, 12, 31), QTime(0, 1), Qt::LocalTime)
                                             << "[2026/12/31 12:01AM] Download of \"Sunspots\" Successful";
    }

    void entryFormat()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, expected);
        // The stamp comes from the services' clock, so the time is set before the entry is added.
        _services->clock().setNow(moment);
        ActivityLog log(**_services);
        log.addMessageToLog(QStringLiteral("Download of \"Sunspots\" Successful"));
        QCOMPARE(log.plainText(), expected);
    }

    void coloursAndSeparators()
    {
        _services->clock().setNow(QDateTime(QDate(2006, 3, 7), QTime(13, 5), Qt::LocalTime));
        ActivityLog log(**_services);
        log.addMessageToLog(QStringLiteral("one"));
        log.addErrorToLog(QStringLiteral("two"));
        log.addMessageToLog(QStringLiteral("three"));
        // The line break stands between entries only: none before the first, none after the last.
        QCOMPARE(log.plainText(), QStringLiteral("[2006/03/07 01:05PM] one\n"
                                                 "[2006/03/07 01:05PM] two\n"
                                                 "[2006/03/07 01:05PM] three"));

        const QTextDocument *document = log.logField()->document();
        // One block for each entry; the loop below relies on this to match block numbers to
        // entries.
        QCOMPARE(document->blockCount(), 3);
        // Messages keep the palette's text colour (light or dark theme); errors are red.
        const QList<bool> red = {false, true, false};
        for (int i = 0; i < 3; ++i) {
            const QTextBlock block = document->findBlockByNumber(i);
            // The format of the block's first fragment stands for the entry.
            const QTextCharFormat format = block.begin().fragment().charFormat();
            // Tests whether a colour was set at all, not which colour shows: a message must carry
            // none, or it would no longer follow the theme.
            QCOMPARE(format.hasProperty(QTextFormat::ForegroundBrush), red[i]);
            if (red[i])
                QCOMPARE(format.foreground().color(), QColor(Qt::red));
            QCOMPARE(format.font().pointSizeF(), 9.0);
        }

        log.clearLog();
        QVERIFY(log.plainText().isEmpty());
        log.addMessageToLog(QStringLiteral("after clearing"));
        // The first entry after clearing must not begin with a separator left over from the
        // earlier ones.
        QCOMPARE(log.plainText(), QStringLiteral("[2006/03/07 01:05PM] after clearing"));
    }

    void beepsOnlyForErrorsWhenAsked_data()
    {
        QTest::addColumn<bool>("beepOnErrors");
        QTest::addColumn<int>("expectedBeeps");
        // Two of the four entries below are errors, hence two beeps.
        QTest::newRow("beep on errors") << true << 2;
        QTest::newRow("silent") << false << 0;
    }

    void beepsOnlyForErrorsWhenAsked()
    {
        QFETCH(bool, beepOnErrors);
        QFETCH(int, expectedBeeps);
        _preferences.beep = beepOnErrors;
        CountingLog log(**_services);
        log.addMessageToLog(QStringLiteral("fine"));
        log.addErrorToLog(QStringLiteral("failed"));
        log.addMessageToLog(QStringLiteral("fine again"));
        log.addErrorToLog(QStringLiteral("failed again"));
        QCOMPARE(log.beeps, expectedBeeps);
    }

    void scrollsToNewestEntry()
    {
        ActivityLog log(**_services);
        log.resize(300, 120);
        log.show();
        for (int i = 0; i < 200; ++i)
            log.addMessageToLog(QStringLiteral("entry %1").arg(i));
        QScrollBar *bar = log.logField()->verticalScrollBar();
        // Without this the comparison further down could pass for nothing: with no scroll range,
        // value and maximum would both be 0.
        QVERIFY(bar->maximum() > 0);
        bar->setValue(0);
        // The user selects something near the top; a new entry gives it up.
        QTextCursor selection(log.logField()->document());
        // Moves from the start of the document with the anchor held, which selects the first word.
        selection.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
        log.logField()->setTextCursor(selection);
        log.addErrorToLog(QStringLiteral("newest"));
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(!log.logField()->textCursor().hasSelection());
        // characterCount() includes the closing paragraph separator, so the last position a cursor
        // can take is one less.
        QCOMPARE(log.logField()->textCursor().position(), log.logField()->document()->characterCount() - 1);
    }

    // Entries that arrive while the window is closed are in view when it opens.
    void newestEntryInViewAfterReopening()
    {
        ActivityLog log(**_services);
        log.resize(300, 120);
        log.openLogWindow();
        for (int i = 0; i < 200; ++i)
            log.addMessageToLog(QStringLiteral("entry %1").arg(i));
        QScrollBar *bar = log.logField()->verticalScrollBar();
        // Scrolled away from the end before closing, so that the view has to be moved for the test
        // to pass.
        bar->setValue(0);
        log.close();
        for (int i = 0; i < 50; ++i)
            log.addErrorToLog(QStringLiteral("while closed %1").arg(i));
        log.openLogWindow();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
    }

    // Entries written before the window was ever opened are all in it, styled,
    // the newest in view; the window's controls wait for that first opening.
    void entriesBeforeTheWindowIsMade()
    {
        ActivityLog log(**_services);
        log.resize(300, 120);
        for (int i = 0; i < 200; ++i)
            log.addMessageToLog(QStringLiteral("entry %1").arg(i));
        log.addErrorToLog(QStringLiteral("failed"));
        // Other tests get a field from logField() without opening the window, so this one searches
        // the children instead and leaves logField() until after the opening.
        QVERIFY(!log.findChild<QPlainTextEdit *>());
        // 200 messages and one error make 201 entries, with 200 line breaks between them.
        QCOMPARE(log.plainText().count(QLatin1Char('\n')), 200);

        log.openLogWindow();
        QPlainTextEdit *field = log.findChild<QPlainTextEdit *>();
        QVERIFY(field);
        QCOMPARE(field, log.logField());
        QVERIFY(field->isVisible());
        QVERIFY(field->isReadOnly());
        QCOMPARE(field->toPlainText(), log.plainText());
        const QTextCharFormat last = field->document()->lastBlock().begin().fragment().charFormat();
        QCOMPARE(last.foreground().color(), QColor(Qt::red));
        QScrollBar *bar = field->verticalScrollBar();
        // The scroll range may settle only once the event loop has run, so it is waited for.
        QTRY_VERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
    }

    void closesFromTheKeyboard_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        // The platform decides which keys stand for Close.
        QTest::newRow("close") << QKeySequence(QKeySequence::Close);
        QTest::newRow("escape") << QKeySequence(Qt::Key_Escape);
    }

    void closesFromTheKeyboard()
    {
        QFETCH(QKeySequence, keys);
        ActivityLog log(**_services);
        log.addMessageToLog(QStringLiteral("entry"));
        log.openLogWindow();
        // Keys act as shortcuts only in an active window, so the test waits for that before
        // sending them.
        QVERIFY(QTest::qWaitForWindowActive(&log));
        // Sent to the text field rather than the window, so the keys must work with the field as
        // their target.
        QTest::keySequence(log.logField(), keys);
        QVERIFY(!log.isVisible());
        // The entries stay for the next opening.
        log.openLogWindow();
        QVERIFY(log.plainText().endsWith(QStringLiteral("entry")));
    }

    void frameIsSavedAndRestored()
    {
        {
            // The inner scope destroys the first log before the second is made, so the size can
            // only have come through the services.
            ActivityLog log(**_services);
            log.setGeometry(40, 50, 333, 222);
            log.saveWindowFrame();
        }
        ActivityLog restored(**_services);
        // No restore call comes before this: the constructor itself brings the frame back.
        QCOMPARE(restored.size(), QSize(333, 222));
    }

    // A frame stored on a larger screen is brought onto this one, whole.
    void frameIsKeptOnTheScreen_data()
    {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<bool>("moves");
        QTest::newRow("on the screen") << QRect(60, 80, 300, 200) << false;
        // This frame would reach 920 across and 720 down, so the row needs a screen whose
        // available area ends before at least one of these. The first row needs one that holds a
        // frame reaching 360 and 280.
        QTest::newRow("past the bottom right") << QRect(500, 400, 420, 320) << true;
        QTest::newRow("larger than the screen") << QRect(10, 40, 3000, 2000) << true;
    }

    void frameIsKeptOnTheScreen()
    {
        QFETCH(QRect, stored);
        QFETCH(bool, moves);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        {
            ActivityLog log(**_services);
            log.setGeometry(stored);
            log.saveWindowFrame();
        }
        ActivityLog restored(**_services);
        QVERIFY(available.contains(restored.geometry()));
        QCOMPARE(restored.geometry() != stored, moves);
        // A frame narrower than the screen may be moved but not resized. The one 3000 wide
        // normally fails this condition, and only has to fit.
        if (stored.width() < available.width())
            QCOMPARE(restored.size(), stored.size());
    }

    void manyEntries()
    {
        ActivityLog log(**_services);
        for (int i = 0; i < 100000; ++i)
            log.addMessageToLog(QStringLiteral("entry %1").arg(i));
        // Every entry must still be there: the document may not drop old blocks to stay under a
        // limit.
        QCOMPARE(log.logField()->document()->blockCount(), 100000);
    }

private:
    // Handed to the services by address, so it is declared before them and destroyed after them.
    FixedPreferences _preferences;
    std::unique_ptr<TestServices> _services;
};

QTEST_MAIN(TestActivityLog)
#include "test_activitylog.moc"
