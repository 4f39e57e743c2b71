// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"
#include "app/preferencespanel.h"
#include "feeds/feedkeys.h"
#include "history/historykeys.h"
#include "history/picturehistory.h"
#include "nodes/nodekeys.h"
#include "notifications/notificationkeys.h"
#include "platform/resources.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "runtime/preferencedefaults.h"
#include "runtime/preferencekeys.h"
#include "runtime/preferencestore.h"
#include "support/activitylog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

// One reader of a setting: what it makes of the store, as text.
struct Reader
{
    // Used for the failure messages, where it tells which reader gave the wrong answer; readers of
    // different keys share the same name.
    const char *name;
    // Takes the settings as they stand and answers afresh. A test may call it twice on the same
    // settings, once to compare and once for the message, so it must leave the stored value alone.
    std::function<QString(Settings &)> read;
};

// Every setting that can be damaged, with the default it must read as and
// each part of the program that reads it.
struct KeyReaders
{
    // The key without its value type, which lets keys of different types stand in one list. The
    // tests take the stored name, the type and the range from here.
    SettingEntry entry;
    // Written by asText, so a bool default is "true" or "false" here. That can differ from the
    // text held in the entry, and it is this form that the readers' answers are compared with.
    QString defaultText;
    // The key itself always comes first; the parts of the program that use the setting follow it.
    std::vector<Reader> readers;
};

// The overloads of asText let keyReader and readersOf be written once for every value type. A key
// of a new type needs an overload of its own.
QString asText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString asText(qint64 value)
{
    return QString::number(value);
}

QString asText(int value)
{
    return QString::number(value);
}

QString asText(float value)
{
    // The default format keeps six significant digits and drops trailing zeros, so 6.0f becomes
    // "6", the same text that everyReaderReadsASoundValue makes from a double.
    return QString::number(static_cast<double>(value));
}

template <typename T> Reader keyReader(const SettingKey<T> &key)
{
    // The lambda holds its own copy of the key, since it runs long after this call has returned.
    return {"key", [key](Settings &settings) { return asText(key.read(settings)); }};
}

// Builds the entry for one setting. With no others given, the key's own reader is the single one
// tested.
template <typename T> KeyReaders readersOf(const SettingKey<T> &key, std::vector<Reader> others = {})
{
    std::vector<Reader> readers{keyReader(key)};
    readers.insert(readers.end(), others.begin(), others.end());
    return {key, asText(key.defaultValue()), readers};
}

// The desktop program's reader of the preferences.
Reader storeReader(std::function<QString(const PreferenceStore &)> answer)
{
    // Each read loads a new store, so the answer comes from what is stored now and not from a
    // value kept since an earlier read.
    return {"preference store", [answer](Settings &settings) {
                PreferenceStore store;
                store.load(settings);
                return answer(store);
            }};
}

// The subcommands' reader of the preferences.
Reader commandLineReader(std::function<QString(const FixedPreferences &)> answer)
{
    // Goes through PreferenceDefaults::load and not through PreferenceStore, so this second way of
    // loading is held to the same defaults.
    return {"command line", [answer](Settings &settings) {
                FixedPreferences preferences;
                PreferenceDefaults::load(settings, preferences);
                return answer(preferences);
            }};
}

// The preferences panel as it shows the store loaded from the settings.
Reader panelReader(std::function<QString(PreferencesPanel &)> answer)
{
    // The three show calls fill the check boxes, the timeout and the history limits before the
    // answer is taken. A field filled by another call would need that call added here. The store
    // is declared before the panel because the panel is built on it and must go first.
    return {"preferences panel", [answer](Settings &settings) {
                PreferenceStore store;
                store.load(settings);
                PreferencesPanel panel(store, settings, ResourceFolder(), nullptr);
                panel.showCheckBoxes();
                panel.showTimeout();
                panel.showHistoryLimits();
                return answer(panel);
            }};
}

// The main window, made on the stored settings as the program makes it.
Reader windowReader(std::function<QString(MainWindow &)> answer)
{
    return {"main window", [answer](Settings &settings) {
                // The window gets a second Settings object on the same file, so whatever the first
                // one holds must be written out before that file is opened. On failure the
                // returned text equals no expected value, and the comparison fails.
                if (!settings.synchronize())
                    return QStringLiteral("settings not written");
                Services services(std::make_unique<Settings>(settings.filePath()), ResourceFolder());
                PreferenceStore store;
                store.load(services.settings());
                services.setPreferences(&store);
                ActivityLog log(services);
                MainWindow window(services, store, &log);
                window.initToolbar();
                // The answer is taken while the window is still alive, and kept as text until the
                // preferences have been detached.
                const QString answered = answer(window);
                // The store is declared after the services and so is destroyed before them.
                // Clearing the pointer keeps the services from holding the address of a store that
                // is gone.
                services.setPreferences(nullptr);
                return answered;
            }};
}

// The general page's boxes, in their order on the page.
enum Box { LogErrorsOnlyBox, BeepOnErrorsBox, MissingDataBox, HemisphereBox, ShowInPanelBox };

// Finds a box by its place among the page's check boxes, so the Box values must follow any box
// added, removed or moved on that page.
Reader panelBox(Box box)
{
    return panelReader([box](PreferencesPanel &panel) {
        const QList<QCheckBox *> boxes =
            panel.pages()->widget(PreferencesPanel::GeneralPage)->findChildren<QCheckBox *>();
        // value() gives null for a place past the end, which reads as "false". For a setting that
        // is off by default the damaged rows would let that pass, but the sound value test expects
        // "true" there and fails.
        return asText(boxes.value(box) && boxes.value(box)->isChecked());
    });
}

// The tests pass a position in this list from their data function to the test body, and each
// builds the list anew. The order must therefore be the same on every call.
std::vector<KeyReaders> everyReadKey()
{
    using namespace PreferenceKeys;
    // The history holds its budget in bytes, so its reader shifts right by 20 to compare in the
    // key's megabytes: 3145728 >> 20 is 3.
    std::vector<KeyReaders> keys = {
        readersOf(IsOnline, {storeReader([](const PreferenceStore &s) { return asText(s.isOnline()); }),
                             commandLineReader([](const FixedPreferences &p) { return asText(p.isOnline()); })}),
        readersOf(LogErrorsOnly,
                  {storeReader([](const PreferenceStore &s) { return asText(s.logErrorsOnly()); }),
                   commandLineReader([](const FixedPreferences &p) { return asText(p.logErrorsOnly()); }),
                   panelBox(LogErrorsOnlyBox)}),
        readersOf(BeepOnErrors, {storeReader([](const PreferenceStore &s) { return asText(s.beepOnErrors()); }),
                                 commandLineReader([](const FixedPreferences &p) { return asText(p.beepOnErrors()); }),
                                 panelBox(BeepOnErrorsBox)}),
        readersOf(DownloadMissingData,
                  {storeReader([](const PreferenceStore &s) { return asText(s.downloadMissingData()); }),
                   commandLineReader([](const FixedPreferences &p) { return asText(p.downloadMissingData()); }),
                   panelBox(MissingDataBox)}),
        readersOf(TimeoutSeconds,
                  {storeReader([](const PreferenceStore &s) { return asText(s.timeoutSeconds()); }),
                   commandLineReader([](const FixedPreferences &p) { return asText(p.timeoutSeconds()); }),
                   panelReader([](PreferencesPanel &panel) { return panel.timeoutValueField()->text(); })}),
        readersOf(SouthernHemisphere,
                  {storeReader([](const PreferenceStore &s) { return asText(s.southernHemisphere()); }),
                   panelBox(HemisphereBox)}),
        readersOf(LastView, {storeReader([](const PreferenceStore &s) { return asText(s.lastView()); })}),
        readersOf(FeedKeys::ShowConditionsStrip,
                  {windowReader([](MainWindow &w) { return asText(w.conditionsStripShown()); })}),
        readersOf(FeedKeys::ShowInPanel,
                  {panelBox(ShowInPanelBox), windowReader([](MainWindow &w) { return asText(w.panelIconShown()); })}),
        readersOf(HistoryKeys::copiesPerItem,
                  {{"history", [](Settings &s) { return asText(PictureHistory::Limits::stored(s).copiesPerItem); }},
                   panelReader([](PreferencesPanel &p) { return asText(p.historyCopiesField()->value()); })}),
        readersOf(HistoryKeys::budgetMegabytes,
                  {{"history", [](Settings &s) { return asText(PictureHistory::Limits::stored(s).budgetBytes >> 20); }},
                   panelReader([](PreferencesPanel &p) { return asText(p.historyBudgetField()->value()); })}),
        readersOf(NodeKeys::maximumDownloadMegabytes),
    };
    using namespace NotificationKeys;
    // These keys are checked through the key alone; no other reader is given for them.
    for (const KeyReaders &notification :
         {readersOf(Enabled), readersOf(Kp), readersOf(KpForecast), readersOf(RadiationLevel), readersOf(BzSouth),
          readersOf(BzMinutes), readersOf(WindSpeed), readersOf(NoaaScaled), readersOf(NoaaAll), readersOf(QuietHours),
          readersOf(AtLogin), readersOf(Aurora), readersOf(Eclipse)})
        keys.push_back(notification);
    return keys;
}

} // namespace

// A damaged stored value (a text where a number belongs, an empty line, a
// number out of the key's range) reads as the key's one default, through the
// key and through every part of the program that reads it.
class TestSettingReaders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every data row too, so a value stored for one row cannot reach the
    // next. The folder is made first because the settings file lies in it.
    void init()
    {
        _folder = std::make_unique<QTemporaryDir>();
        _settings = std::make_unique<Settings>(_folder->filePath(QStringLiteral("Corvalet.conf")));
    }

    void damagedReadsTheDefaultEverywhere_data()
    {
        // The position in everyReadKey() is passed and not the entry itself, because the readers
        // hold functions and are simply built again in the test.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("stored");
        const std::vector<KeyReaders> keys = everyReadKey();
        for (int at = 0; at < int(keys.size()); ++at) {
            const SettingEntry &entry = keys[size_t(at)].entry;
            // Adds one row named after the setting and the damage, so a failure names both.
            const auto row = [&](const char *damage, const QString &stored) {
                QTest::addRow("%s, %s", entry.name, damage) << at << stored;
            };
            // Every key in the list holds a bool or a number, so a word is damage for each of
            // them.
            row("text", QStringLiteral("plenty"));
            row("empty", QString());
            // An infinite limit means that no number lies beyond it, so there is no row for that
            // side. A range from 1 to 10 gives the rows "0" and "11".
            if (entry.range.minimum != -std::numeric_limits<double>::infinity())
                row("below", QString::number(entry.range.minimum - 1));
            if (entry.range.maximum != std::numeric_limits<double>::infinity())
                row("above", QString::number(entry.range.maximum + 1));
        }
    }

    void damagedReadsTheDefaultEverywhere()
    {
        QFETCH(int, key);
        QFETCH(QString, stored);
        const KeyReaders readers = everyReadKey()[size_t(key)];
        _settings->setString(QLatin1String(readers.entry.name), stored);
        // Makes sure the damaged value, the empty one included, is really stored. If it had been
        // dropped, reading the default would prove nothing about damage.
        QVERIFY(_settings->hasStoredValue(QLatin1String(readers.entry.name)));
        for (const Reader &reader : readers.readers)
            QVERIFY2(reader.read(*_settings) == readers.defaultText,
                     qPrintable(QStringLiteral("%1 reads %2, not the default %3")
                                    .arg(QLatin1String(reader.name), reader.read(*_settings), readers.defaultText)));
    }

    // What a reader makes of a sound value is that value, not its default:
    // the readers above are the ones that read the setting.
    void everyReaderReadsASoundValue_data()
    {
        QTest::addColumn<int>("key");
        const std::vector<KeyReaders> keys = everyReadKey();
        for (int at = 0; at < int(keys.size()); ++at)
            QTest::addRow("%s", keys[size_t(at)].entry.name) << at;
    }

    void everyReaderReadsASoundValue()
    {
        QFETCH(int, key);
        const KeyReaders readers = everyReadKey()[size_t(key)];
        const SettingEntry &entry = readers.entry;
        QString sound;
        QString expected;
        if (entry.type == SettingType::Bool) {
            // Takes the opposite of the default. A default of "false" stores "1" and expects
            // "true", so a reader that ignores the setting is caught.
            const bool on = readers.defaultText != QLatin1String("true");
            sound = on ? QStringLiteral("1") : QStringLiteral("0");
            expected = asText(on);
        } else {
            // Within the range and not the default.
            const double defaultNumber = QString::fromLatin1(entry.defaultText).toDouble();
            // One above the default, or one below where that would pass the maximum: a default of
            // 5 gives 6 with a maximum of 10, but 4 with a maximum of 5.
            const double number = defaultNumber + 1 <= entry.range.maximum ? defaultNumber + 1 : defaultNumber - 1;
            // Whole numbers of up to six digits keep their plain form here, just as the int and
            // float readers write them, so one text serves as stored value and as expected answer.
            sound = QString::number(number);
            expected = sound;
        }
        _settings->setString(QLatin1String(entry.name), sound);
        for (const Reader &reader : readers.readers)
            QVERIFY2(reader.read(*_settings) == expected,
                     qPrintable(QStringLiteral("%1 reads %2, not %3")
                                    .arg(QLatin1String(reader.name), reader.read(*_settings), expected)));
    }

    // Every change of what is stored is said once, under the stored name;
    // writing what is there already, or removing what is not, says nothing.
    void changesAreAnnounced()
    {
        // The spy has to exist before the first write, as it records nothing sent earlier.
        QSignalSpy changed(_settings.get(), &Settings::changed);
        NotificationKeys::Kp.write(*_settings, 6.0f);
        NotificationKeys::Kp.write(*_settings, 6.0f);
        // This key is one of a family: its stored name is made of a fixed start and the node's
        // name, here "autoUpdateNode" and "a.gif".
        NodeKeys::autoUpdate.write(*_settings, QStringLiteral("a.gif"), true);
        _settings->removeObjectForKey(QStringLiteral("notifyKp"));
        _settings->removeObjectForKey(QStringLiteral("notifyKp"));
        // Five calls, three signals: the first write of Kp, the write for the node and the first
        // removal. The repeated write and the repeated removal add none.
        QCOMPARE(changed.size(), 3);
        QCOMPARE(changed[0][0].toString(), QStringLiteral("notifyKp"));
        QCOMPARE(changed[1][0].toString(), QStringLiteral("autoUpdateNodea.gif"));
        QCOMPARE(changed[2][0].toString(), QStringLiteral("notifyKp"));
        QVERIFY(NodeKeys::autoUpdate.names(changed[1][0].toString()));
        // A listener uses names() to pick out its own key, so a key with a similar name must not
        // claim the signal.
        QVERIFY(!NodeKeys::autoUpdateRate.names(changed[1][0].toString()));
        QVERIFY(!NotificationKeys::KpForecast.names(changed[0][0].toString()));
    }

    // The panel shows a setting as stored, whoever stores it.
    void panelFollowsTheSettings()
    {
        PreferenceStore store;
        store.load(*_settings);
        PreferencesPanel panel(store, *_settings, ResourceFolder(), nullptr);
        const QList<QCheckBox *> boxes =
            panel.pages()->widget(PreferencesPanel::GeneralPage)->findChildren<QCheckBox *>();
        QCheckBox *showInPanel = boxes.value(ShowInPanelBox);
        // Ends the test if the page has fewer boxes than the Box values expect, before the pointer
        // is used.
        QVERIFY(showInPanel);
        QVERIFY(!showInPanel->isChecked());
        // Written straight to the settings, with no show call and no event loop in between, so the
        // panel has to update while the write is still running.
        FeedKeys::ShowInPanel.write(*_settings, true);
        QVERIFY(showInPanel->isChecked());
        HistoryKeys::copiesPerItem.write(*_settings, 7);
        QCOMPARE(panel.historyCopiesField()->value(), 7);

        // The other direction: the box is checked by now, so the click clears it and the panel has
        // to store false.
        showInPanel->click();
        QVERIFY(!FeedKeys::ShowInPanel.read(*_settings));
    }

private:
    // Declared before the settings and so destroyed after them, which keeps the folder in place
    // for as long as the settings use a file in it.
    std::unique_ptr<QTemporaryDir> _folder;
    std::unique_ptr<Settings> _settings;
};

// The readers build real widgets, so the main function must create a QApplication, as this macro
// does when the Widgets module is in use.
QTEST_MAIN(TestSettingReaders)
#include "test_settingreaders.moc"
