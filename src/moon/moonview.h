// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "moon/mooncalc.h"
#include "sky/eclipses.h"
#include "sky/place.h"
#include "sky/riseset.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QTimer;
class MoonPicture;
class MoonCalendarView;
class Services;

// The Moon for the present moment or for a date the user has stepped to: a
// picture of the phase and seven lines of text, all taken from one MoonCalc,
// beside a calendar of the shown date's month. Under the texts, the user's
// place: the Moon's rising and setting on the shown local day, where it
// stands at the shown moment, the Sun's rising and setting and the hours of
// darkness; without a place, a word saying so and a button to set one.
//
// Two states: live (the calculator follows the present moment, reset by a
// 10-second timer) and picked (a date of the user's own, which the timer leaves
// alone). A command whose date falls on today's day of the year goes back to
// live.
class MoonView : public QWidget
{
    Q_OBJECT

public:
    // `services` must outlive the view.
    explicit MoonView(Services &services, QWidget *parent = nullptr);
    ~MoonView() override;

    // 0 northern, 1 southern.
    void setHemisphere(int southern);
    // The place whose sky is shown; none hides the sky texts.
    void setPlace(const std::optional<Place> &place);
    const std::optional<Place> &place() const { return _place; }
    // Stores the view's size; the application controller calls it at termination.
    void cleanup();

    void loadFrameSize();
    void saveFrameSize();

    // Fills the phase names from the "PhaseNames" resource; nothing in the
    // view's own life calls it.
    void loadStringsFromNib();
    QStringList phaseNames() const { return _phaseNames; }

    // The age as "24 days, 9 hours, 6 minutes".
    QString formatAgeString() const;

    const MoonCalc &moonCalc() const { return *_moonCalc; }
    bool isShowingCustomDate() const { return _customDate; }
    bool isSouthernHemisphere() const { return _shemisphere; }
    const QTimer *timer() const { return _timer; }
    MoonCalendarView *calendar() const { return _calendar; }

    // What the display shows, in its order: date, phase percent, illumination,
    // distance, age, next full Moon, next new Moon.
    QStringList displayTexts() const;
    // The place's sky as shown: place, moonrise and moonset, the Moon's
    // position, Sun, darkness; empty without a place.
    QStringList skyTexts() const;
    // "Next eclipse: total solar eclipse on April 08, 2024, seen here …", the
    // next eclipse from the shown moment (or the one on at that moment), as
    // one line; the view breaks it after the date.
    QString eclipseText() const { return _eclipseText; }
    // The sky of the shown local day, when there is a place.
    const std::optional<DaySky> &daySky() const { return _sky; }
    // "MoonPhase%d" of the picture on show, and whether it is drawn turned by
    // 180 degrees (the southern hemisphere's view).
    QString pictureName() const;
    bool isPictureTurned() const { return _pictureTurned; }

Q_SIGNALS:
    // The user asked to set the place (the button shown while there is none).
    void placeRequested();

public Q_SLOTS:
    // The five commands.
    void setDateToToday();
    void setDateAddOneDay();
    void setDateSubtractOneDay();
    void setDateToNextFullMoon();
    void setDateToNextNewMoon();

    // Shows `date` as a picked date, or goes back to the live present when it
    // falls on today's day of the year.
    void checkSetDateToToday(const QDateTime &date);
    // A day clicked in the calendar: shown as the day-stepping commands show
    // a day (its midnight, picked), or the live present when it is today.
    void showDay(const QDate &day);
    // The timer's tick: back to the present moment unless a date is picked.
    void updateMoonDate();
    void updateDisplay();

private:
    void buildLayout();
    void stepDays(int days);
    void updateSkyDisplay();
    void updateEclipseDisplay();
    QWidget *buildNoPlaceNote();

    Services &_services;
    std::unique_ptr<MoonCalc> _moonCalc;
    QTimer *_timer = nullptr;
    bool _customDate = false;
    bool _shemisphere = false;
    QStringList _phaseNames;
    MoonPicture *_imageView = nullptr;
    QLabel *_dateField = nullptr;
    QLabel *_phasePercentField = nullptr;
    QLabel *_illuminationField = nullptr;
    QLabel *_distanceField = nullptr;
    QLabel *_ageField = nullptr;
    QLabel *_daysUntilFullField = nullptr;
    QLabel *_daysUntilNewField = nullptr;
    QLabel *_eclipseField = nullptr;
    QList<QLabel *> _skyFields; // in the order of skyTexts()
    QWidget *_noPlace = nullptr;
    MoonCalendarView *_calendar = nullptr;
    std::optional<Place> _place;
    std::optional<DaySky> _sky;
    QDate _skyDay; // the local day _sky is for
    // The eclipse shown, searched again only when the shown moment leaves it
    // behind or goes back before the moment it was searched from.
    std::optional<Eclipses::Eclipse> _nextEclipse;
    std::optional<Eclipses::LocalCircumstances> _nextEclipseHere;
    QDateTime _eclipseSearchedFrom;
    QString _eclipseText;
    QString _pictureName;
    bool _pictureTurned = false;
};
