// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/bulletincopies.h"
#include "feeds/radio.h"

#include <QGroupBox>

class QLabel;

// "Radio now" under the Conditions view's plots: WWV's solar flux, A and K
// indices with their times, NOAA's R level now, and how far up the bands the
// flare's absorption reaches at the user's place.
class RadioNowPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit RadioNowPanel(QWidget *parent = nullptr);

    // `wwv` says why the indices are missing, when they are; `xrayClass`
    // names the X-ray reading's flux ("B3.7").
    void showRadio(const Feeds::RadioNow &radio, const Feeds::BulletinCopy<Feeds::WwvIndices> &wwv,
                   const QString &xrayClass, bool placeSet);
    void setUtc(bool utc);

    QLabel *indicesField() const { return _indices; }
    QLabel *kIndexField() const { return _kIndex; }
    QLabel *levelField() const { return _level; }
    QLabel *absorptionField() const { return _absorption; }
    QLabel *xrayField() const { return _xray; }

Q_SIGNALS:
    // The hint to set a place was followed.
    void placeRequested();

private:
    void showIndices();
    void showAbsorption();
    QString timeText(const QDateTime &time) const;

    Feeds::RadioNow _radio;
    Feeds::BulletinCopy<Feeds::WwvIndices> _wwv;
    QString _xrayClass;
    bool _placeSet = false;
    bool _utc = false;
    QLabel *_indices;
    QLabel *_kIndex;
    QLabel *_level;
    QLabel *_absorption;
    QLabel *_xray;
};
