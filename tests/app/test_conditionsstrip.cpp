// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appcontroller.h"
#include "app/preferencespanel.h"
#include "conditions/conditionsplot.h"
#include "conditions/conditionsview.h"
#include "feeds/auroraheader.h"
#include "feeds/conditionsstrip.h"
#include "feeds/feedset.h"
#include "feeds/panelicon.h"
#include "groups/groupview.h"
#include "nodes/node.h"
#include "platform/clock.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "runtime/preferencestore.h"
#include "support/activitylog.h"
#include "support/quietdayfeeds.h"
#include "support/testenvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

// Most tests fix the clock here, one to six minutes after the readings they check, so an age in an
// expected text can be worked out by hand: a reading of 15:29 is "2 min" old at 15:31.
const QDateTime kAfternoon(QDate(2026, 11, 3), QTime(15, 31), Qt::UTC);

// Looks one level deep, through the items of each menu on the bar; an item in a submenu is not
// found. The ampersand marking the shortcut letter is taken out of a copy of the text, so callers
// give the plain words and the action keeps its own text. Null when nothing matches.
QAction *menuItem(QMenuBar *bar, const QString &text)
{
    for (QAction *menu : bar->actions()) {
        if (!menu->menu())
            continue;
        for (QAction *item : menu->menu()->actions()) {
            if (item->text().remove(QLatin1Char('&')) == text)
                return item;
        }
    }
    return nullptr;
}

// The tooltip on show, if any.
QLabel *shownToolTip()
{
    // Qt shows a tooltip in a top-level label of its own, known by this object name. The label can
    // outlive its showing, so being visible counts too, not just being there.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("qtooltip_label") && widget->isVisible())
            return qobject_cast<QLabel *>(widget);
    }
    return nullptr;
}

// The contrast ratio of two colours, as the web's accessibility guidelines
// define it: from 1 (the same) to 21 (black on white).
double contrast(const QColor &a, const QColor &b)
{
    // Each channel, 0 to 1, is first turned from its stored sRGB value into linear light, and then
    // weighted, green counting most and blue least. The weights add up to 1, so white has
    // luminance 1 and black 0.
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    // The lighter colour goes on top whichever argument it was, so the order of the two does not
    // matter. White on black gives (1 + 0.05) / (0 + 0.05) = 21; the added 0.05 also keeps black
    // from dividing by zero.
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// The conditions strip in the window: what it shows from the stored copies,
// its menu item and setting, and where a click leads.
class TestConditionsStrip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before every test function and again before every data row, so a setting
    // or a feed file changed by one row is not there for the next.
    void init()
    {
        // The home comes first, as the data folder and the settings file used below are both asked
        // of it.
        _home = std::make_unique<TemporaryHome>();
        _resources = std::make_unique<QTemporaryDir>();
        for (const char *name : {"DataNow.plist", "DataGraphs.plist"})
            QVERIFY(QFile::copy(ResourceFolder().path(QLatin1String(name)), _resources->filePath(QLatin1String(name))));
        // QFile::copy neither makes folders nor replaces a file, so the data folder has to exist,
        // and be empty of these names, before the loop.
        QVERIFY(QDir().mkpath(_home->dataFolder()));
        // The key is the name under which the program stores a feed, the value the fixture's name,
        // so one fixture can stand under whatever name the program looks for.
        for (auto it = kQuietDay.cbegin(); it != kQuietDay.cend(); ++it) {
            // No aurora grid: the tests that need one write their own.
            if (it.key() == QLatin1String("ovation_aurora_latest.json"))
                continue;
            QVERIFY(QFile::copy(QStringLiteral(CORVALET_FIXTURES "/swpc/") + it.value(),
                                _home->dataFolder() + "/" + it.key()));
        }
        // Offline: nothing is fetched, the strip shows the stored copies.
        QDir().mkpath(QFileInfo(_home->configFile()).absolutePath());
        // The unnamed QSettings is destroyed at the end of this statement and writes its file
        // then, so the value is on disk before a test builds its controller.
        QSettings(_home->configFile(), QSettings::IniFormat).setValue("isOnline", "0");
    }
    // Runs after each test, a failed one included. The tests keep their controllers in local
    // variables, which are gone by now, so no window is still using the folders when they are
    // removed.
    void cleanup()
    {
        _resources.reset();
        _home.reset();
    }

    // Follows the readings from the files copied by init() to the labels in the window, with the
    // clock at 15:31 and the newest Kp and wind readings at 15:29.
    void showsTheStoredCopiesUnderTheToolbar()
    {
        TimeZoneScope zone("UTC");
        auto controller = started(kAfternoon);
        MainWindow *window = controller->mainWindow();
        ConditionsStrip *strip = window->conditionsStrip();
        QVERIFY(strip);
        auto *bar = window->findChild<QToolBar *>(QStringLiteral("conditionsBar"));
        QVERIFY(bar);
        QCOMPARE(window->toolBarArea(bar), Qt::TopToolBarArea);
        // The break before the bar starts a new row in the toolbar area, which puts the strip
        // below the toolbar and not beside it.
        QVERIFY(window->toolBarBreak(bar));
        QVERIFY(window->conditionsStripShown());

        // The labels are found by number: 0 is Kp, 1 the scales, 2 the wind, 3 Bz, 4 the X-rays
        // and 5 the flare. The aurora at the place has a name of its own, auroraHereItem.
        const auto *kp = strip->findChild<QLabel *>(QStringLiteral("conditionsItem0"));
        // Read once the window is up.
        QTRY_COMPARE(kp->text(), QStringLiteral("Kp 1.67 est. \u00b7 2 min"));
        // Checked without waiting, since the wait above has already seen the reading arrive.
        QVERIFY(kp->toolTip().contains(QStringLiteral("2026-11-03 15:29 UTC")));
        QCOMPARE(strip->findChild<QLabel *>(QStringLiteral("conditionsItem2"))->text(),
                 QStringLiteral("Wind 412 km/s \u00b7 2 min"));
        // No aurora grid was stored; the strip does not need one.
        QVERIFY(!controller->feeds()->conditions().aurora.has_value());
        // The OVATION item's missing copy is not an error.
        QVERIFY(controller->activityLog()->plainText().isEmpty());
    }

    // Too narrow for every value: those shown are whole and the first in the
    // order of importance (Kp, scales, aurora here, Bz, wind, X-rays, flare);
    // the rest wait behind a "+N" button whose menu lists them; wide again,
    // all shown and the button gone.
    void aNarrowStripShowsWholeValues()
    {
        TimeZoneScope zone("UTC");
        auto controller = started(kAfternoon);
        ConditionsStrip *strip = controller->mainWindow()->conditionsStrip();
        // Waits for the controller to read the stored copies; the conditions handed to the second
        // strip below would otherwise still be without readings.
        QTRY_VERIFY(strip->findChild<QLabel *>(QStringLiteral("conditionsItem0"))->text().startsWith("Kp 1.67"));
        // A strip outside the main window can be given any width without the window's layout
        // having a say. It shares the controller's clock, so ages are counted from the same time,
        // and being declared after the controller it is destroyed before it.
        ConditionsStrip alone(controller->services().clock());
        alone.showConditions(controller->feeds()->conditions());
        QList<QLabel *> byImportance;
        // The order of importance, not of the numbers: Bz (3) comes before the wind (2), and the
        // aurora at the place stands third.
        for (const char *name : {"conditionsItem0", "conditionsItem1", "auroraHereItem", "conditionsItem3",
                                 "conditionsItem2", "conditionsItem4", "conditionsItem5"})
            byImportance.append(alone.findChild<QLabel *>(QLatin1String(name)));
        auto *more = alone.findChild<QToolButton *>(QStringLiteral("moreConditionsButton"));
        QVERIFY(more);
        // The width has to leave room for Kp but not for all seven values; the two checks after
        // the strip is shown make sure of both, so a change of font that breaks this is noticed
        // here.
        alone.resize(330, alone.sizeHint().height());
        alone.show();
        QVERIFY(QTest::qWaitForWindowExposed(&alone));
        QVERIFY(byImportance[0]->isVisible());
        QVERIFY(!byImportance.constLast()->isVisible());
        // Counts the unbroken run of visible values from the most important on. With Kp and the
        // scales alone visible it stops at 2; the other five must then all be hidden, and the
        // button must read "+5". A gap in the run fails the check on the hidden ones.
        qsizetype shown = 0;
        while (shown < byImportance.size() && byImportance[shown]->isVisible()) {
            // A label narrower than its size hint would cut its text off, so visible alone is not
            // enough.
            QVERIFY2(byImportance[shown]->width() >= byImportance[shown]->sizeHint().width(),
                     qPrintable(byImportance[shown]->text()));
            ++shown;
        }
        const QList<QLabel *> hidden = byImportance.mid(shown);
        for (const QLabel *value : hidden)
            QVERIFY2(!value->isVisible(), qPrintable(value->text()));
        // The lists are compared with their order, so the strip has to report its hidden labels by
        // importance as well.
        QCOMPARE(alone.hiddenLabels(), hidden);
        QVERIFY(more->isVisible());
        QCOMPARE(more->text(), QStringLiteral("+%1").arg(hidden.size()));
        // Everything fits: the values and the button end before the Events button.
        const auto *events = alone.findChild<QToolButton *>(QStringLiteral("recentEventsButton"));
        QVERIFY(more->geometry().right() < events->geometry().left());
        // Its menu holds the hidden values, each leading where the value would.
        Q_EMIT more->menu()->aboutToShow();
        // The signal was emitted by hand to let the menu bring its entries up to date without
        // popping up, so they are read only after it.
        QStringList entries;
        for (const QAction *action : more->menu()->actions())
            entries.append(action->text());
        QStringList hiddenTexts;
        for (const QLabel *value : hidden)
            hiddenTexts.append(value->text());
        QCOMPARE(entries, hiddenTexts);
        QSignalSpy clicked(&alone, &ConditionsStrip::itemClicked);
        // The last entry stands for the least important value, the flare; choosing it has to send
        // the same signal as a click on its label, and once only.
        more->menu()->actions().constLast()->trigger();
        QCOMPARE(clicked.size(), 1);

        // Far wider than all seven values need. The new layout comes with the event loop, so the
        // first check waits for the last value to come back, and the others are then looked at
        // without waiting.
        alone.resize(2000, alone.height());
        QTRY_VERIFY(byImportance.constLast()->isVisible());
        for (QLabel *value : std::as_const(byImportance))
            QVERIFY2(value->isVisible(), qPrintable(value->text()));
        QVERIFY(!more->isVisible());
    }

    // In a window 760 px wide, Kp, the scales and the aurora at the place
    // always show, in each of the program's languages.
    void theFirstValuesShowAt760_data()
    {
        QTest::addColumn<QString>("language");
        // An empty language installs no translator, and the texts stay as they are in the source.
        QTest::newRow("English") << QString();
        QTest::newRow("German") << "de";
        QTest::newRow("French") << "fr";
    }
    void theFirstValuesShowAt760()
    {
        QFETCH(QString, language);
        TimeZoneScope zone("UTC");
        QTranslator translator;
        if (!language.isEmpty()) {
            // Loaded and installed before started() builds the window, so that texts set while the
            // widgets are made come out translated as well.
            QVERIFY(translator.load(QStringLiteral(":/i18n/corvalet_") + language));
            QCoreApplication::installTranslator(&translator);
        }
        // Runs on every way out, a failed check included, so the next row does not start in this
        // language. The controller is made later and therefore destroyed earlier, which leaves no
        // window to be told of the change. For English there is nothing to remove, and the call
        // does nothing.
        const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        QSettings settings(_home->configFile(), QSettings::IniFormat);
        settings.setValue("placeName", "Anchorage");
        settings.setValue("placeLatitude", "61.22");
        settings.setValue("placeLongitude", "-149.90");
        // This settings object lives until the end of the test, so the values have to be written
        // out here; the controller would otherwise start without the place, and the aurora item
        // would ask for one.
        settings.sync();
        auto controller = started(kAfternoon);
        MainWindow *window = controller->mainWindow();
        window->resize(760, 600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        ConditionsStrip *strip = window->conditionsStrip();
        // "Kp" is written alike in the three languages, so its beginning can be compared in every
        // row where the rest of the text could not.
        QTRY_VERIFY(strip->findChild<QLabel *>(QStringLiteral("conditionsItem0"))->text().startsWith("Kp"));
        for (const char *name : {"conditionsItem0", "conditionsItem1", "auroraHereItem"}) {
            const auto *value = strip->findChild<QLabel *>(QLatin1String(name));
            QVERIFY2(value->isVisible(), qPrintable(value->text()));
            // Whole once the strip has been laid out for the texts just set.
            QTRY_VERIFY2(value->width() >= value->sizeHint().width(), qPrintable(value->text()));
        }
    }

    // Puts two copies in place of those from init(): a storm reading and a page that is no JSON.
    // One item must take a storm colour and another be greyed, each by itself, in the same strip.
    void staleAndStormLook()
    {
        TimeZoneScope zone("UTC");
        QFile storm(_home->dataFolder() + "/planetary_k_index_1m.json");
        QVERIFY(storm.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The reading gives both a whole index, 6, and an estimate, 6.33; the strip is expected to
        // show the estimate. Its time, 15:28, makes it 3 minutes old at 15:31.
        storm.write(R"([{"time_tag":"2026-11-03T15:28:00","kp_index":6,"estimated_kp":6.33,"kp":"6P"}])");
        storm.close();
        QFile broken(_home->dataFolder() + "/rtsw_mag_1m.json");
        QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // An HTML page where JSON belongs, as a server may send in place of the data. The file
        // exists and can be opened, so this is a failure to read and not a missing copy, which
        // would leave the log empty.
        broken.write("<!DOCTYPE html><html></html>");
        broken.close();

        auto controller = started(kAfternoon);
        ConditionsStrip *strip = controller->mainWindow()->conditionsStrip();
        const auto *kp = strip->findChild<QLabel *>(QStringLiteral("conditionsItem0"));
        QTRY_COMPARE(kp->text(), QStringLiteral("Kp 6.33 est. \u00b7 3 min"));
        // Kp 6 up to 7 is a storm of level G2, so 6.33 has to be painted in the colour of level 2.
        QVERIFY2(kp->styleSheet().contains(ConditionsStrip::levelColour(2).name()), qPrintable(kp->styleSheet()));
        const auto *bz = strip->findChild<QLabel *>(QStringLiteral("conditionsItem3"));
        // A dash stands where the value would be; the reason is left to the tooltip.
        QCOMPARE(bz->text(), QStringLiteral("Bz \u2013"));
        QVERIFY(bz->toolTip().contains(
            QStringLiteral("Could not read \"Magnetic field, 1 minute\": an HTML page, not JSON")));
        // The grey is the palette's own colour for disabled text, so it is taken from the strip
        // and not written here as a number.
        QVERIFY(bz->styleSheet().contains(strip->palette().color(QPalette::Disabled, QPalette::WindowText).name()));
        // Said once in the activity log.
        QCOMPARE(controller->activityLog()->plainText().count(QStringLiteral("Could not read")), 1);
    }

    // A stale value's tooltip in the palette's tooltip colours, readable in
    // light and dark alike, and wrapped rather than one line off the screen.
    void toolTipsCanBeRead_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void toolTipsCanBeRead()
    {
        QFETCH(bool, dark);
        const QPalette before = QApplication::palette();
        // The light row keeps the palette the test program started with. The dark one is set
        // before the controller is made, so the window is built with it.
        if (dark) {
            QPalette night = before;
            night.setColor(QPalette::ToolTipBase, QColor(0x31, 0x36, 0x3b));
            night.setColor(QPalette::ToolTipText, QColor(0xfc, 0xfc, 0xfc));
            night.setColor(QPalette::Window, QColor(0x20, 0x23, 0x26));
            night.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
            QApplication::setPalette(night);
        }
        // The palette belongs to the whole application and would otherwise stay dark for the tests
        // that follow, also when a check here fails and returns early.
        const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
        // A broken copy gives the Bz item the longest kind of tooltip, with the reading error in
        // it, which is the one that needs wrapping.
        QFile broken(_home->dataFolder() + "/rtsw_mag_1m.json");
        QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("<!DOCTYPE html><html></html>");
        broken.close();
        auto controller = started(kAfternoon);
        MainWindow *window = controller->mainWindow();
        window->resize(1200, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *bz = window->conditionsStrip()->findChild<QLabel *>(QStringLiteral("conditionsItem3"));
        QTRY_VERIFY(bz->toolTip().contains(QStringLiteral("Could not read")));
        QVERIFY(bz->isVisible());

        // The event Qt would send after the mouse had rested on the label, sent directly, so the
        // test depends neither on the pointer nor on the delay. It carries the point both in the
        // label and on the screen.
        QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), bz->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(bz, &help);
        QLabel *tip = nullptr;
        // The pointer is assigned inside the condition, so the label found by the last try is the
        // one used below.
        QTRY_VERIFY((tip = shownToolTip()) != nullptr);
        const QImage image = tip->grab().toImage();
        // The background, and the colour farthest from it: the text.
        const QColor background = image.pixelColor(2, 2);
        // Starting from the background means that a tooltip without readable text ends with a
        // contrast of 1 and fails.
        QColor text = background;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The smoothed edges of the letters have shades between text and background, so
                // the pixel farthest in grey, lighter or darker, is the one with the text's full
                // colour. This works for light on dark as well as dark on light.
                if (qAbs(qGray(c.rgb()) - qGray(background.rgb())) > qAbs(qGray(text.rgb()) - qGray(background.rgb())))
                    text = c;
            }
        }
        // 4.5 is the least contrast the same guidelines ask for text of normal size.
        QVERIFY2(
            contrast(text, background) >= 4.5,
            qPrintable(
                QStringLiteral("%1 on %2: %3").arg(text.name(), background.name()).arg(contrast(text, background))));
        // Wrapped near sixty characters, on several lines.
        const int average = tip->fontMetrics().averageCharWidth();
        // Sixty-six average characters leave some room for the margins and for a long word: at 7
        // px a character the tooltip may be 462 px wide. The message gives the width in
        // characters.
        QVERIFY2(tip->width() <= 66 * average, qPrintable(QString::number(tip->width() / average)));
        // More than two line heights, so that a single line does not pass by its margins.
        QVERIFY(tip->height() > 2 * tip->fontMetrics().height());
        // Otherwise the next row could find this tooltip still on show and measure the wrong one.
        QToolTip::hideText();
    }

    // The chance of an aurora at the stored place, in the strip and over the
    // Aurora view, from a grid of the afternoon with a band over 58-64 N.
    void auroraHere_data()
    {
        // The place is given as text, the form in which the settings file holds it. The expected
        // line is a pattern: the chance is exact, while the time of dusk or dawn is held to one of
        // two hours, so a minute's difference in the calculation does not fail the test.
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");
        QTest::addColumn<QString>("expected");
        // 06:31 in Anchorage (15:31 UTC), before dawn, under the band.
        QTest::newRow("dark") << "61.22"
                              << "-149.90"
                              << "^Aurora here: 35% \u00b7 dark until 1[56]:\\d\\d$";
        // Paris in the afternoon: daylight, and the band too far north anyway.
        QTest::newRow("daylight") << "48.85"
                                  << "2.35"
                                  << "^Aurora here: 0% \u00b7 dark from 1[78]:\\d\\d$";
    }
    void auroraHere()
    {
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        QFETCH(QString, expected);
        TimeZoneScope zone("UTC");
        // The grid is written before the controller starts and reads it. Observed at 15:25, it is
        // 6 minutes old at 15:31, which the header's detail line has to say.
        writeAuroraBand(QStringLiteral("2026-11-03T15:25:00Z"));
        {
            // The block ends the settings object, and so writes the place to the file, before the
            // controller is made.
            QSettings stored(_home->configFile(), QSettings::IniFormat);
            stored.setValue("placeLatitude", latitude);
            stored.setValue("placeLongitude", longitude);
        }
        auto controller = started(kAfternoon);
        MainWindow *window = controller->mainWindow();
        const auto *item = window->conditionsStrip()->findChild<QLabel *>(QStringLiteral("auroraHereItem"));
        QVERIFY(item);
        const QRegularExpression pattern(expected);
        // The strip gives the night's verdict; the chance now is in its tooltip.
        QTRY_VERIFY2(pattern.match(item->toolTip().section(QLatin1Char('\n'), 1, 1)).hasMatch(),
                     qPrintable(item->toolTip()));
        QVERIFY2(item->text().startsWith(QStringLiteral("Aurora tonight: ")), qPrintable(item->text()));
        const QStringList tip = item->toolTip().split(QLatin1Char('\n'));
        QVERIFY2(tip.size() > 2 && tip[0].startsWith(QStringLiteral("Tonight: aurora ")), qPrintable(item->toolTip()));
        QVERIFY2(pattern.match(tip[1]).hasMatch(), qPrintable(tip[1]));
        QVERIFY(item->toolTip().contains(QStringLiteral("OVATION forecast")));
        // The same over the Aurora view, with where it comes from beside it.
        AuroraHeader *header = window->auroraHeader();
        QVERIFY(header);
        GroupView *auroraView = controller->groupView(MainWindow::AuroraView);
        QCOMPARE(header->parentWidget(), auroraView);
        const auto *headline = header->findChild<QLabel *>(QStringLiteral("auroraHereLabel"));
        // Compared with the strip's own lines and not with a fixed text, so the two places cannot
        // come to say different things.
        QCOMPARE(headline->text(), tip[1]);
        QCOMPARE(header->findChild<QLabel *>(QStringLiteral("auroraTonightLabel"))->text(), tip[0]);
        QVERIFY(header->findChild<QLabel *>(QStringLiteral("auroraHereDetail"))->text().contains("6 min old"));
        // isHidden() tells whether the button itself was hidden. The window has not been shown
        // yet, so isVisible() would be false for every widget in it and prove nothing.
        QVERIFY(header->findChild<QPushButton *>(QStringLiteral("auroraSetPlaceButton"))->isHidden());
        // The strip's other items are as they were.
        QCOMPARE(window->conditionsStrip()->items().size(), 6);
        // A click opens the Aurora view, header on top.
        QTest::mouseClick(const_cast<QLabel *>(item), Qt::LeftButton);
        QCOMPARE(window->selectedGroupView(), auroraView);
        auroraView->ensureWidgets();
        QCOMPARE(auroraView->layout()->itemAt(0)->widget(), header);
        // In a tall window its lines stay together; the list takes the height.
        window->resize(1600, 1100);
        // Only a window on show is laid out in full. With height to spare, the header has to stay
        // at its size hint, which it would not if it shared the spare height with the list.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_COMPARE(header->height(), header->sizeHint().height());
    }

    // With no place stored, the strip's item and the header's button must each lead to the
    // preferences, where one can be set.
    void auroraHereWithoutAPlace()
    {
        writeAuroraBand(QStringLiteral("2026-11-03T15:25:00Z"));
        auto controller = started(kAfternoon);
        MainWindow *window = controller->mainWindow();
        auto *item = window->conditionsStrip()->findChild<QLabel *>(QStringLiteral("auroraHereItem"));
        QCOMPARE(item->text(), QStringLiteral("Aurora here: set a place"));
        window->show();
        controller->groupView(MainWindow::AuroraView)->ensureWidgets();
        auto *button = window->auroraHeader()->findChild<QPushButton *>(QStringLiteral("auroraSetPlaceButton"));
        QVERIFY(!button->isHidden());
        QTest::mouseClick(item, Qt::LeftButton);
        QTRY_VERIFY(window->preferencesPanel()->isVisible());
        // The panel is closed between the two clicks; left open, it would make the second check
        // pass without the button having done anything.
        window->preferencesPanel()->close();
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(window->preferencesPanel()->isVisible());
    }

    // The X-ray value's tooltip ends with HF radio at the place, unless the
    // radio conditions are hidden or the reading is stale. On 2026-06-21 at 12:00 UTC the Sun stands
    // nearly overhead at 23.4 N 0.3 E and far below the horizon at 23.4 S 180 E.
    void xrayToolTipTellsTheRadioHere_data()
    {
        QTest::addColumn<bool>("hasPlace");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<bool>("radioShown");
        QTest::addColumn<int>("ageMinutes");
        QTest::addColumn<QString>("line");
        // The Sun stands overhead near 23.4 N at the June solstice, and near longitude 0 at 12:00
        // UTC, so this place gets the flare's full effect. An M5.0 flare, 5e-5 W/m², is where
        // level R2 begins.
        QTest::newRow("under the Sun") << true << 23.4 << 0.3 << true << 1 << "HF: absorption up to 22 MHz here (R2)";
        QTest::newRow("night side") << true << -23.4 << 180.0 << true << 1 << "HF: night side, no flare absorption";
        // The coordinates are only fillers here: without hasPlace they are never handed to the
        // strip, so 0, 0 is not taken for a place in the Gulf of Guinea.
        QTest::newRow("no place") << false << 0.0 << 0.0 << true << 1 << "";
        QTest::newRow("hidden") << true << 23.4 << 0.3 << false << 1 << "";
        // Greyed: the reading says nothing of the bands now.
        QTest::newRow("an hour old") << true << 23.4 << 0.3 << true << 60 << "";
    }
    void xrayToolTipTellsTheRadioHere()
    {
        QFETCH(bool, hasPlace);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(bool, radioShown);
        QFETCH(int, ageMinutes);
        QFETCH(QString, line);
        const QDateTime noon(QDate(2026, 6, 21), QTime(12, 0), Qt::UTC);
        Clock clock;
        // The readings stay at noon and the clock is moved instead: an age of 1 makes it 12:01, an
        // age of 60 makes it 13:00 with the same reading an hour old.
        clock.setNow(noon.addSecs(60 * ageMinutes));
        ConditionsStrip strip(clock);
        Feeds::Conditions conditions;
        conditions.xray = Feeds::XRay{noon, 5e-5, QStringLiteral("M5.0")};
        conditions.scales = Feeds::Scales{noon, 0, 0, 2, {}};
        strip.showConditions(conditions);
        // The switch and the place are set after the conditions, so the tooltip has to take them
        // in although the reading came first.
        strip.setRadioShown(radioShown);
        if (hasPlace)
            strip.setPlace(Sky::GeoPoint{latitude, longitude});
        // The begin and the end come from separate calls, which is valid only as long as items()
        // hands out the same list each time and not a fresh copy.
        const auto xray = std::find_if(strip.items().cbegin(), strip.items().cend(),
                                       [](const Feeds::ConditionItem &item) { return item.key == "xray"; });
        QVERIFY(xray != strip.items().cend());
        const QStringList tip = xray->tooltip.split(QLatin1Char('\n'));
        // An empty expected line means that nothing about HF may stand anywhere in the tooltip,
        // not just at its end.
        if (line.isEmpty()) {
            QVERIFY2(!xray->tooltip.contains(QStringLiteral("HF:")), qPrintable(xray->tooltip));
        } else {
            QCOMPARE(tip.constLast(), line);
            // After what the tooltip said before.
            QVERIFY2(tip.size() > 1 && tip[tip.size() - 2].contains(QStringLiteral("W/m")), qPrintable(xray->tooltip));
        }
        const auto *label = strip.findChild<QLabel *>(QStringLiteral("conditionsItem4"));
        // What the item holds has to reach the label the user points at, not just the list of
        // items.
        QCOMPARE(label->toolTip(), xray->tooltip);
    }

    // The window follows "showRadioConditions", which the General page's box writes.
    void radioLineFollowsTheSetting()
    {
        TimeZoneScope zone("UTC");
        {
            // Paris in the afternoon: the quiet day's B3.7 blacks out nothing.
            QSettings stored(_home->configFile(), QSettings::IniFormat);
            // The place is needed for this test to say anything: without one the tooltip has no
            // line on radio, whatever the setting.
            stored.setValue("placeLatitude", "48.85");
            stored.setValue("placeLongitude", "2.35");
        }
        auto controller = started(kAfternoon);
        MainWindow *window = controller->mainWindow();
        const auto *label = window->conditionsStrip()->findChild<QLabel *>(QStringLiteral("conditionsItem4"));
        QTRY_VERIFY(label->text().startsWith(QStringLiteral("X-ray B3.7")));
        QVERIFY2(label->toolTip().endsWith(QStringLiteral("\nHF: no flare absorption here")),
                 qPrintable(label->toolTip()));
        auto *box = window->preferencesPanel()->findChild<QCheckBox *>(QStringLiteral("showRadioButton"));
        QVERIFY(box);
        QVERIFY(box->isChecked());
        QCOMPARE(box->text(), QStringLiteral("Sho&w radio conditions"));
        // The change goes from the box to the setting and from there to the strip. The checks that
        // follow do not wait, so all of it has to happen within this call.
        box->setChecked(false);
        // Here the name controller stands for a Started: the dot reaches the services beside the
        // controller, the arrow the controller itself.
        QCOMPARE(controller.services->services().settings().stringForKey(QStringLiteral("showRadioConditions")),
                 QStringLiteral("0"));
        QVERIFY2(!label->toolTip().contains(QStringLiteral("HF:")), qPrintable(label->toolTip()));
        // Stored by someone else: the box and the strip follow.
        controller.services->services().settings().setString(QStringLiteral("showRadioConditions"),
                                                             QStringLiteral("1"));
        // The other direction: the setting is changed past the box, so both the box and the strip
        // have to be listening to the store.
        QVERIFY(box->isChecked());
        QVERIFY(label->toolTip().endsWith(QStringLiteral("\nHF: no flare absorption here")));
    }

    // Two runs of the program on one home. The first hides the strip by the menu and shuts down;
    // the second must start with it hidden and the menu item unchecked.
    void menuItemShowsHidesAndRemembers()
    {
        {
            auto controller = started();
            QAction *item = menuItem(controller->mainWindow()->menuBar(), QStringLiteral("Conditions Strip"));
            QVERIFY(item);
            QVERIFY(item->isCheckable() && item->isChecked());
            item->trigger();
            QVERIFY(!item->isChecked());
            QVERIFY(!controller->mainWindow()->conditionsStripShown());
            // Shut down and then destroyed at the end of the block, so that the file is read, and
            // the second controller started, with the first one out of the way.
            controller->shutDown();
        }
        QCOMPARE(QSettings(_home->configFile(), QSettings::IniFormat).value("showConditionsStrip").toString(),
                 QStringLiteral("0"));
        auto again = started();
        QVERIFY(!again->mainWindow()->conditionsStripShown());
        QVERIFY(!menuItem(again->mainWindow()->menuBar(), QStringLiteral("Conditions Strip"))->isChecked());
    }

    // A click on a measurement's value opens the Conditions view at its plot.
    void aClickShowsThePlot_data()
    {
        QTest::addColumn<QString>("label");
        // The plot travels as an int, which a data column takes without the enum being made known
        // to Qt, and is turned back where it is compared.
        QTest::addColumn<int>("plot");
        QTest::newRow("Kp") << "conditionsItem0" << int(Measurements::Plot::Kp);
        // The scales have no plot of their own and lead to Kp, as the flare leads to the X-rays.
        // The X-ray value has no row, since the test clicks it first in each of them.
        QTest::newRow("scales") << "conditionsItem1" << int(Measurements::Plot::Kp);
        QTest::newRow("wind") << "conditionsItem2" << int(Measurements::Plot::SolarWind);
        QTest::newRow("bz") << "conditionsItem3" << int(Measurements::Plot::MagneticField);
        QTest::newRow("flare") << "conditionsItem5" << int(Measurements::Plot::XRays);
    }
    void aClickShowsThePlot()
    {
        QFETCH(QString, label);
        QFETCH(int, plot);
        auto controller = started();
        MainWindow *window = controller->mainWindow();
        // Starting from the Sun view shows that it is the clicks that open the Conditions view,
        // and not the view the program happened to start with.
        QCOMPARE(window->selectedGroupView(), controller->groupView(MainWindow::SunView));
        // Another plot shown first: the click moves the mark to its own.
        QTest::mouseClick(window->conditionsStrip()->findChild<QLabel *>(QStringLiteral("conditionsItem4")),
                          Qt::LeftButton);
        QTest::mouseClick(window->conditionsStrip()->findChild<QLabel *>(label), Qt::LeftButton);
        QCOMPARE(controller->preferences().lastView(), int(MainWindow::ConditionsViewIndex));
        // Asked before it is used, since the view is made only when needed and the pointer can be
        // null until then.
        QVERIFY(window->madeConditionsView());
        QCOMPARE(window->madeConditionsView()->plot()->highlightedPlot(), std::optional(Measurements::Plot(plot)));
    }

    // Goes from the icon's text and menu to what the preference changes, and ends with the setting
    // on disk. The order matters: the icon has to be off first, for closing the window to get its
    // new meaning from the box.
    void panelIcon()
    {
        TimeZoneScope zone("UTC");
        {
            auto controller = started(kAfternoon);
            MainWindow *window = controller->mainWindow();
            PanelIcon *icon = window->panelIcon();
            QVERIFY(icon);
            // Off by default.
            QVERIFY(!window->panelIconShown());
            // The icon has room for one decimal, so the strip's Kp of 1.67 becomes 1.7.
            QTRY_COMPARE(icon->iconText(), QStringLiteral("1.7"));
            // The strip's summary sets its values apart with three spaces; the tooltip has the
            // same text with a line for each value.
            QCOMPARE(icon->toolTip(), window->conditionsStrip()->summaryText().replace(QStringLiteral("   "), "\n"));

            QStringList entries;
            for (QAction *action : icon->menu()->actions()) {
                if (!action->isSeparator())
                    entries.append(action->text());
            }
            QCOMPARE(entries, (QStringList{"Show Corvalet", "Update All", "Quit"}));
            QSignalSpy updateAll(window, &MainWindow::updateAllRequested);
            // The index counts separators too, unlike the list of entries above, so it holds only
            // while none stands before "Update All".
            icon->menu()->actions()[1]->trigger();
            QCOMPARE(updateAll.size(), 1);

            // The preference turns it on; closing the window then keeps the program.
            const QList<QCheckBox *> boxes = window->preferencesPanel()->findChildren<QCheckBox *>();
            // Found by what the user reads, without the shortcut's ampersand, so a new wording of
            // the box has to be followed here.
            const auto panelBox = std::find_if(boxes.cbegin(), boxes.cend(), [](const QCheckBox *b) {
                return b->text().remove('&') == QLatin1String("Show in the panel");
            });
            QVERIFY(panelBox != boxes.cend());
            QVERIFY(!(*panelBox)->isChecked());
            (*panelBox)->setChecked(true);
            QVERIFY(window->panelIconShown());
            window->show();
            // close() returns false when the window refuses the close event. With the icon on, the
            // window is hidden and not closed, and the icon's first entry brings it back.
            QVERIFY(!window->close());
            QVERIFY(window->isHidden());
            icon->menu()->actions()[0]->trigger();
            QVERIFY(window->isVisible());
            controller->shutDown();
        }
        QCOMPARE(QSettings(_home->configFile(), QSettings::IniFormat).value("showInPanel").toString(),
                 QStringLiteral("1"));
    }

    void panelIconDrawsTheLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("stale");
        QTest::addColumn<QColor>("background");
        QTest::newRow("G2") << 2 << false << ConditionsStrip::levelColour(2);
        QTest::newRow("G5") << 5 << false << ConditionsStrip::levelColour(5);
        // Age wins over level: a storm of level 3 that is out of date gets the plain grey and not
        // the storm's colour.
        QTest::newRow("stale storm is grey") << 3 << true << QColor(0x80, 0x80, 0x80);
    }
    void panelIconDrawsTheLevel()
    {
        QFETCH(int, level);
        QFETCH(bool, stale);
        QFETCH(QColor, background);
        // The text is "6.3" in every row, so a G5 colour can come only from the level given. The
        // drawing is static and needs neither a window nor a panel to show it in.
        const QImage image = PanelIcon::drawIcon(QStringLiteral("6.3"), level, stale).pixmap(32, 32).toImage();
        // A corner inside the rounding, clear of the text.
        QCOMPARE(image.pixelColor(6, 3).rgb(), background.rgb());
    }

private:
    // An aurora grid observed at `observed` with 35% over 58-64 N all round.
    void writeAuroraBand(const QString &observed) const
    {
        QStringList points;
        // Seven latitudes, 58 to 64 with both ends, at each of 360 longitudes: 2520 points of
        // [longitude, latitude, chance]. Longitudes run from 0 to 359, so Anchorage at -149.90 is
        // at 210.10, between two columns that both hold 35; the chance there is 35 whichever
        // neighbours are used.
        for (int longitude = 0; longitude < 360; ++longitude) {
            for (int latitude = 58; latitude <= 64; ++latitude)
                points.append(QStringLiteral("[%1, %2, 35]").arg(longitude).arg(latitude));
        }
        QFile grid(_home->dataFolder() + "/ovation_aurora_latest.json");
        QVERIFY(grid.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The one time fills both fields. Both texts go in with a single arg() call, so nothing in
        // the list of points can be mistaken for a marker.
        grid.write(QStringLiteral(R"({"Observation Time": "%1", "Forecast Time": "%1", "coordinates": [%2]})")
                       .arg(observed, points.join(QStringLiteral(", ")))
                       .toUtf8());
    }

    // A controller of this test's resources with its services (which it goes
    // before), the clock fixed at `now` when one is given.
    struct Started
    {
        // Members are destroyed from the last to the first, so the controller has to stay below
        // the services it works with.
        std::unique_ptr<TestServices> services;
        std::unique_ptr<AppController> controller;
        // Lets a test write controller->mainWindow() as if it held the plain pointer.
        AppController *operator->() const { return controller.get(); }
    };
    Started started(const QDateTime &now = QDateTime()) const
    {
        Started run{std::make_unique<TestServices>(Settings::standardFilePath(), _resources->path()), nullptr};
        // The clock is set before the controller is made, so nothing the window shows can have
        // been worked out from another time. Without a valid time the clock is left as it came.
        if (now.isValid())
            run.services->clock().setNow(now);
        run.controller = AppController::create(run.services->services());
        // The stored state is loaded before the start, so the program begins with the settings and
        // the place the test has written.
        run->loadState();
        run->start();
        return run;
    }

    // Filled by init() and emptied by cleanup(), so neither holds anything between two tests.
    std::unique_ptr<TemporaryHome> _home;
    std::unique_ptr<QTemporaryDir> _resources;
};

// Makes the main function with a QApplication, which the widgets need. The class with its Q_OBJECT
// is declared in a source file and not in a header, so the generated moc code has to be included
// after it.
QTEST_MAIN(TestConditionsStrip)
#include "test_conditionsstrip.moc"
