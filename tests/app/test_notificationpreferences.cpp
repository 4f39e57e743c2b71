// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifications/eventengine.h"
#include "notifications/notificationspage.h"
#include "runtime/autostartentry.h"
#include "runtime/preferencestore.h"
#include "support/testenvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <QSpinBox>
#include <QTimeEdit>
#include <QtTest>

#include <memory>

namespace {

// Sets a field of the page as the user would, from a text: "1"/"0" for a box,
// a number for a spin box, the item's stored text for a list, "HH:mm".
void setField(QWidget *field, const QString &value)
{
    // The kinds are tried in turn; a null pointer or another kind of widget matches none and
    // nothing is set. A list's items are looked up by their data: "3" becomes the number 3, while
    // "X1" gives 0 as a number and is looked up as text. A value the list lacks gives index -1 and
    // leaves it with no choice.
    if (auto *box = qobject_cast<QCheckBox *>(field))
        box->setChecked(value == QLatin1String("1"));
    else if (auto *spin = qobject_cast<QSpinBox *>(field))
        spin->setValue(value.toInt());
    else if (auto *list = qobject_cast<QComboBox *>(field))
        list->setCurrentIndex(list->findData(value.toInt() ? QVariant(value.toInt()) : QVariant(value)));
    else if (auto *time = qobject_cast<QTimeEdit *>(field))
        time->setTime(QTime::fromString(value, QStringLiteral("HH:mm")));
}

// What a field shows, in the same form.
QString fieldText(QWidget *field)
{
    // A tick reads as "1" or "0", the same form in which the setting is stored, so one text can
    // serve for setting, reading and the file.
    if (auto *box = qobject_cast<QCheckBox *>(field))
        return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // The value and not the text on show, so a field that shows a minus sign and a unit, such as
    // "−10 nT", reads as plain "10".
    if (auto *spin = qobject_cast<QSpinBox *>(field))
        return QString::number(spin->value());
    // The item's data and not its label: "M5" where the list shows "M5 (R2, moderate)".
    if (auto *list = qobject_cast<QComboBox *>(field))
        return list->currentData().toString();
    if (auto *time = qobject_cast<QTimeEdit *>(field))
        return time->time().toString(QStringLiteral("HH:mm"));
    // A null pointer or an unknown kind of widget ends here, with an empty text that no expected
    // value equals.
    return QString();
}

// What the engine's thresholds hold for a field of the page, in the page's form.
QString engineText(const Notifications::Thresholds &read, const QString &name)
{
    // Numbers go through QString::number, which writes a whole double without decimals: a Kp of
    // 5.0 becomes "5", as the spin box gives it. A threshold that was not whole would come out
    // differently from its field.
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    const QHash<QString, QString> texts{
        {"notificationsButton", flag(read.enabled)},
        {"kpField", QString::number(read.kp)},
        {"kpForecastButton", flag(read.kpForecast)},
        {"flareClassField", read.flareClass},
        {"radiationLevelField", QString::number(read.radiationLevel)},
        {"bzSouthField", QString::number(read.bzSouth)},
        {"bzMinutesField", QString::number(read.bzMinutes)},
        {"windSpeedField", QString::number(read.windSpeed)},
        {"noaaScaledButton", flag(read.noaaScaled)},
        {"noaaAllButton", flag(read.noaaAll)},
        {"quietHoursButton", flag(read.quietHours)},
        {"quietStartField", read.quietStart.toString(QStringLiteral("HH:mm"))},
        {"quietEndField", read.quietEnd.toString(QStringLiteral("HH:mm"))},
        {"auroraField", QString::number(read.auroraChance)},
        {"radioButton", flag(read.radio)},
        {"radioMHzField", QString::number(read.radioMHz)},
    };
    // A name not in the table gives a text no field can show, so a new field without an entry here
    // fails its comparison with a readable reason.
    return texts.value(name, QStringLiteral("(no threshold)"));
}

} // namespace

// The notifications' page of the preferences: each field writes its own
// setting at once, shows what is stored, and the defaults for what cannot be
// read; start at login writes the desktop's autostart entry.
class TestNotificationPreferences : public QObject
{
    Q_OBJECT

private:
    // Told of the place as the preferences panel tells it.
    std::unique_ptr<NotificationsPage> page()
    {
        // The page is told at its making whether there is a place, and afterwards by the
        // connection below; without the first it would not know of a place set earlier.
        auto shown = std::make_unique<NotificationsPage>(*_settings, _store.place().has_value());
        // The page is also the connection's context, so the connection ends with it and the lambda
        // never runs with a pointer to a page that is gone.
        connect(&_store, &PreferenceStore::placeChanged, shown.get(),
                [this, page = shown.get()] { page->setPlaceSet(_store.place().has_value()); });
        return shown;
    }

    static QWidget *field(NotificationsPage &page, const QString &name)
    {
        // The warning names the field, as a failed comparison or a crash on the null pointer would
        // not say which one was sought.
        auto *found = page.findChild<QWidget *>(name);
        if (!found)
            qWarning("no field %s", qPrintable(name));
        return found;
    }

    QString storedText(const QString &key)
    {
        // Pending changes are written out first, and the file is then opened by a second reader,
        // so the answer is what is on disk and not what the settings object remembers. A failed
        // write gives a text that no row expects.
        if (!_settings->synchronize())
            return QStringLiteral("(not written)");
        return QSettings(_settings->filePath(), QSettings::IniFormat).value(key).toString();
    }

private Q_SLOTS:
    // Runs before every test and data row. The home and the settings are made anew each time,
    // while the store stays for the whole run, so its place is set again here in case the last
    // test took it away.
    void init()
    {
        _home = std::make_unique<TemporaryHome>();
        // Opened on the file inside the new home, which is why the home has to be there first.
        _settings = std::make_unique<Settings>(_home->configFile());
        _store.setPlace(Place{QStringLiteral("Tromsø"), {69.65, 18.96}});
    }
    void cleanup()
    {
        // The settings go before the folder that holds their file.
        _settings.reset();
        _home.reset();
    }

    // Nothing is stored, so each text is a default of the page. The other tests lean on these
    // values, such as Kp 5, M5 and 22:00, when they expect a damaged setting to fall back.
    void newUserSeesTheDefaults()
    {
        auto shown = page();
        QCOMPARE(fieldText(field(*shown, "notificationsButton")), QStringLiteral("1"));
        QCOMPARE(fieldText(field(*shown, "kpField")), QStringLiteral("5"));
        QCOMPARE(shown->findChild<QLabel *>("kpLevel")->text(), QStringLiteral("G1, minor storm"));
        QCOMPARE(fieldText(field(*shown, "flareClassField")), QStringLiteral("M5"));
        QCOMPARE(shown->findChild<QComboBox *>("flareClassField")->currentText(), QStringLiteral("M5 (R2, moderate)"));
        QCOMPARE(shown->findChild<QComboBox *>("radiationLevelField")->currentText(), QStringLiteral("S1 (minor)"));
        // The field shows the southward Bz as negative, with a true minus sign and the unit, while
        // its value and the setting are the positive 10.
        QCOMPARE(shown->findChild<QSpinBox *>("bzSouthField")->text(), QStringLiteral("\u221210 nT"));
        QCOMPARE(fieldText(field(*shown, "bzMinutesField")), QStringLiteral("15"));
        QCOMPARE(fieldText(field(*shown, "windSpeedField")), QStringLiteral("600"));
        QCOMPARE(fieldText(field(*shown, "noaaScaledButton")), QStringLiteral("1"));
        QCOMPARE(fieldText(field(*shown, "noaaAllButton")), QStringLiteral("0"));
        QCOMPARE(fieldText(field(*shown, "quietHoursButton")), QStringLiteral("0"));
        QCOMPARE(fieldText(field(*shown, "quietStartField")), QStringLiteral("22:00"));
        QCOMPARE(fieldText(field(*shown, "quietEndField")), QStringLiteral("07:00"));
        QCOMPARE(fieldText(field(*shown, "auroraField")), QStringLiteral("30"));
        QCOMPARE(fieldText(field(*shown, "atLoginButton")), QStringLiteral("0"));
        // The radio blackout waits to be asked for.
        QCOMPARE(fieldText(field(*shown, "radioButton")), QStringLiteral("0"));
        QCOMPARE(fieldText(field(*shown, "radioMHzField")), QStringLiteral("10"));
        // The frequency has a default but cannot be edited until the blackout is asked for.
        QVERIFY(!field(*shown, "radioMHzField")->isEnabled());
        // Showing wrote nothing.
        QVERIFY(_settings->synchronize());
        // Either no file was made or it holds no key. A default written just by showing it would
        // stay with the user even if the program's default changed later.
        QVERIFY(!QFileInfo::exists(_home->configFile()) ||
                QSettings(_home->configFile(), QSettings::IniFormat).allKeys().isEmpty());
    }

    // A row for each field: the field's name, what the user enters, the setting's key and the text
    // expected in the file. Where newUserSeesTheDefaults() gives a default, the entered value
    // differs from it, so a page that ignored the edit could not pass.
    void fieldWritesItsKey_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::newRow("off") << "notificationsButton"
                             << "0"
                             << "notifyEnabled"
                             << "0";
        QTest::newRow("Kp") << "kpField"
                            << "7"
                            << "notifyKp"
                            << "7";
        QTest::newRow("forecast") << "kpForecastButton"
                                  << "1"
                                  << "notifyKpForecast"
                                  << "1";
        QTest::newRow("flare class") << "flareClassField"
                                     << "X1"
                                     << "notifyFlareClass"
                                     << "X1";
        QTest::newRow("radiation") << "radiationLevelField"
                                   << "3"
                                   << "notifyRadiationLevel"
                                   << "3";
        // Entered and stored as a positive 18, although the field shows it with a minus sign.
        QTest::newRow("Bz south") << "bzSouthField"
                                  << "18"
                                  << "notifyBzSouth"
                                  << "18";
        QTest::newRow("Bz minutes") << "bzMinutesField"
                                    << "30"
                                    << "notifyBzMinutes"
                                    << "30";
        QTest::newRow("wind speed") << "windSpeedField"
                                    << "850"
                                    << "notifyWindSpeed"
                                    << "850";
        QTest::newRow("NOAA scaled") << "noaaScaledButton"
                                     << "0"
                                     << "notifyNoaaScaled"
                                     << "0";
        QTest::newRow("NOAA all") << "noaaAllButton"
                                  << "1"
                                  << "notifyNoaaAll"
                                  << "1";
        QTest::newRow("quiet hours") << "quietHoursButton"
                                     << "1"
                                     << "notifyQuietHours"
                                     << "1";
        QTest::newRow("quiet from") << "quietStartField"
                                    << "23:30"
                                    << "notifyQuietStart"
                                    << "23:30";
        // A time with a leading zero in both parts, which has to be kept: "06:05" and not "6:5".
        QTest::newRow("quiet to") << "quietEndField"
                                  << "06:05"
                                  << "notifyQuietEnd"
                                  << "06:05";
        QTest::newRow("aurora") << "auroraField"
                                << "55"
                                << "notifyAurora"
                                << "55";
        QTest::newRow("at login") << "atLoginButton"
                                  << "1"
                                  << "notifyAtLogin"
                                  << "1";
        QTest::newRow("radio blackout") << "radioButton"
                                        << "1"
                                        << "notifyRadio"
                                        << "1";
        QTest::newRow("radio blackout MHz") << "radioMHzField"
                                            << "21"
                                            << "notifyRadioMHz"
                                            << "21";
    }

    // Stored at once in its own form, and shown again by a page opened later.
    void fieldWritesItsKey()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        {
            auto shown = page();
            // Every field is reachable: the notifications are on, quiet hours
            // too for their times.
            if (name.startsWith(QLatin1String("quiet")) && name != QLatin1String("quietHoursButton"))
                setField(field(*shown, "quietHoursButton"), QStringLiteral("1"));
            // The frequency can be edited only with the blackout on, so its box is ticked first,
            // as a user would have to do.
            if (name == QLatin1String("radioMHzField"))
                setField(field(*shown, "radioButton"), QStringLiteral("1"));
            QWidget *edited = field(*shown, name);
            QVERIFY(edited);
            // setField() changes a disabled widget just as well, so without this check the test
            // would pass for a field no user could reach.
            QVERIFY(edited->isEnabled());
            setField(edited, value);
            // A spin box pulls a value outside its range to the nearest end; this shows that the
            // field took the value as given.
            QCOMPARE(fieldText(edited), value);
            // Read while the page is still open, so the field must have written by itself and not
            // at the page's closing.
            QCOMPARE(storedText(key), stored);
        }
        // A new settings object on the same file knows nothing of what the first one held in
        // memory, as in a new run of the program.
        Settings reopened(_home->configFile());
        NotificationsPage again(reopened, _store.place().has_value());
        QCOMPARE(fieldText(field(again, name)), value);
    }

    // The alert centre reads what the page wrote.
    void thresholdsReadWhatThePageWrote()
    {
        auto shown = page();
        // Three kinds of field are edited, numbers, a class and times, and then read through the
        // engine's own reader, so the page and the engine must agree on both the keys and the form
        // of the values.
        setField(field(*shown, "kpField"), QStringLiteral("6"));
        setField(field(*shown, "flareClassField"), QStringLiteral("X10"));
        setField(field(*shown, "bzSouthField"), QStringLiteral("20"));
        setField(field(*shown, "quietHoursButton"), QStringLiteral("1"));
        setField(field(*shown, "quietStartField"), QStringLiteral("21:15"));
        const Notifications::Thresholds read = Notifications::Thresholds::read(*_settings);
        QCOMPARE(read.kp, 6.0);
        // The class is turned into a flux: X1 is 1e-4 W/m², and X10 ten times that, 1e-3.
        QCOMPARE(read.flareFlux(), 1e-3);
        // The engine too holds the southward strength as a positive number, as the field does.
        QCOMPARE(read.bzSouth, 20.0);
        QVERIFY(read.quietHours);
        QCOMPARE(read.quietStart, QTime(21, 15));
    }

    // Values that cannot be used: some are no number, others are numbers out of range. Each is
    // expected to give the default, not the nearest allowed value: a Kp of 12 shows 5 and not 9.
    void badStoredValueShowsTheDefault_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Kp not a number") << "notifyKp"
                                         << "strong"
                                         << "kpField"
                                         << "5";
        QTest::newRow("Kp beyond 9") << "notifyKp"
                                     << "12"
                                     << "kpField"
                                     << "5";
        QTest::newRow("no flare class") << "notifyFlareClass"
                                        << "Q7"
                                        << "flareClassField"
                                        << "M5";
        // Level 0 is a number but no storm level, as the scale starts at S1, so it is refused like
        // the 9 beyond its end at S5.
        QTest::newRow("S level 0") << "notifyRadiationLevel"
                                   << "0"
                                   << "radiationLevelField"
                                   << "1";
        QTest::newRow("S level 9") << "notifyRadiationLevel"
                                   << "9"
                                   << "radiationLevelField"
                                   << "1";
        QTest::newRow("Bz zero") << "notifyBzSouth"
                                 << "0"
                                 << "bzSouthField"
                                 << "10";
        QTest::newRow("Bz minutes text") << "notifyBzMinutes"
                                         << "long"
                                         << "bzMinutesField"
                                         << "15";
        QTest::newRow("speed negative") << "notifyWindSpeed"
                                        << "-3"
                                        << "windSpeedField"
                                        << "600";
        // Worth its own row, as "inf" is read as a floating-point number without an error; a check
        // for text that is no number would let it through.
        QTest::newRow("speed infinite") << "notifyWindSpeed"
                                        << "inf"
                                        << "windSpeedField"
                                        << "600";
        QTest::newRow("quiet from 25:99") << "notifyQuietStart"
                                          << "25:99"
                                          << "quietStartField"
                                          << "22:00";
        // An empty text under a key that exists is a different case from a key that is absent, and
        // has to lead to the same default.
        QTest::newRow("quiet to empty") << "notifyQuietEnd"
                                        << ""
                                        << "quietEndField"
                                        << "07:00";
        QTest::newRow("aurora 250 %") << "notifyAurora"
                                      << "250"
                                      << "auroraField"
                                      << "30";
        // The two switches with damaged text have opposite defaults, on here and off in the next
        // row, so neither a plain "not 1 is off" nor its opposite would pass both.
        QTest::newRow("switch not a number") << "notifyEnabled"
                                             << "maybe"
                                             << "notificationsButton"
                                             << "1";
        QTest::newRow("NOAA all not a number") << "notifyNoaaAll"
                                               << "maybe"
                                               << "noaaAllButton"
                                               << "0";
    }

    void badStoredValueShowsTheDefault()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        // Stored before the page is opened, since the point is what the page makes of a value it
        // finds there.
        _settings->setString(key, stored);
        auto opened = page();
        QCOMPARE(fieldText(field(*opened, name)), shown);
        // Shown, not written.
        QCOMPARE(storedText(key), stored);
    }

    // Every threshold stored damaged (no number, out of range, empty) reads
    // the same through the engine's reader as the page shows it.
    void damagedValueReadsTheSameInEngineAndPage_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("name");
        // The setting's key beside the field that shows it. The name has to be known to
        // engineText() too, or the row fails on its "(no threshold)".
        const QList<std::pair<const char *, const char *>> fields = {
            {"notifyEnabled", "notificationsButton"},
            {"notifyKp", "kpField"},
            {"notifyKpForecast", "kpForecastButton"},
            {"notifyFlareClass", "flareClassField"},
            {"notifyRadiationLevel", "radiationLevelField"},
            {"notifyBzSouth", "bzSouthField"},
            {"notifyBzMinutes", "bzMinutesField"},
            {"notifyWindSpeed", "windSpeedField"},
            {"notifyNoaaScaled", "noaaScaledButton"},
            {"notifyNoaaAll", "noaaAllButton"},
            {"notifyQuietHours", "quietHoursButton"},
            {"notifyQuietStart", "quietStartField"},
            {"notifyQuietEnd", "quietEndField"},
            {"notifyAurora", "auroraField"},
            {"notifyRadio", "radioButton"},
            {"notifyRadioMHz", "radioMHzField"},
        };
        for (const auto &[key, name] : fields) {
            // Four damaged texts for each of the 16 settings, 64 rows in all: no number, empty,
            // below the range and above it. A row is named after its case, as in "notifyKp=abc".
            for (const char *stored : {"abc", "", "-1", "99999"})
                QTest::addRow("%s=%s", key, stored) << key << stored << name;
        }
    }

    void damagedValueReadsTheSameInEngineAndPage()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, name);
        _settings->setString(key, stored);
        // The engine reads from a store of its own, as the notification
        // centre does, with nothing registered by the page.
        QVERIFY(_settings->synchronize());
        // Opened after the value has been written out, and before any page exists in this row, so
        // the engine's reader has to bring its own defaults.
        const Settings engineSettings(_home->configFile());
        const QString engine = engineText(Notifications::Thresholds::read(engineSettings), name);
        auto opened = page();
        // The page is compared with the engine and not with a written default, so a default or a
        // range changed in only one of the two is noticed.
        QCOMPARE(fieldText(field(*opened, name)), engine);
    }

    // A class between the offered ones, stored by hand, is offered in its place.
    void storedFlareClassBetweenTheOffered()
    {
        // Written in lower case on purpose: the page has to recognise it and show it as "X2".
        _settings->setString(QStringLiteral("notifyFlareClass"), QStringLiteral("x2"));
        auto shown = page();
        auto *list = shown->findChild<QComboBox *>("flareClassField");
        QCOMPARE(list->currentText(), QStringLiteral("X2 (R3, strong)"));
        // The class has to be put in by its strength and not at the end of the list: X1 is 1e-4
        // W/m², X2 2e-4 and X10 1e-3, so its neighbours must be X1 and X10.
        QCOMPARE(list->itemData(list->currentIndex() - 1).toString(), QStringLiteral("X1"));
        QCOMPARE(list->itemData(list->currentIndex() + 1).toString(), QStringLiteral("X10"));
    }

    // A storm's G level is Kp less 4: 6 gives G2 and 9 gives G5, while 4 is still below the scale.
    // Kp 5, G1, is the default and is checked with the others of a new user.
    void kpLevelFollowsTheField_data()
    {
        QTest::addColumn<int>("kp");
        QTest::addColumn<QString>("level");
        QTest::newRow("4") << 4 << "below storm level (G1 is Kp 5)";
        QTest::newRow("6") << 6 << "G2, moderate storm";
        QTest::newRow("9") << 9 << "G5, extreme storm";
    }

    void kpLevelFollowsTheField()
    {
        QFETCH(int, kp);
        QFETCH(QString, level);
        auto shown = page();
        // Changed in the spin box and not in the settings, so the label has to follow the field
        // while it is being edited.
        shown->findChild<QSpinBox *>("kpField")->setValue(kp);
        QCOMPARE(shown->findChild<QLabel *>("kpLevel")->text(), level);
    }

    // Off: every threshold waits; the switch, and start at login, stay.
    // The aurora's needs a place; the quiet hours' times need them on; all
    // of NOAA's messages take in the scaled ones.
    void fieldsFollowWhatTheyDependOn()
    {
        auto shown = page();
        // isEnabled() takes the parents into account, so a field counts as disabled also when the
        // box around it is.
        const auto enabled = [&](const char *name) { return field(*shown, name)->isEnabled(); };
        QVERIFY(enabled("kpField"));
        QVERIFY(enabled("auroraField"));
        QVERIFY(!enabled("quietStartField"));
        QVERIFY(enabled("noaaScaledButton"));
        // With the master switch off, the fifteen fields listed below must all wait, whatever else
        // they depend on. Start at login is no threshold and stays open.
        setField(field(*shown, "notificationsButton"), QStringLiteral("0"));
        for (const char *name :
             {"kpField", "kpForecastButton", "flareClassField", "radiationLevelField", "bzSouthField", "bzMinutesField",
              "windSpeedField", "noaaScaledButton", "noaaAllButton", "auroraField", "quietHoursButton",
              "quietStartField", "quietEndField", "radioButton", "radioMHzField"})
            QVERIFY2(!enabled(name), name);
        QVERIFY(enabled("notificationsButton"));
        QVERIFY(enabled("atLoginButton"));
        // Switched on again before the finer rules are tried, since with the switch off they could
        // not be told from it.
        setField(field(*shown, "notificationsButton"), QStringLiteral("1"));

        setField(field(*shown, "quietHoursButton"), QStringLiteral("1"));
        QVERIFY(enabled("quietStartField"));
        QVERIFY(enabled("quietEndField"));
        setField(field(*shown, "noaaAllButton"), QStringLiteral("1"));
        // The scaled messages are a part of all messages, so their own box has nothing left to
        // decide.
        QVERIFY(!enabled("noaaScaledButton"));
        // The blackout's frequency waits for the blackout to be asked for.
        QVERIFY(enabled("radioButton"));
        QVERIFY(!enabled("radioMHzField"));
        setField(field(*shown, "radioButton"), QStringLiteral("1"));
        QVERIFY(enabled("radioMHzField"));

        auto *placeNote = shown->findChild<QLabel *>("auroraNote");
        // The page is never shown in this test, so the note is asked whether it was itself hidden;
        // isVisible() would be false either way.
        QVERIFY(placeNote->isHidden());
        // The store tells the page through the connection made in page(). The aurora and the radio
        // blackout both depend on where the user is, so both lose their fields at once.
        _store.setPlace(std::nullopt);
        QVERIFY(!enabled("auroraField"));
        QVERIFY(!enabled("radioButton"));
        QVERIFY(!enabled("radioMHzField"));
        QVERIFY(!placeNote->isHidden());
        QVERIFY(placeNote->text().contains(QStringLiteral("Needs your place")));
        QSignalSpy asked(shown.get(), &NotificationsPage::placeRequested);
        // The signal is emitted by hand in place of a click on the link inside the text. The page
        // only passes the wish on; opening the place's setting is left to whoever listens.
        Q_EMIT placeNote->linkActivated(QStringLiteral("place"));
        QCOMPARE(asked.size(), 1);
        _store.setPlace(Place{QStringLiteral("Tromsø"), {69.65, 18.96}});
        QVERIFY(enabled("auroraField"));
        // The blackout's box stayed ticked while the place was missing, so its frequency comes
        // back with the place, without being asked for again.
        QVERIFY(enabled("radioMHzField"));
    }

    // On: the entry starts this program hidden; off: it goes, and nothing
    // else in the folder with it.
    void startAtLoginWritesTheAutostartEntry()
    {
        const QString expectedPath = _home->path() + "/config/autostart/io.github.corvalet.Corvalet.desktop";
        QCOMPARE(AutostartEntry::filePath(), expectedPath);
        // The folder and a second program's entry are made before the page writes, so that
        // unticking the box can be seen to remove one file and not the folder's contents.
        QVERIFY(QDir().mkpath(_home->path() + "/config/autostart"));
        QFile other(_home->path() + "/config/autostart/other.desktop");
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("[Desktop Entry]\nExec=other\n");
        other.close();

        auto shown = page();
        // The entry has to name a program; the path is given so that the expected line does not
        // depend on where the test's own binary lies.
        shown->setProgramPath(QStringLiteral("/usr/bin/corvalet"));
        setField(field(*shown, "atLoginButton"), QStringLiteral("1"));
        // A desktop entry has groups and keys like an INI file, so QSettings can read it. It is
        // opened only after the box has written the file.
        QSettings entry(expectedPath, QSettings::IniFormat);
        entry.beginGroup(QStringLiteral("Desktop Entry"));
        QCOMPARE(entry.value("Exec").toString(), QStringLiteral("/usr/bin/corvalet --hidden"));
        QCOMPARE(entry.value("Type").toString(), QStringLiteral("Application"));
        QCOMPARE(entry.value("Name").toString(), QStringLiteral("Corvalet"));
        QCOMPARE(entry.value("Icon").toString(), QStringLiteral("io.github.corvalet.Corvalet"));
        // The label for a failed write stays hidden when the write went well;
        // unwritableAutostartIsSaid() checks the other case.
        QVERIFY(shown->findChild<QLabel *>("atLoginProblem")->isHidden());

        setField(field(*shown, "atLoginButton"), QStringLiteral("0"));
        // The entry is removed and not merely marked as off, so nothing is left for the desktop to
        // start.
        QVERIFY(!QFileInfo::exists(expectedPath));
        QVERIFY(other.exists());
        QCOMPARE(storedText("notifyAtLogin"), QStringLiteral("0"));
    }

    // Without XDG_CONFIG_HOME, under ~/.config.
    void autostartFolderWithoutConfigHome()
    {
        // In force until the end of this test, and then put back, as the variable belongs to the
        // whole process and the other tests expect the folder under "config".
        const EnvironmentScope unset("XDG_CONFIG_HOME", QByteArray());
        QCOMPARE(AutostartEntry::filePath(), _home->path() + "/.config/autostart/io.github.corvalet.Corvalet.desktop");
    }

    // A folder that cannot be made is said on the page.
    void unwritableAutostartIsSaid()
    {
        QVERIFY(QDir().mkpath(_home->path() + "/config"));
        // A plain file in the folder's place makes the folder impossible to create. Taking away
        // the right to write would not do for a test run as root.
        QFile blocker(_home->path() + "/config/autostart");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        auto shown = page();
        // The attempt is made at once by the tick, so the problem can be looked for without
        // waiting.
        setField(field(*shown, "atLoginButton"), QStringLiteral("1"));
        auto *problem = shown->findChild<QLabel *>("atLoginProblem");
        QVERIFY(!problem->isHidden());
        // Only the beginning is compared, as what follows depends on the temporary path.
        QVERIFY(problem->text().startsWith(QStringLiteral("Could not write ")));
    }

    // Two rounds of quoting. The command has the path in quotes where needed, with a backslash
    // before a dollar or a backslash; the line in the file doubles every backslash again. A dollar
    // thus has one backslash in the command and two in the line, and a backslash in the path
    // becomes two and then four. A percent sign is doubled once, as a single one would start a
    // field code.
    void execLineQuoting_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("line");
        QTest::newRow("plain") << "/usr/bin/corvalet"
                               << "/usr/bin/corvalet --hidden"
                               << "Exec=/usr/bin/corvalet --hidden";
        QTest::newRow("space") << "/opt/My Apps/corvalet"
                               << "\"/opt/My Apps/corvalet\" --hidden"
                               << "Exec=\"/opt/My Apps/corvalet\" --hidden";
        QTest::newRow("dollar and backslash") << "/home/a$b\\c/corvalet"
                                              << "\"/home/a\\$b\\\\c/corvalet\" --hidden"
                                              << "Exec=\"/home/a\\\\$b\\\\\\\\c/corvalet\" --hidden";
        QTest::newRow("percent") << "/opt/100%/corvalet"
                                 << "\"/opt/100%%/corvalet\" --hidden"
                                 << "Exec=\"/opt/100%%/corvalet\" --hidden";
    }

    void execLineQuoting()
    {
        QFETCH(QString, program);
        QFETCH(QString, command);
        QFETCH(QString, line);
        QCOMPARE(AutostartEntry::execCommand(program), command);
        // The contents are split so that the whole line has to match; a search in the full text
        // would also accept a line with something added to it.
        QVERIFY2(AutostartEntry::contents(program).split(QLatin1Char('\n')).contains(line),
                 qPrintable(AutostartEntry::contents(program)));
    }

private:
    // The home stands before the settings, so should cleanup() not have run, the settings are
    // still destroyed first.
    std::unique_ptr<TemporaryHome> _home;
    std::unique_ptr<Settings> _settings;
    // Kept for the whole run and not renewed with the home, so a test that changes the place
    // leaves it so until init() sets it again.
    PreferenceStore _store;
};

// The fields are widgets and need the QApplication this makes. The moc code is included after the
// class, as the class is declared here and not in a header.
QTEST_MAIN(TestNotificationPreferences)
#include "test_notificationpreferences.moc"
