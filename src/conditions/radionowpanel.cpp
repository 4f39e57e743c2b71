// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conditions/radionowpanel.h"

#include "platform/translations.h"

#include <QDateTime>
#include <QFormLayout>
#include <QLabel>

#include <cmath>

namespace {

// Shows the current radio conditions as a form of read-only text labels. showRadio() keeps what it
// is given in members and leaves most of the writing to showIndices() and showAbsorption();
// setUtc() runs those two again on the kept data, so a change of time zone needs no new data. The
// blackout level is written by showRadio() alone, as it carries no time. The names below are
// indexed by R level, 0 to 5, and only marked for translation here; tr() looks them up when the
// level is shown.
const char *const kRLevelNames[] = {
    QT_TRANSLATE_NOOP("RadioNowPanel", "none"),     QT_TRANSLATE_NOOP("RadioNowPanel", "minor"),
    QT_TRANSLATE_NOOP("RadioNowPanel", "moderate"), QT_TRANSLATE_NOOP("RadioNowPanel", "strong"),
    QT_TRANSLATE_NOOP("RadioNowPanel", "severe"),   QT_TRANSLATE_NOOP("RadioNowPanel", "extreme")};

// The label belongs to `parent`, which deletes it. The object name lets it be found with
// findChild().
QLabel *valueLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The tooltips' UTC form, the same in every language.
QString utcText(const QDateTime &time)
{
    return time.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm 'UTC'"));
}

} // namespace

RadioNowPanel::RadioNowPanel(QWidget *parent)
    : QGroupBox(tr("Radio now"), parent), _indices(valueLabel(this, "radioIndices")),
      _kIndex(valueLabel(this, "radioKIndex")), _level(valueLabel(this, "radioLevel")),
      _absorption(valueLabel(this, "radioAbsorption")), _xray(valueLabel(this, "radioXRay"))
{
    setObjectName(QStringLiteral("radioNow"));
    // Setting the flags replaces those from valueLabel(), so text selection is listed again beside
    // the two link flags.
    _absorption->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                         Qt::LinksAccessibleByKeyboard);
    // The signal carries the link's href, which placeRequested() has no parameter for and drops.
    connect(_absorption, &QLabel::linkActivated, this, &RadioNowPanel::placeRequested);
    auto *form = new QFormLayout(this);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form->addRow(tr("Solar flux and A index:"), _indices);
    form->addRow(tr("K index:"), _kIndex);
    form->addRow(tr("Radio blackouts now:"), _level);
    form->addRow(tr("Flare absorption here:"), _absorption);
    form->addRow(tr("X-ray flux:"), _xray);
    // Gives each label a text before the first data arrives; without a place, the absorption row
    // starts with the hint to set one.
    showRadio({}, {}, {}, false);
}

void RadioNowPanel::setUtc(bool utc)
{
    _utc = utc;
    showIndices();
    showAbsorption();
}

void RadioNowPanel::showRadio(const Feeds::RadioNow &radio, const Feeds::BulletinCopy<Feeds::WwvIndices> &wwv,
                              const QString &xrayClass, bool placeSet)
{
    _radio = radio;
    _xrayClass = xrayClass;
    _wwv = wwv;
    _placeSet = placeSet;
    showIndices();
    // Clamped because the level indexes kRLevelNames: a 7 would read past its end and is shown as
    // R5 (extreme) instead.
    const int r = std::clamp(_radio.r, 0, 5);
    _level->setText(QStringLiteral("R%1 (%2)").arg(r).arg(tr(kRLevelNames[r])));
    _level->setToolTip(tr("NOAA's radio blackout scale, from the X-ray flux"));
    showAbsorption();
}

QString RadioNowPanel::timeText(const QDateTime &time) const
{
    const QLocale locale = windowLocale();
    const QDateTime shown = _utc ? time.toUTC() : time.toLocalTime();
    // The format goes through tr() so that a translation can order day and month its own way; the
    // locale supplies their names.
    const QString text = locale.toString(shown, tr("ddd d MMM HH:mm", "a time of Radio now, as Qt's format"));
    return _utc ? tr("%1 UTC").arg(text) : text;
}

void RadioNowPanel::showIndices()
{
    if (!_radio.indices) {
        // A problem is quoted when the copy exists but has one; a missing copy or an empty problem
        // reads as not yet arrived.
        const QString why = _wwv.missing || _wwv.problem.isEmpty()
                                ? tr("No geophysical alert message yet: it comes with the bulletins.")
                                : tr("The geophysical alert message cannot be read: %1").arg(_wwv.problem);
        _indices->setText(why);
        _indices->setToolTip({});
        _kIndex->setText(tr("unknown"));
        _kIndex->setToolTip({});
        return;
    }
    const Feeds::WwvIndices &indices = *_radio.indices;
    const QString day =
        windowLocale().toString(indices.indicesDay, tr("ddd d MMM", "a day of Radio now, as Qt's format"));
    _indices->setText(tr("Solar flux %1, A index %2, for %3")
                          .arg(windowNumber(indices.solarFlux, 0), windowNumber(indices.aIndex, 0), day));
    const QString issued = tr("From WWV's geophysical alert message of %1").arg(timeText(indices.issued));
    // With local times on show the tooltip adds the UTC time; in UTC mode it would only repeat the
    // label.
    _indices->setToolTip(_utc ? issued : issued + QLatin1Char('\n') + utcText(indices.issued));
    _kIndex->setText(tr("%1 at %2").arg(windowIndexNumber(indices.kIndex), timeText(indices.kIndexTime)));
    _kIndex->setToolTip(_utc ? QString() : utcText(indices.kIndexTime));
}

// Writes the X-ray label as well, ahead of the early returns, so the flux shows even when no place
// is set.
void RadioNowPanel::showAbsorption()
{
    // The reading's time in sight: a stale one must not pass for now.
    if (_radio.time.isValid())
        _xray->setText(tr("%1 at %2").arg(_xrayClass, timeText(_radio.time)));
    else
        _xray->setText(tr("unknown"));
    _xray->setToolTip(_utc || !_radio.time.isValid() ? QString() : utcText(_radio.time));
    _absorption->setToolTip({});
    if (!_placeSet) {
        _absorption->setText(
            tr("<a href=\"place\">Set your place</a> in the preferences to see how far up the bands a flare reaches "
               "there."));
        return;
    }
    // Both optionals are dereferenced below, so they are tested here; a missing absorption
    // therefore reads as unknown even on the night side.
    if (!_radio.time.isValid() || !_radio.sunlit || !_radio.absorptionMHz) {
        _absorption->setText(tr("unknown: no X-ray reading yet"));
        return;
    }
    // Night wins whatever the figure. By day 0.6 reads "none", 1.0 "up to 1 MHz" and 7.5 "up to 8
    // MHz", as lround() takes halves away from zero.
    if (!*_radio.sunlit)
        _absorption->setText(tr("night side, no flare absorption"));
    else if (*_radio.absorptionMHz < 1.0)
        _absorption->setText(tr("none"));
    else
        _absorption->setText(tr("up to %1 MHz").arg(std::lround(*_radio.absorptionMHz)));
}
