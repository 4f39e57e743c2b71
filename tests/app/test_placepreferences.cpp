// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/preferencespanel.h"
#include "platform/resources.h"
#include "runtime/preferencekeys.h"
#include "runtime/preferencestore.h"
#include "support/testenvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The user's place among the preferences: stored under its three names, read
// back only when whole, and set in the preferences panel by typing or picking.
class TestPlacePreferences : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The folder comes first, as path() asks it for the file's name. There is no cleanup(): the
    // next init() replaces both objects.
    void init()
    {
        _folder = std::make_unique<QTemporaryDir>();
        _settings = std::make_unique<Settings>(path());
    }

    void noPlaceUntilOneIsGiven()
    {
        // The store knows nothing of a settings file by itself; it is passed one to load from and
        // one to save to.
        PreferenceStore store;
        store.load(*_settings);
        QVERIFY(!store.place());
        // Saving leaves the file without place lines.
        store.save(*_settings);
        // Puts the changes into the file before another object reads it; without this the checks
        // below could pass on a file that was never written.
        QVERIFY(_settings->synchronize());
        const QSettings file(path(), QSettings::IniFormat);
        QVERIFY(!file.contains("placeName"));
        QVERIFY(!file.contains("placeLatitude"));
        QVERIFY(!file.contains("placeLongitude"));
    }

    // Written as texts of decimal degrees, read back the same.
    void storedFormAndRoundTrip()
    {
        PreferenceStore store;
        store.load(*_settings);
        store.setPlace(Place{QStringLiteral("Buenos Aires"), {-34.6037, -58.3816}});
        store.save(*_settings);
        QVERIFY(_settings->synchronize());
        {
            // The block ends this reader before the file is opened again for the second half.
            const QSettings file(path(), QSettings::IniFormat);
            QCOMPARE(file.value("placeName").toString(), QStringLiteral("Buenos Aires"));
            // South and west are negative numbers, stored with as many decimals as were given, not
            // rounded or padded.
            QCOMPARE(file.value("placeLatitude").toString(), QStringLiteral("-34.6037"));
            QCOMPARE(file.value("placeLongitude").toString(), QStringLiteral("-58.3816"));
        }
        Settings reopened(path());
        PreferenceStore again;
        again.load(reopened);
        QVERIFY(again.place());
        QCOMPARE(again.place()->name, QStringLiteral("Buenos Aires"));
        // The comparison is between doubles, so the text must keep enough digits to give the same
        // number back.
        QCOMPARE(again.place()->point.latitude, -34.6037);
        QCOMPARE(again.place()->point.longitude, -58.3816);

        // A place taken away is no place when read again.
        again.setPlace(std::nullopt);
        again.save(reopened);
        QVERIFY(reopened.synchronize());
        // Read directly from fresh settings without a store, so no place left in memory can answer
        // for the file.
        QVERIFY(!PreferenceStore::readPlace(Settings(path())));
    }

    // The limits themselves count: -90 and 180 are accepted, 90.5 and -181 are not. "nan" converts
    // to a floating-point number without error and is neither below nor above a limit, so it needs
    // a check of its own.
    void storedValuesThatAreNoPlace_data()
    {
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");
        QTest::addColumn<bool>("place");

        QTest::newRow("whole") << "48.85"
                               << "2.35" << true;
        QTest::newRow("the poles and the date line") << "-90"
                                                     << "180" << true;
        QTest::newRow("no longitude") << "48.85"
                                      << "" << false;
        QTest::newRow("no latitude") << ""
                                     << "2.35" << false;
        QTest::newRow("not a number") << "north"
                                      << "2.35" << false;
        QTest::newRow("latitude out of range") << "90.5"
                                               << "2.35" << false;
        QTest::newRow("longitude out of range") << "48.85"
                                                << "-181" << false;
        QTest::newRow("not finite") << "nan"
                                    << "2.35" << false;
    }

    void storedValuesThatAreNoPlace()
    {
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        QFETCH(bool, place);
        // Only the two coordinates are stored, no name, and the good rows still give a place: a
        // name is not required.
        PreferenceKeys::PlaceLatitude.write(*_settings, latitude);
        PreferenceKeys::PlaceLongitude.write(*_settings, longitude);
        QCOMPARE(PreferenceStore::readPlace(*_settings).has_value(), place);
    }

    // Typed coordinates become the place at once, with the name beside them;
    // what cannot be read is said, and the place stays.
    void panelTypesThePlace()
    {
        PreferenceStore store;
        store.load(*_settings);
        PreferencesPanel panel(store, *_settings, ResourceFolder(), nullptr);
        // Counts the changes from here on. The totals below run through the whole test, so a step
        // inserted in between shifts the later ones.
        QSignalSpy changes(&store, &PreferenceStore::placeChanged);
        QVERIFY(panel.placeCoordinatesField()->text().isEmpty());
        QVERIFY(!panel.isPlaceMessageAProblem());

        // setText() does not count as finished editing, so the name alone changes nothing yet. It
        // is taken up with the coordinates in the next call, and both arrive as one change.
        panel.placeNameField()->setText(QStringLiteral("Home"));
        panel.setPlaceCoordinates(QStringLiteral("59.91 N 10.75 E"));
        QCOMPARE(changes.count(), 1);
        QVERIFY(store.place());
        QCOMPARE(store.place()->name, QStringLiteral("Home"));
        QCOMPARE(store.place()->point.latitude, 59.91);
        QCOMPARE(store.place()->point.longitude, 10.75);
        // The field is rewritten in the panel's own form, with degree signs and a comma, whatever
        // form was typed.
        QCOMPARE(panel.placeCoordinatesField()->text(), QStringLiteral("59.91° N, 10.75° E"));
        QVERIFY(!panel.isPlaceMessageAProblem());
        QVERIFY(panel.placeMessage().contains(QStringLiteral("59.91° N, 10.75° E")));

        // 190 lies beyond 180 E and is refused, not wrapped round to 170 W. The count stays at 1
        // and the store keeps 10.75.
        panel.setPlaceCoordinates(QStringLiteral("59.91 N 190 E"));
        QCOMPARE(changes.count(), 1);
        QVERIFY(panel.isPlaceMessageAProblem());
        QCOMPARE(panel.placeMessage(),
                 QStringLiteral("The longitude 190.00 is out of range; it goes from 180 W to 180 E."));
        QCOMPARE(store.place()->point.longitude, 10.75);

        // The name changes alone.
        panel.setPlaceName(QStringLiteral("Oslo flat"));
        QCOMPARE(changes.count(), 2);
        QCOMPARE(store.place()->name, QStringLiteral("Oslo flat"));
        QCOMPARE(store.place()->point.latitude, 59.91);

        panel.clearPlace();
        QCOMPARE(changes.count(), 3);
        QVERIFY(!store.place());
        QVERIFY(panel.placeCoordinatesField()->text().isEmpty());
    }

    // The typed field reaches the store when editing ends, as the user leaves it.
    void editingFinishedAppliesTheField()
    {
        PreferenceStore store;
        store.load(*_settings);
        PreferencesPanel panel(store, *_settings, ResourceFolder(), nullptr);
        // Signed decimals with a comma are understood as well as letters; the minus means south.
        panel.placeCoordinatesField()->setText(QStringLiteral("-33.87, 151.21"));
        // Sent by hand because setText() does not emit it; a user does so by pressing Enter or
        // leaving the field.
        Q_EMIT panel.placeCoordinatesField()->editingFinished();
        QVERIFY(store.place());
        QCOMPARE(store.place()->point.latitude, -33.87);
    }

    // A city from the list: its name and coordinates.
    void panelPicksACity()
    {
        PreferenceStore store;
        store.load(*_settings);
        PreferencesPanel panel(store, *_settings, ResourceFolder(), nullptr);
        QComboBox *cities = panel.cityList();
        QVERIFY(cities->count() > 190);
        const int reykjavik = cities->findText(QStringLiteral("Reykjavík, Iceland"));
        QVERIFY(reykjavik > 0);
        panel.pickCity(reykjavik);
        QVERIFY(store.place());
        QCOMPARE(store.place()->name, QStringLiteral("Reykjavík"));
        QCOMPARE(store.place()->point.latitude, 64.15);
        QCOMPARE(store.place()->point.longitude, -21.94);
        QCOMPARE(panel.placeNameField()->text(), QStringLiteral("Reykjavík"));
        QCOMPARE(panel.placeCoordinatesField()->text(), QStringLiteral("64.15° N, 21.94° W"));
        // The list keeps showing the city chosen, and shows it again in a
        // panel opened later; a name of the user's own is no city of it.
        QCOMPARE(cities->currentIndex(), reykjavik);
        {
            PreferencesPanel later(store, *_settings, ResourceFolder(), nullptr);
            later.show();
            QCOMPARE(later.cityList()->currentIndex(), reykjavik);
            later.setPlaceName(QStringLiteral("Home"));
            later.hide();
            later.show();
            QCOMPARE(later.cityList()->currentIndex(), 0);
            later.setPlaceName(QStringLiteral("Reykjavík"));
        }
        // The prompt at the top picks nothing.
        panel.pickCity(0);
        QCOMPARE(store.place()->name, QStringLiteral("Reykjavík"));
        // Opened to set the place, the keyboard starts on the list.
        panel.focusPlace();
        QCOMPARE(panel.focusWidget(), static_cast<QWidget *>(cities));
        // Sorted by name for finding.
        QVERIFY(cities->findText(QStringLiteral("Abidjan, Côte d'Ivoire")) <
                cities->findText(QStringLiteral("Zürich, Switzerland")));
    }

    // Tab walks the page from top to bottom: from the coordinates on to the
    // button under them, not back up to the history's fields.
    void tabFollowsThePage()
    {
        PreferenceStore store;
        store.load(*_settings);
        store.setPlace(Place{QStringLiteral("Home"), Sky::GeoPoint{10.0, 20.0}});
        PreferencesPanel panel(store, *_settings, ResourceFolder(), nullptr);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QApplication::setActiveWindow(&panel);
        // From the history's last field through the place, by the keyboard.
        auto *budget = panel.findChild<QSpinBox *>(QStringLiteral("historyBudgetField"));
        QVERIFY(budget);
        const QList<QWidget *> expected = {budget, panel.cityList(), panel.placeNameField(),
                                           panel.placeCoordinatesField(),
                                           panel.findChild<QPushButton *>(QStringLiteral("clearPlaceButton"))};
        QVERIFY(expected.last());
        expected.first()->setFocus(Qt::TabFocusReason);
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected.at(i));
        }
    }

private:
    QString path() const { return _folder->filePath(QStringLiteral("Corvalet.conf")); }

    // Declared before the settings, so it is destroyed after them and the folder outlasts the
    // object that uses its file.
    std::unique_ptr<QTemporaryDir> _folder;
    std::unique_ptr<Settings> _settings;
};

QTEST_MAIN(TestPlacePreferences)
#include "test_placepreferences.moc"
