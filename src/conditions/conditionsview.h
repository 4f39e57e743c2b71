// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conditions/plotdata.h"
#include "feeds/bulletincopies.h"
#include "feeds/conditions.h"
#include "sky/skyposition.h"

#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

class ConditionsPlot;
class DaysAheadPanel;
class RadioNowPanel;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class Services;

namespace Measurements {
class MeasurementRecord;
}

// The seventh view: the measurements as plots on one time axis, over 6 hours
// to 7 days (setting "conditionsRange"), in local time or UTC (setting
// "conditionsUTC"), from the measurement record and the feeds' Kp forecast.
// Below the plots: "The days ahead" from the 27-day outlook and the 3-day
// forecast, "Radio now" (while the setting "showRadioConditions" is on), and
// room for further panels (addPanel).
class ConditionsView : public QWidget
{
    Q_OBJECT

public:
    // `services` (settings, clock) must outlive the view; the record is read
    // at `recordPath`, read-only, while the recorder writes it.
    ConditionsView(Services &services, const QString &recordPath, QWidget *parent = nullptr);
    ~ConditionsView() override;

    // The feeds' latest values: the Kp forecast and the staleness of each plot.
    void showConditions(const Feeds::Conditions &conditions);
    // Reads the record again (new readings were written): on the body worker
    // while shown, else when next shown.
    void recordChanged();
    // Reads the record and draws the range ending now, here and at once (a
    // first showing, a new range).
    void reload();

    void setRange(Measurements::Range range);
    Measurements::Range range() const { return _range; }
    void setUtc(bool utc);
    // Marks a plot and brings it into sight (a click on the strip's value).
    void showPlot(Measurements::Plot plot);

    // File > Save Image…: asks where, then saves the plots as PNG or SVG.
    void saveImage();
    // By the file's suffix: ".svg" an SVG, anything else a PNG.
    bool saveImageTo(const QString &path);
    // Data > Export CSV…: asks where, then writes the range shown.
    void exportCsv();
    bool exportCsvTo(const QString &path);

    // A further panel under the plots.
    void addPanel(QWidget *panel);

    // The data folder the bulletins' copies are stored in; reads them now.
    void setBulletinFolder(const QString &folder);
    // A bulletin's copy was stored anew: the bulletins are read again when
    // `fileName` is one the panels show.
    void bulletinStored(const QString &fileName);
    // The user's place, for the flare absorption there; none when unset.
    void setPlace(const std::optional<Sky::GeoPoint> &place);

    DaysAheadPanel *daysAheadPanel() const { return _daysAhead; }
    RadioNowPanel *radioNowPanel() const { return _radioNow; }

    ConditionsPlot *plot() const { return _plot; }
    QAbstractButton *rangeButton(Measurements::Range range) const;
    QCheckBox *utcButton() const { return _utcButton; }
    QLabel *recordStatusField() const { return _recordStatus; }

Q_SIGNALS:
    // The user asked to set a place (the radio panel's hint).
    void placeRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // reload's reading of the record done on the body worker; the plots
    // change once it is back, unless a later read came first.
    void reloadOnWorker();
    void showUnreadableRecord(const QString &error);
    void followSetting(const QString &key);
    void readBulletins();
    // The panels under the plots, for now.
    void showPanels(qint64 now);

    Services &_services;
    QString _recordPath;
    // Counts the reads of the record, so that only the latest is shown.
    quint64 _readTicket = 0;
    QString _bulletinFolder;
    Feeds::BulletinCopies _bulletins;
    std::optional<Sky::GeoPoint> _place;
    std::unique_ptr<Measurements::MeasurementRecord> _record;
    Feeds::Conditions _conditions;
    Measurements::Range _range = Measurements::Range::OneDay;
    bool _stale = true;
    ConditionsPlot *_plot;
    QScrollArea *_scroll;
    QVBoxLayout *_panels;
    QButtonGroup *_rangeButtons;
    QCheckBox *_utcButton;
    QLabel *_recordStatus;
    DaysAheadPanel *_daysAhead;
    RadioNowPanel *_radioNow;
    // Now moves on: the range is drawn again every minute while shown.
    QTimer _minuteTimer;
};

// The record's part of the preferences: how long readings are kept, and
// "Clear the record…".
class RecordPreferencesPage : public QWidget
{
    Q_OBJECT

public:
    explicit RecordPreferencesPage(Services &services, QWidget *parent = nullptr);

    // Asks first; answers whether the user agreed.
    bool confirmClear();

Q_SIGNALS:
    // The user agreed to clear the record.
    void clearRequested();
    // The number of days changed (the recorder prunes at once).
    void keptDaysChanged();

private:
    Services &_services;
};
