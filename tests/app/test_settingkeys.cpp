// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/aboutlinks.h"
#include "feeds/feedkeys.h"
#include "moon/moonkeys.h"
#include "notifications/notificationkeys.h"
#include "platform/preferences.h"
#include "runtime/preferencedefaults.h"
#include "runtime/preferencekeys.h"
#include "support/supportkeys.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

namespace {

// Joins the five tables into one list, so that a name used in two different tables is found as a
// duplicate too. A new table has to be added here, or its settings escape the checks.
std::vector<SettingEntry> everyEntry()
{
    std::vector<SettingEntry> entries(PreferenceKeys::kAll.begin(), PreferenceKeys::kAll.end());
    entries.insert(entries.end(), SupportKeys::kAll.begin(), SupportKeys::kAll.end());
    entries.insert(entries.end(), MoonKeys::kAll.begin(), MoonKeys::kAll.end());
    entries.insert(entries.end(), FeedKeys::kAll.begin(), FeedKeys::kAll.end());
    entries.insert(entries.end(), NotificationKeys::kAll.begin(), NotificationKeys::kAll.end());
    return entries;
}

} // namespace

// The tables of stored setting names: what each name is, its default, and the
// form it is written in.
class TestSettingKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again for each data row, so nothing stored
    // or registered in one reaches the next. The folder must be made first, because path() reads
    // it.
    void init()
    {
        _folder = std::make_unique<QTemporaryDir>();
        _settings = std::make_unique<Settings>(path());
    }

    void namesAreUniqueAndEveryDefaultReadsAsItsType()
    {
        QSet<QString> seen;
        for (const SettingEntry &entry : everyEntry()) {
            const QString name = QLatin1String(entry.name);
            QVERIFY2(!name.isEmpty(), "a setting without a name");
            // Two settings with one name would share a single stored value, each overwriting the
            // other.
            QVERIFY2(!seen.contains(name), qPrintable(name));
            seen.insert(name);
            // A null default means that the setting has none, so there is no text to convert. Its
            // name has been checked by then.
            if (!entry.defaultText)
                continue;
            const QVariant text = QString::fromLatin1(entry.defaultText);
            switch (entry.type) {
            case SettingType::Bool:
            // Booleans are stored as 1 and 0, so their defaults must read as integers; a text such
            // as "true" is not the stored form.
            case SettingType::Integer: QVERIFY2(SettingsConversion::toInteger(text).has_value(), entry.name); break;
            case SettingType::Float: QVERIFY2(SettingsConversion::toDouble(text).has_value(), entry.name); break;
            case SettingType::String: break;
            case SettingType::StringList:
            // Lists and raw data get here only if they carry a default text, and that fails the
            // test.
            case SettingType::Data: QFAIL(qPrintable(name + QStringLiteral(": only texts and numbers have defaults")));
            }
        }
        // Catches a setting added to or dropped from the tables by accident. The data rows below
        // are also 43, so a new setting needs a row there as well as a new count here.
        QCOMPARE(seen.size(), 43);
    }

    // The names and forms already in users' files.
    void storedNamesAndForms_data()
    {
        QTest::addColumn<QString>("keyName");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<QString>("registeredDefault");
        // The stored name doubles as the name of the row, so a failure tells which setting it is
        // about.
        const auto row = [](const SettingEntry &entry, const char *stored, const char *registered) {
            QTest::newRow(stored) << QString::fromLatin1(entry.name) << QString::fromLatin1(stored)
                                  << QString::fromLatin1(registered);
        };
        using namespace PreferenceKeys;
        // Names and defaults are written out by hand, not taken from the tables. Renaming a
        // setting in its table then fails here, where otherwise users would silently lose the
        // value they had stored.
        row(LastView, "lastView", "0");
        row(IsOnline, "isOnline", "1");
        row(LogErrorsOnly, "logErrorsOnly", "0");
        row(BeepOnErrors, "beepOnErrors", "0");
        row(DownloadMissingData, "downloadMissingData", "1");
        row(TimeoutSeconds, "timeoutSeconds", "60");
        row(SouthernHemisphere, "southernHemisphere", "0");
        // An empty text stands for a setting whose default reads as empty, whether or not one is
        // registered.
        row(PlaceName, "placeName", "");
        row(PlaceLatitude, "placeLatitude", "");
        row(PlaceLongitude, "placeLongitude", "");
        row(HomePageUrl, "homePageURL", "");
        row(MailtoUrl, "mailtoURL", "");
        row(DonationUrl, "donationURL", "");
        row(PlanetariumUrl, "planetariumURL", "https://stellarium.org/");
        row(SpaceNewsUrl, "spaceNewsURL", "https://www.spaceweather.com/");
        row(MainWindowFrame, "MainWindow", "");
        row(ToolbarArrangement, "toolbar", "");
        row(SupportKeys::ActivityLogFrame, "ActivityLogWindow", "");
        row(MoonKeys::ViewSize, "MoonViewSize", "");
        row(FeedKeys::ShowConditionsStrip, "showConditionsStrip", "1");
        row(FeedKeys::ShowInPanel, "showInPanel", "0");
        row(FeedKeys::FetchCloudForecast, "fetchCloudForecast", "0");
        row(FeedKeys::ShowRadioConditions, "showRadioConditions", "1");
        using namespace NotificationKeys;
        row(Enabled, "notifyEnabled", "1");
        row(Kp, "notifyKp", "5");
        row(KpForecast, "notifyKpForecast", "0");
        row(FlareClass, "notifyFlareClass", "M5");
        row(RadiationLevel, "notifyRadiationLevel", "1");
        row(BzSouth, "notifyBzSouth", "10");
        row(BzMinutes, "notifyBzMinutes", "15");
        row(WindSpeed, "notifyWindSpeed", "600");
        row(NoaaScaled, "notifyNoaaScaled", "1");
        row(NoaaAll, "notifyNoaaAll", "0");
        row(QuietHours, "notifyQuietHours", "0");
        // Times of day are kept as texts.
        row(QuietStart, "notifyQuietStart", "22:00");
        row(QuietEnd, "notifyQuietEnd", "07:00");
        row(AtLogin, "notifyAtLogin", "0");
        row(Aurora, "notifyAurora", "30");
        row(Eclipse, "notifyEclipse", "1");
        row(EclipseNotified, "notifiedEclipse", "");
        row(AuroraTonight, "notifyAuroraTonight", "likely");
        row(Radio, "notifyRadio", "0");
        row(RadioMHz, "notifyRadioMHz", "10");
    }

    void storedNamesAndForms()
    {
        QFETCH(QString, keyName);
        QFETCH(QString, storedName);
        QFETCH(QString, registeredDefault);
        QCOMPARE(keyName, storedName);
        // The support and moon tables are not registered: their two rows expect an empty text,
        // which is what an unknown name gives.
        _settings->registerDefaults(settingDefaults(PreferenceKeys::kAll));
        _settings->registerDefaults(settingDefaults(FeedKeys::kAll));
        _settings->registerDefaults(settingDefaults(NotificationKeys::kAll));
        QCOMPARE(_settings->stringForKey(storedName), registeredDefault);
        // A registered default must not count as a stored value, or the program could not tell a
        // user's choice from its own.
        QVERIFY(!_settings->hasStoredValue(storedName));
    }

    // Booleans go to the file as 1 and 0, numbers as numbers, lists and
    // frames as Settings writes them; each reads back through its own key.
    void typedKeysWriteTheStoredForms()
    {
        // One boolean is written as false and one as true, so that both stored forms, 0 and 1, are
        // seen in the file.
        PreferenceKeys::IsOnline.write(*_settings, false);
        PreferenceKeys::BeepOnErrors.write(*_settings, true);
        PreferenceKeys::LastView.write(*_settings, 7);
        // 30.5 has an exact binary form, so both the text "30.5" and the comparison after reading
        // back hold without rounding.
        PreferenceKeys::TimeoutSeconds.write(*_settings, 30.5f);
        PreferenceKeys::HomePageUrl.write(*_settings, QStringLiteral("https://corvalet.example/"));
        PreferenceKeys::ToolbarArrangement.write(*_settings, QStringList{"Sun", "Moon"});
        SupportKeys::ActivityLogFrame.write(*_settings, QByteArray("\x01\x02frame", 7));
        MoonKeys::ViewSize.write(*_settings, QStringLiteral("{512, 384}"));
        // Brings the values to disk before a second reader opens the file.
        QVERIFY(_settings->synchronize());

        // A plain QSettings shows the text as it stands in the file, without the conversions of
        // the typed keys, which could hide a wrong form.
        const QSettings file(path(), QSettings::IniFormat);
        QCOMPARE(file.value("isOnline").toString(), QStringLiteral("0"));
        QCOMPARE(file.value("beepOnErrors").toString(), QStringLiteral("1"));
        QCOMPARE(file.value("lastView").toString(), QStringLiteral("7"));
        QCOMPARE(file.value("timeoutSeconds").toString(), QStringLiteral("30.5"));
        QCOMPARE(file.value("homePageURL").toString(), QStringLiteral("https://corvalet.example/"));
        QCOMPARE(file.value("MoonViewSize").toString(), QStringLiteral("{512, 384}"));

        // Reading through the keys covers the way back. The list and the frame are checked here
        // alone, not in their file form.
        QVERIFY(!PreferenceKeys::IsOnline.read(*_settings));
        QVERIFY(PreferenceKeys::BeepOnErrors.read(*_settings));
        QCOMPARE(PreferenceKeys::LastView.read(*_settings), 7);
        QCOMPARE(PreferenceKeys::TimeoutSeconds.read(*_settings), 30.5f);
        QCOMPARE(PreferenceKeys::ToolbarArrangement.read(*_settings), QStringList({"Sun", "Moon"}));
        QCOMPARE(SupportKeys::ActivityLogFrame.read(*_settings), QByteArray("\x01\x02frame", 7));
    }

    // What the command line reads: the preferences table, with the same defaults.
    void commandLinePreferencesComeFromTheTable()
    {
        FixedPreferences preferences;
        // These three start out different from the table's defaults: offline against 1, no missing
        // data against 1, and a timeout of 1 against 60. The checks below can pass only if load
        // replaces them.
        preferences.online = false;
        preferences.missingData = false;
        preferences.timeout = 1.0f;
        // The test registers no defaults of its own, so the values have to come through load.
        PreferenceDefaults::load(*_settings, preferences);
        QVERIFY(preferences.isOnline());
        QVERIFY(!preferences.logErrorsOnly());
        QVERIFY(!preferences.beepOnErrors());
        QVERIFY(preferences.downloadMissingData());
        QCOMPARE(preferences.timeoutSeconds(), 60.0f);
        // This count has to change along with the defaults that the command line registers.
        QCOMPARE(PreferenceDefaults::registeredDefaults().size(), 10);
    }

    // The about box's rows are in the order of its links, each on its own setting.
    void aboutLinkRows()
    {
        const QStringList keys = {"homePageURL", "mailtoURL", "donationURL", "planetariumURL", "spaceNewsURL"};
        // The sizes are compared before the loop, since a failure returns here and so keeps the
        // index inside the table.
        QCOMPARE(int(AboutLinks::kRows.size()), int(AboutLinks::LinkCount));
        for (int link = 0; link < AboutLinks::LinkCount; ++link) {
            // A link's number serves as the index of its row, so a row out of place would give a
            // link another one's setting.
            QCOMPARE(AboutLinks::kRows[link].key.key(), keys[link]);
            // qstrlen gives 0 for a null pointer too, so a missing label fails just like an empty
            // one.
            QVERIFY(qstrlen(AboutLinks::kRows[link].label) > 0);
        }
    }

private:
    // Usable only once init() has made the folder; the path differs from one test function or data
    // row to the next.
    QString path() const { return _folder->filePath(QStringLiteral("Corvalet.conf")); }

    // Declared before the settings, so it is destroyed after them and the folder still exists
    // while they are closed at the end.
    std::unique_ptr<QTemporaryDir> _folder;
    std::unique_ptr<Settings> _settings;
};

// Settings and temporary folders need no windows, so the test runs without a display.
QTEST_GUILESS_MAIN(TestSettingKeys)
#include "test_settingkeys.moc"
