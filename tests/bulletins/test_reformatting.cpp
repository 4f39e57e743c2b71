// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bulletins/bulletinfile.h"
#include "bulletins/reformatting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Checks the code that turns the raw bytes of a bulletin into text and then rearranges that text
// according to the bulletin's file name. Most tests come in pairs: QtTest runs the slot ending in
// _data first to fill a table, then runs its partner once per row, which reads the columns by
// name. Two tables also take rows from the bulletins in the fixtures folder, so their size depends
// on what is on disk. The class holds no fields, so no test relies on another having run before
// it.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // A file that can't be opened gives the same empty array as an empty file. fixtures() rejects
    // both with one check on the expected output.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The file name a fixture's bulletin is stored under, which chooses its reformatting.
QString storedFileName(const QString &fixture)
{
    // A fixture has its own descriptive name, while reformatBulletin() compares whole names, so
    // the prefix is mapped to the stored name here. A fixture with neither prefix keeps its own
    // name.
    if (fixture.startsWith(QLatin1String("sgarf-")))
        return QStringLiteral("RSGA.txt");
    if (fixture.startsWith(QLatin1String("weekly-")))
        return QStringLiteral("WKHF.txt");
    return fixture;
}

QString fixturesFolder()
{
    // The macro must expand to a plain string literal, because the compiler joins it to the
    // literal beside it.
    return QStringLiteral(CORVALET_FIXTURES "/bulletins");
}

// The real bulletins kept with the tests; the tables built from them must not
// silently lose their rows when the folder is missing or moved.
constexpr qsizetype kFixtureCount = 19;

QStringList fixtureNames()
{
    // The entries are bare names without the folder, so callers put the path in front again. A
    // folder that doesn't exist gives an empty list rather than an error, which is why callers
    // compare the size with kFixtureCount.
    return QDir(fixturesFolder()).entryList({QStringLiteral("*.txt")}, QDir::Files);
}

} // namespace

// QtTest finds the tests through the meta-object, so a new test has to be a private slot, and its
// table must have the same name with _data added.
class TestReformatting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replaceAllLiteral_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("expected");
        QTest::newRow("not found") << "abc"
                                   << "x"
                                   << "y"
                                   << "abc";
        // Matches are taken at 0 and 2, and the fifth letter is left over, so the result is "bba".
        QTest::newRow("non-overlapping, left to right") << "aaaaa"
                                                        << "aa"
                                                        << "b"
                                                        << "bba";
        // The search has to go on after the inserted text. Looking at "aa" again would find a new
        // "a" each time and never end.
        QTest::newRow("replacement not searched again") << "xax"
                                                        << "a"
                                                        << "aa"
                                                        << "xaax";
        QTest::newRow("deleted everywhere") << "abab-ab"
                                            << "ab"
                                            << ""
                                            << "-";
        QTest::newRow("case-sensitive") << "Ab ab"
                                        << "ab"
                                        << "X"
                                        << "Ab X";
        QTest::newRow("at both ends") << "#a#"
                                      << "#"
                                      << "--"
                                      << "--a--";
        // A target is looked for by its first character beyond ASCII, here its second.
        QTest::newRow("found by a later character")
            << QStringLiteral("\u0303n\u0303 nx n\u0303") << QStringLiteral("n\u0303") << "-"
            << QStringLiteral("\u0303- nx -");
        // The tilde is found at index 2, so the match would start at 1 and need a character at
        // index 3, but the text is only three long. The search must check the end before comparing
        // the rest of the target.
        QTest::newRow("later character too near the end")
            << QStringLiteral("za\u0303") << QStringLiteral("a\u0303b") << "-" << QStringLiteral("za\u0303");
    }
    void replaceAllLiteral()
    {
        QFETCH(QString, text);
        QFETCH(QString, target);
        QFETCH(QString, replacement);
        QFETCH(QString, expected);
        // The leading :: is needed because this slot has the same name as the function under test
        // and would hide it.
        QCOMPARE(::replaceAllLiteral(text, target, replacement), expected);
        // The same as Qt's own replace, which the reformatting avoids only for speed.
        QCOMPARE(::replaceAllLiteral(text, target, replacement), QString(text).replace(target, replacement));
    }

    void plain_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << ""
                               << "";
        // The product tag goes together with its blank, while the issue tag loses only its leading
        // colon.
        QTest::newRow("header tags") << ":Product: 3-Day Forecast\n:Issued: 2026 Nov 04 0030 UTC\nbody"
                                     << "3-Day Forecast\nIssued: 2026 Nov 04 0030 UTC\nbody";
        // A mark goes with the blank after it if there is one. A lone mark leaves an empty line
        // behind, so the number of lines stays the same.
        QTest::newRow("comment marks after the first line") << "first\n# one\n#two\n#\nthree"
                                                            << "first\none\ntwo\n\nthree";
        QTest::newRow("mark on the first line or inside a line stays") << "# top\nsize # 3\na#b"
                                                                       << "# top\nsize # 3\na#b";
        // The second mark stops "\n# " from matching, so only the step for "\n#" applies. It
        // doesn't look again at what it leaves, and "\n# b" stays.
        QTest::newRow("of two marks the first goes") << "a\n## b"
                                                     << "a\n# b";
        // Step 3 leaves "\n# b", which step 4 then strips.
        QTest::newRow("mark, blank, mark") << "a\n# # b"
                                           << "a\n b";
        QTest::newRow("tags are case-sensitive") << ":product: x\n:ISSUED: y"
                                                 << ":product: x\n:ISSUED: y";
        // The literal is split because a hex escape takes in every hex digit that follows, and the
        // "a" would otherwise become part of it.
        QTest::newRow("n with tilde anywhere") << QString::fromUtf8("\xC3\xB1"
                                                                    "a\xC3\xB1\xC3\xB1")
                                               << "-a--";
        // n and a combining tilde are the same ñ, written decomposed.
        QTest::newRow("n and combining tilde") << QStringLiteral("n\u0303a n\u0303") << "-a -";
        QTest::newRow("both forms side by side") << QStringLiteral("\u00F1n\u0303\u00F1") << "---";
        // The pair of n and combining tilde is two characters that become one hyphen. The plain n
        // on either side must not be drawn in.
        QTest::newRow("only the n before the tilde goes") << QStringLiteral("nn\u0303n") << "n-n";
        // Case counts, as for every target, and the tilde alone or on another letter is no ñ.
        QTest::newRow("other letters with a tilde stay")
            << QStringLiteral("\u00D1 N\u0303 a\u0303 \u0303n") << QStringLiteral("\u00D1 N\u0303 a\u0303 \u0303n");
        // Headings are renumbered only in the daily report, so the plain steps must leave this
        // line as it is.
        QTest::newRow("day numerals untouched") << "x\nIA. y"
                                                << "x\nIA. y";
    }
    void plain()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(munchOtherReportsFromString(text), expected);
    }

    void highlights_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << ""
                               << "";
        // A single line feed becomes a blank, while two in a row are kept as the gap between
        // paragraphs.
        QTest::newRow("wrapped lines join into a paragraph") << "one\ntwo\n\nthree"
                                                             << "one two\n\nthree";
        // The issue line ends up behind the title on one line. issueLineSeparatedFromTitle()
        // starts from text of this shape.
        QTest::newRow("product and issue lines run on") << ":Product: Weekly Highlights\n:Issued: 2026 Nov 02"
                                                        << "Weekly Highlights Issued: 2026 Nov 02";
        // The colon and its blank go, but the line feed before them survives the joining that
        // would otherwise give "text note".
        QTest::newRow("colon line on a line of its own") << "text\n: note"
                                                         << "text\nnote";
        QTest::newRow("colon without blank") << "text\n:Solar_Radio_Flux:"
                                             << "text\nSolar_Radio_Flux:";
        QTest::newRow("comment lines each on a line") << "head\n# a\n#b"
                                                      << "head\na\nb";
        // The first two line feeds make the paragraph gap and the third turns into a blank, which
        // is why "B" is indented by one.
        QTest::newRow("three line feeds") << "A\n\n\nB"
                                          << "A\n\n B";
        // This gives the same result as the three line feeds above, so Windows line ends don't
        // count as a plain wrap.
        QTest::newRow("carriage return and line feed") << "A\r\nB"
                                                       << "A\n\n B";
        // The tab becomes a line feed that is not joined away afterwards.
        QTest::newRow("tab") << "A\tB"
                             << "A\nB";
        // The second line feed belongs to the mark and is kept as a line break. That leaves the
        // first one single, so it becomes a blank and the paragraph gap is gone.
        QTest::newRow("mark after an empty line loses it") << "text\n\n#mark"
                                                           << "text \nmark";
        QTest::newRow("n with tilde") << QString::fromUtf8("a\xC3\xB1z") << "a-z";
        QTest::newRow("n and combining tilde") << QStringLiteral("an\u0303z\n\u00F1") << "a-z -";
    }
    void highlights()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(munchSolarActivityHighlightsFromString(text), expected);
    }

    void dailyReport_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << ""
                               << "";
        // The Roman part becomes a digit, a letter after it stays, and one more line feed goes in
        // front: "\nIIB." turns into "\n\n2B.".
        QTest::newRow("headings renumbered after an empty line")
            << "x\nIA. a\nIIB. b\nVIII. c\nV. d\nI. e\nVI. f"
            << "x\n\n1A. a\n\n2B. b\n\n8. c\n\n5. d\n\n1. e\n\n6. f";
        // The plain numerals share their beginnings, as in "I.", "II." and "III.", so a heading
        // can be told only by reading up to its full stop.
        QTest::newRow("every heading")
            << "x\nIA.\nIB.\nIC.\nID.\nIIA.\nIIB.\nIIC.\nIID.\nIIIA.\nIIIB.\nIIIC.\nIIID.\nIVA.\nIVB.\nIVC.\nIVD."
               "\nVIII.\nVII.\nVI.\nV.\nIV.\nIII.\nII.\nI."
            << "x\n\n1A.\n\n1B.\n\n1C.\n\n1D.\n\n2A.\n\n2B.\n\n2C.\n\n2D.\n\n3A.\n\n3B.\n\n3C.\n\n3D.\n\n4A.\n\n4B."
               "\n\n4C.\n\n4D.\n\n8.\n\n7.\n\n6.\n\n5.\n\n4.\n\n3.\n\n2.\n\n1.";
        QTest::newRow("other numerals untouched") << "x\nIX. a\nIVE. b\nVV. c\nI b"
                                                  << "x\nIX. a\nIVE. b\nVV. c\nI b";
        // A heading is recognised by the line feed before it, which the first line of a text
        // doesn't have.
        QTest::newRow("heading on the first line untouched") << "IA. first\nIB. second"
                                                             << "IA. first\n\n1B. second";
        QTest::newRow("heading inside a line untouched") << "see IA. above"
                                                         << "see IA. above";
        QTest::newRow("then the plain steps")
            << QString::fromUtf8(":Product: Report\n:Issued: today\n# note\nII. x\xC3\xB1y")
            << "Report\nIssued: today\nnote\n\n2. x-y";
        QTest::newRow("n and combining tilde") << QStringLiteral("x\nIIA. 05n\u030307 \u00F1") << "x\n\n2A. 05-07 -";
    }
    void dailyReport()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(munchDailySpaceWeatherReportFromString(text), expected);
    }

    // The headings are renumbered in one pass; it must give what the steps give one by one.
    void dailyReportHeadingsAsSeparateSteps_data()
    {
        QTest::addColumn<QString>("text");
        // With headings on neighbouring lines, one match begins right where the heading before it
        // ended. A single pass must not skip that line feed.
        QTest::newRow("every heading, twice, close together")
            << "x\nIA.\nIIA.\nIIIA.\nIVA.\nIB.\nVIII.\nVII.\nVI.\nV.\nIV.\nIII.\nII.\nI.\nIIID.\nIVD.\n\nI.\nIA.";
        // Only the second line with text, "I.", is a heading here. The others lack the full stop,
        // start with another character or carry a numeral that isn't in the list.
        QTest::newRow("near misses") << "\nI\nI.\n.I.\nIIII.\nIVE.\nIX.\nVV.\nV\nIA\n";
        const QStringList names = fixtureNames();
        // This is a lower bound, so adding a bulletin needs no change here, but removing one means
        // lowering kFixtureCount. A failure prints the folder that was searched.
        QVERIFY2(names.size() >= kFixtureCount, qPrintable(fixturesFolder()));
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << *readBulletinFile(fixturesFolder() + QLatin1Char('/') + name);
    }
    void dailyReportHeadingsAsSeparateSteps()
    {
        QFETCH(QString, text);
        // The order of the steps doesn't affect the result: each target starts with a line feed
        // and ends with a full stop, so none is contained in another, and no replacement forms a
        // new target.
        static const char *const steps[][2] = {
            {"\nIA.", "\n\n1A."},   {"\nIB.", "\n\n1B."},   {"\nIC.", "\n\n1C."},   {"\nID.", "\n\n1D."},
            {"\nIIA.", "\n\n2A."},  {"\nIIB.", "\n\n2B."},  {"\nIIC.", "\n\n2C."},  {"\nIID.", "\n\n2D."},
            {"\nIIIA.", "\n\n3A."}, {"\nIIIB.", "\n\n3B."}, {"\nIIIC.", "\n\n3C."}, {"\nIIID.", "\n\n3D."},
            {"\nIVA.", "\n\n4A."},  {"\nIVB.", "\n\n4B."},  {"\nIVC.", "\n\n4C."},  {"\nIVD.", "\n\n4D."},
            {"\nVIII.", "\n\n8."},  {"\nVII.", "\n\n7."},   {"\nVI.", "\n\n6."},    {"\nV.", "\n\n5."},
            {"\nIV.", "\n\n4."},    {"\nIII.", "\n\n3."},   {"\nII.", "\n\n2."},    {"\nI.", "\n\n1."},
        };
        QString stepByStep = text;
        for (const auto &step : steps)
            stepByStep = ::replaceAllLiteral(stepByStep, QString::fromLatin1(step[0]), QString::fromLatin1(step[1]));
        // The daily report must equal the renumbered text put through the plain steps, so this
        // also fixes the order of the two stages.
        QCOMPARE(munchDailySpaceWeatherReportFromString(text), munchOtherReportsFromString(stepByStep));
    }

    void issueLineSeparatedFromTitle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The blank before "Issued:" is exchanged for a line feed, and the rest of the text stays
        // as it was.
        QTest::newRow("title and issue line") << "Weekly Issued: 2026 Nov 02\nText"
                                              << "Weekly\nIssued: 2026 Nov 02\nText";
        // The search stops at the first line feed, so the same word in the body is left alone.
        QTest::newRow("only the title's line") << "Weekly\nText Issued: later"
                                               << "Weekly\nText Issued: later";
        // The blank is the very first character, so a break there would only leave an empty title
        // line.
        QTest::newRow("no title before it") << " Issued: x"
                                            << " Issued: x";
        QTest::newRow("one line, no line feed") << "A Issued: x"
                                                << "A\nIssued: x";
    }
    void issueLineSeparatedFromTitle()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(separateIssueLineFromTitle(text), expected);
    }

    // The rows share one input, "a\nIA. b\nc", on which the three reformattings give different
    // results, so the expected text shows which one was chosen.
    void chosenByFileName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("daily report") << "RSGA.txt"
                                      << "a\n\n1A. b\nc";
        QTest::newRow("highlights") << "WKHF.txt"
                                    << "a IA. b c";
        QTest::newRow("other") << "3-day-forecast.txt"
                               << "a\nIA. b\nc";
        // An unrecognised name is no error: it falls back to the plain steps, which leave this
        // input unchanged.
        QTest::newRow("case counts") << "rsga.txt"
                                     << "a\nIA. b\nc";
        QTest::newRow("whole name only") << "WKHF.txt.old"
                                         << "a\nIA. b\nc";
    }
    void chosenByFileName()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, expected);
        QCOMPARE(reformatBulletin(fileName, QStringLiteral("a\nIA. b\nc")), expected);
    }

    // The real bulletins against outputs that were checked by eye once.
    void fixtures_data()
    {
        const QStringList names = fixtureNames();
        QVERIFY2(names.size() >= kFixtureCount, qPrintable(fixturesFolder()));
        QTest::addColumn<QString>("fixture");
        // A row holds only the name. The bulletin is read in the test itself, so one that can't be
        // read fails under its own row.
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << name;
    }
    void fixtures()
    {
        // QtTest runs a test whose table came out empty once without data.
        if (!QTest::currentDataTag())
            QFAIL("no fixtures to compare");
        QFETCH(QString, fixture);
        const std::optional<QString> text = readBulletinFile(fixturesFolder() + QLatin1Char('/') + fixture);
        QVERIFY(text);
        // The checked output has the same file name as the fixture. It is compared as UTF-8 bytes,
        // so a difference in line ends or a final line feed also fails.
        const QByteArray expected = readBytes(QStringLiteral(CORVALET_TEST_DATA "/expected/") + fixture);
        QVERIFY2(!expected.isEmpty(), "no checked output for this fixture");
        QCOMPARE(reformatBulletin(storedFileName(fixture), *text).toUtf8(), expected);
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        const QString cafe = QString::fromUtf8("caf\xC3\xA9");
        QTest::newRow("ASCII") << QByteArray("IA. text\n") << "IA. text\n";
        QTest::newRow("valid UTF-8") << QByteArray("caf\xC3\xA9") << cafe;
        QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF"
                                                  "caf\xC3\xA9")
                                    << cafe;
        // The length is given because the bytes contain zeros, at which QByteArray would otherwise
        // stop: two bytes of mark and four characters of two bytes make 10.
        QTest::newRow("UTF-16 LE mark") << QByteArray("\xFF\xFE"
                                                      "c\0a\0f\0\xE9\0",
                                                      10)
                                        << cafe;
        QTest::newRow("UTF-16 BE mark") << QByteArray("\xFE\xFF"
                                                      "\0c\0a\0f\0\xE9",
                                                      10)
                                        << cafe;
        // This mark begins with the two bytes of the UTF-16 LE mark, so the longer one has to be
        // tried first. Otherwise the text would be read as UTF-16 with NUL characters in it.
        QTest::newRow("UTF-32 LE mark") << QByteArray("\xFF\xFE\0\0"
                                                      "c\0\0\0\xE9\0\0\0",
                                                      12)
                                        << QString::fromUtf8("c\xC3\xA9");
        QTest::newRow("UTF-32 BE mark") << QByteArray("\0\0\xFE\xFF"
                                                      "\0\0\0c\0\0\0\xE9",
                                                      12)
                                        << QString::fromUtf8("c\xC3\xA9");
        // A file with nothing after its mark is an empty bulletin, not a failed read.
        QTest::newRow("mark only") << QByteArray("\xEF\xBB\xBF") << "";
        // 0x96, a Windows dash, is ñ in Mac OS Roman.
        QTest::newRow("Mac OS Roman dash byte") << QByteArray("10\x96"
                                                              "12")
                                                << QString::fromUtf8("10\xC3\xB1"
                                                                     "12");
        QTest::newRow("Mac OS Roman high bytes")
            << QByteArray("\x80\xA5\xDB\xF0\xFF")
            << QString::fromUtf8("\xC3\x84\xE2\x80\xA2\xE2\x82\xAC\xEF\xA3\xBF\xCB\x87");
        // 0xC3 opens a two-byte sequence that never ends, so the bytes aren't valid UTF-8. The
        // whole text is then read as Mac OS Roman, where that byte is the square root sign.
        QTest::newRow("truncated UTF-8 at the end") << QByteArray("ab\xC3") << QString::fromUtf8("ab\xE2\x88\x9A");
        // The explicit lengths on both sides keep the NUL, which must come through as a character
        // and not end the text.
        QTest::newRow("NUL bytes in UTF-8") << QByteArray("a\0b\n", 4) << QStringView(u"a\0b\n", 4).toString();
        QTest::newRow("NUL bytes in Mac OS Roman")
            << QByteArray("a\0\x96", 3) << QStringView(u"a\0\u00F1", 3).toString();
    }
    void reading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QCOMPARE(bulletinTextFromBytes(bytes), expected);

        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("bulletin.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing writes out the buffered bytes. Without it, readBulletinFile() could open the
        // file while it is still empty.
        file.close();
        const std::optional<QString> read = readBulletinFile(file.fileName());
        QVERIFY(read);
        QCOMPARE(*read, expected);
    }

    // Follows one byte through both stages: 0x96 is decoded as ñ, which the reformatting then
    // turns into the hyphen of a date range.
    void macRomanDashBecomesHyphenInEveryReformatting()
    {
        const QString text = bulletinTextFromBytes(QByteArray("\nx 05\x96"
                                                              "07 Nov"));
        // Only the end is compared, because the leading line feed is not treated alike: the
        // highlights turn a single one into a blank.
        for (const QString &name : {QStringLiteral("RSGA.txt"), QStringLiteral("WKHF.txt"), QStringLiteral("a.txt")})
            QVERIFY2(reformatBulletin(name, text).endsWith(QLatin1String("x 05-07 Nov")), qPrintable(name));
    }

    void unreadableFiles()
    {
        QTemporaryDir folder;
        QString error;
        QVERIFY(!readBulletinFile(folder.filePath(QStringLiteral("missing.txt")), &error));
        QVERIFY(!error.isEmpty());
        // Cleared so that the next check can't pass on the message left by the missing file.
        error.clear();
        // A folder stands for a path that exists but can't be read as a file. It must give no text
        // and a message, not an empty bulletin.
        QVERIFY(!readBulletinFile(folder.path(), &error));
        QVERIFY(!error.isEmpty());
    }
};

// Sets up an application object without a GUI, so the tests run without a display. The moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestReformatting)
#include "test_reformatting.moc"
