// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conditions/conditionsview.h"

#include "conditions/conditionskeys.h"
#include "conditions/conditionsplot.h"
#include "conditions/daysaheadpanel.h"
#include "conditions/measurementrecord.h"
#include "conditions/radionowpanel.h"
#include "feeds/feedkeys.h"
#include "feeds/radio.h"
#include "nodes/nodeworkers.h"
#include "platform/atomicfile.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "platform/settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Measurements;

namespace {

// Indexed by the integer value of Range, so the order here must follow the enum. The macro only
// marks each text for translation; the constructor looks it up with tr() when it makes the
// buttons.
const char *const kRangeLabels[kRangeCount] = {
    QT_TRANSLATE_NOOP("ConditionsView", "6 hours"), QT_TRANSLATE_NOOP("ConditionsView", "1 day"),
    QT_TRANSLATE_NOOP("ConditionsView", "3 days"), QT_TRANSLATE_NOOP("ConditionsView", "7 days")};

// A read of the record on the worker: its own read-only connection, made and
// closed there, and the snapshot by value.
struct RecordRead
{
    bool open = false;
    QString error;
    RecordSnapshot snapshot;
};

// Works from its arguments alone and touches no member of the view, which is what lets it run on
// another thread. When the record does not open, the snapshot stays empty and the error text is
// copied out before `record` is destroyed.
RecordRead readRecord(const QString &path, const QPair<qint64, qint64> &span)
{
    RecordRead read;
    MeasurementRecord record(path);
    read.open = record.openForReading() == MeasurementRecord::ReadState::Open;
    if (read.open)
        read.snapshot = record.snapshot(span.first, span.second);
    else
        read.error = record.error();
    return read;
}

} // namespace

// The plot and the panels are made without a parent and get one when their layouts take them in.
// Nothing is read from the record here: _stale starts as true, so the first showEvent does that
// reading.
ConditionsView::ConditionsView(Services &services, const QString &recordPath, QWidget *parent)
    : QWidget(parent), _services(services), _recordPath(recordPath), _plot(new ConditionsPlot),
      _scroll(new QScrollArea(this)), _panels(new QVBoxLayout), _rangeButtons(new QButtonGroup(this)),
      _utcButton(new QCheckBox(tr("&UTC"), this)), _recordStatus(new QLabel(this)), _daysAhead(new DaysAheadPanel),
      _radioNow(new RadioNowPanel)
{
    // A stored key that names no range falls back to one day.
    _range = rangeForKey(ConditionsKeys::Range.read(_services.settings())).value_or(Range::OneDay);

    auto *bar = new QHBoxLayout;
    for (int range = 0; range < kRangeCount; ++range) {
        auto *button = new QToolButton(this);
        button->setText(tr(kRangeLabels[range]));
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setChecked(Range(range) == _range);
        // The button's id in the group is the Range as an integer; rangeButton and the idClicked
        // handler both rely on that.
        _rangeButtons->addButton(button, range);
        bar->addWidget(button);
    }
    _rangeButtons->setExclusive(true);
    // idClicked comes from the user's clicks only, not from setChecked, so setRange can check a
    // button without being called again.
    connect(_rangeButtons, &QButtonGroup::idClicked, this, [this](int id) { setRange(Range(id)); });
    bar->addSpacing(12);
    // Set before toggled is connected, so restoring the stored choice does not run setUtc and
    // write the setting back. The plot and the panels are given the value directly further down.
    _utcButton->setChecked(ConditionsKeys::Utc.read(_services.settings()));
    _utcButton->setToolTip(tr("Times in UTC rather than local time"));
    connect(_utcButton, &QCheckBox::toggled, this, &ConditionsView::setUtc);
    bar->addWidget(_utcButton);
    bar->addStretch(1);
    _recordStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bar->addWidget(_recordStatus);

    _plot->setUtc(_utcButton->isChecked());
    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addWidget(_plot, 1);
    contentLayout->addLayout(_panels);
    _panels->addWidget(_daysAhead);
    _panels->addWidget(_radioNow);
    _daysAhead->setUtc(_utcButton->isChecked());
    _radioNow->setUtc(_utcButton->isChecked());
    _radioNow->setVisible(FeedKeys::ShowRadioConditions.read(_services.settings()));
    connect(_radioNow, &RadioNowPanel::placeRequested, this, &ConditionsView::placeRequested);
    connect(&_services.settings(), &Settings::changed, this, &ConditionsView::followSetting);
    _scroll->setWidget(content);
    // Lets the content grow with the viewport, the plot taking the spare height through its
    // stretch of 1; scroll bars come in once the content's minimum size no longer fits.
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(_scroll, 1);

    _minuteTimer.setInterval(60 * 1000);
    connect(&_minuteTimer, &QTimer::timeout, this, [this] {
        if (isVisible())
            reloadOnWorker();
    });
    _minuteTimer.start();
}

// Defined here because the header only forward-declares MeasurementRecord, and the unique_ptr
// holding one needs the complete type to delete it.
ConditionsView::~ConditionsView() = default;

QAbstractButton *ConditionsView::rangeButton(Range range) const
{
    return _rangeButtons->button(int(range));
}

void ConditionsView::showConditions(const Feeds::Conditions &conditions)
{
    _conditions = conditions;
    // The plots are built from the record and the feeds' values together, so new values take the
    // same path as new readings.
    recordChanged();
}

void ConditionsView::recordChanged()
{
    _stale = true;
    if (isVisible())
        reloadOnWorker();
}

void ConditionsView::reloadOnWorker()
{
    // Cleared when the read starts, not when it returns: a change that arrives meanwhile while the
    // view is hidden sets it again, and the next showing then reads once more.
    _stale = false;
    const qint64 now = _services.clock().now().toSecsSinceEpoch();
    const QPair<qint64, qint64> span = snapshotSpan(_range, now);
    // With ticket 4 under way, a new range makes reload count to 5; when read 4 comes back, 4 no
    // longer equals 5 and its result is dropped, so older data cannot replace newer.
    const quint64 ticket = ++_readTicket;
    // The path and the span are copied into the job so that it does not reach into the view. `now`
    // is captured too, so that the axis ends at the moment the span was worked out for. _range may
    // be read on return, because setRange counts the ticket on whenever it changes it.
    NodeWorkers::instance().readOnBodyWorker<RecordRead>(
        this, [path = _recordPath, span] { return readRecord(path, span); },
        [this, ticket, now](RecordRead read) {
            // A later read, here or on the worker, has been shown already.
            if (ticket != _readTicket)
                return;
            if (read.open)
                _recordStatus->clear();
            else
                showUnreadableRecord(read.error);
            _plot->setData(makePlotData(read.snapshot, _conditions, _range, now));
        });
    // The panels do not come from the record.
    showPanels(now);
}

void ConditionsView::showUnreadableRecord(const QString &error)
{
    // The record is made by the first feed that arrives; until then, or
    // when it cannot be read, the plots have the feeds' Kp alone.
    _recordStatus->setText(QFileInfo::exists(_recordPath) ? tr("The measurement record cannot be read: %1").arg(error)
                                                          : tr("No measurements recorded yet"));
}

void ConditionsView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Read at once rather than on the worker, so that the plots have their data before the view is
    // first painted.
    if (_stale)
        reload();
}

void ConditionsView::reload()
{
    _stale = false;
    // Makes any worker read still under way out of date, since this one is shown immediately.
    ++_readTicket;
    const qint64 now = _services.clock().now().toSecsSinceEpoch();
    const QPair<qint64, qint64> span = snapshotSpan(_range, now);
    RecordSnapshot snapshot;
    // This connection is kept from one reload to the next and is separate from the ones the worker
    // opens for itself. A failed opening is not kept, so a record file made later is found by the
    // next reload.
    if (!_record || !_record->isOpen()) {
        _record = std::make_unique<MeasurementRecord>(_recordPath);
        _record->openForReading();
    }
    if (_record->isOpen()) {
        snapshot = _record->snapshot(span.first, span.second);
        _recordStatus->clear();
    } else {
        // The error must be taken before the reset below destroys the record that holds it.
        showUnreadableRecord(_record->error());
        _record.reset();
    }
    _plot->setData(makePlotData(snapshot, _conditions, _range, now));
    showPanels(now);
}

// Uses only values already in memory, so it can be called whenever the bulletins, the place or the
// time change, without reading the record. Without an X-ray value the flare class is passed as an
// empty string.
void ConditionsView::showPanels(qint64 now)
{
    _daysAhead->showBulletins(_bulletins, now);
    const Feeds::RadioNow radio = Feeds::radioNow(_bulletins.wwv.value, _conditions.scales, _conditions.xray, _place);
    _radioNow->showRadio(radio, _bulletins.wwv, _conditions.xray ? _conditions.xray->flareClass : QString(),
                         _place.has_value());
}

// Called for every setting that changes, and acts on one. The range and UTC need nothing here, as
// setRange and setUtc apply their values themselves.
void ConditionsView::followSetting(const QString &key)
{
    if (FeedKeys::ShowRadioConditions.names(key))
        _radioNow->setVisible(FeedKeys::ShowRadioConditions.read(_services.settings()));
}

void ConditionsView::setBulletinFolder(const QString &folder)
{
    _bulletinFolder = folder;
    readBulletins();
}

void ConditionsView::bulletinStored(const QString &fileName)
{
    if (Feeds::isReadBulletin(fileName))
        readBulletins();
}

// Reads all the copies in the folder again, whichever one was stored, and refreshes the panels;
// the plots do not use the bulletins.
void ConditionsView::readBulletins()
{
    _bulletins = Feeds::readBulletinCopies(_bulletinFolder);
    showPanels(_services.clock().now().toSecsSinceEpoch());
}

void ConditionsView::setPlace(const std::optional<Sky::GeoPoint> &place)
{
    _place = place;
    showPanels(_services.clock().now().toSecsSinceEpoch());
}

void ConditionsView::setRange(Range range)
{
    // Done before the early return, so that a call from code also brings the buttons into line.
    // The button is null for an id the group does not hold.
    if (QAbstractButton *button = rangeButton(range))
        button->setChecked(true);
    if (range == _range)
        return;
    _range = range;
    ConditionsKeys::Range.write(_services.settings(), rangeKey(range));
    reload();
}

void ConditionsView::setUtc(bool utc)
{
    // Changing the box emits toggled, which calls this method again with the same value. That
    // inner call finds the box already right and goes no deeper; the outer call then repeats the
    // same settings, which changes nothing.
    if (_utcButton->isChecked() != utc)
        _utcButton->setChecked(utc);
    ConditionsKeys::Utc.write(_services.settings(), utc);
    _plot->setUtc(utc);
    _daysAhead->setUtc(utc);
    _radioNow->setUtc(utc);
}

void ConditionsView::showPlot(Plot plot)
{
    // New data must be in place before the plot is marked and its area is asked for.
    if (_stale)
        reload();
    _plot->setHighlightedPlot(plot);
    const QRectF area = _plot->plotArea(plot);
    // Asks for the area's centre with a margin of half its height plus 24 pixels. For an area 200
    // high centred at y = 300 the margin is 124, so 176 to 424 comes into view. Plot coordinates
    // serve as content coordinates because the plot sits at the content's top left without
    // margins.
    _scroll->ensureVisible(int(area.center().x()), int(area.center().y()), 0, int(area.height() / 2 + 24));
    _plot->setFocus(Qt::OtherFocusReason);
}

void ConditionsView::addPanel(QWidget *panel)
{
    _panels->addWidget(panel);
}

bool ConditionsView::saveImageTo(const QString &path)
{
    const QSize size = _plot->size();
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(size);
        // The view box equals the size, so one SVG unit is one of the widget's pixels and the
        // drawing keeps its proportions on screen.
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(tr("Space weather conditions"));
        QPainter painter;
        if (!painter.begin(&svg))
            return false;
        // A painter on a generator or an image does not take over the widget's font, so it is set
        // before the text is drawn.
        painter.setFont(_plot->font());
        _plot->render(painter, size);
        return painter.end();
    }
    const qreal ratio = _plot->devicePixelRatioF();
    // At a ratio of 2 an 800 by 600 plot gives an image of 1600 by 1200 pixels. Setting the ratio
    // on the image lets render go on working in 800 by 600 coordinates.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.setFont(_plot->font());
    _plot->render(painter, size);
    painter.end();
    // The format is named, so the suffix does not choose it: any path not ending in ".svg" gets
    // PNG data.
    return image.save(path, "PNG");
}

void ConditionsView::saveImage()
{
    QString selected;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString name = QStringLiteral("conditions-%1.png")
                             .arg(_services.clock().now().toUTC().toString(QStringLiteral("yyyyMMdd-HHmm")));
    QString path = QFileDialog::getSaveFileName(this, tr("Save Image"), folder + QLatin1Char('/') + name,
                                                tr("PNG image (*.png);;SVG image (*.svg)"), &selected);
    if (path.isEmpty())
        return;
    // A name typed without a suffix gets one from the chosen filter: "plot" under the SVG filter
    // becomes "plot.svg". saveImageTo then picks the format by that suffix.
    if (QFileInfo(path).suffix().isEmpty())
        path += selected.contains(QLatin1String("svg")) ? QStringLiteral(".svg") : QStringLiteral(".png");
    if (!saveImageTo(path))
        QMessageBox::warning(this, tr("Save Image"), tr("The image could not be saved to %1.").arg(path));
}

bool ConditionsView::exportCsvTo(const QString &path)
{
    // Takes the data the plot already holds instead of reading the record again, so the file
    // matches what is on screen, bounded by the same start and `now`.
    const PlotData &shown = _plot->data();
    return writeFileAtomically(path, conditionsCsv(shown, shown.from, shown.now));
}

void ConditionsView::exportCsv()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name = QStringLiteral("conditions-%1.csv")
                             .arg(_services.clock().now().toUTC().toString(QStringLiteral("yyyyMMdd-HHmm")));
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Export CSV"), folder + QLatin1Char('/') + name, tr("CSV file (*.csv)"));
    // An empty path means the dialog was cancelled, which is not reported as a failure.
    if (!path.isEmpty() && !exportCsvTo(path))
        QMessageBox::warning(this, tr("Export CSV"), tr("The data could not be written to %1.").arg(path));
}

RecordPreferencesPage::RecordPreferencesPage(Services &services, QWidget *parent) : QWidget(parent), _services(services)
{
    setObjectName(QStringLiteral("recordPreferences"));
    auto *days = new QSpinBox(this);
    days->setObjectName(QStringLiteral("measurementDays"));
    // The range comes before the value, because a spin box clamps its value to the range in force,
    // by default 0 to 99. Both precede the connection, so filling the box neither writes the
    // setting nor emits the signal.
    days->setRange(ConditionsKeys::kMinimumDays, ConditionsKeys::kMaximumDays);
    days->setValue(ConditionsKeys::measurementDays(_services.settings()));
    connect(days, &QSpinBox::valueChanged, this, [this](int value) {
        // Written before the signal goes out, so that a receiver reading the setting finds the new
        // number.
        ConditionsKeys::MeasurementDays.write(_services.settings(), value);
        Q_EMIT keptDaysChanged();
    });
    auto *clear = new QPushButton(tr("C&lear the record…"), this);
    clear->setObjectName(QStringLiteral("clearRecord"));
    connect(clear, &QPushButton::clicked, this, [this] {
        // The page deletes nothing itself; it only passes the user's agreement on.
        if (confirmClear())
            Q_EMIT clearRequested();
    });
    auto *about = new QLabel(tr("Corvalet keeps the measurements the feeds deliver, for the Conditions view's "
                                "longer ranges. Empty Cache leaves them."),
                             this);
    about->setWordWrap(true);
    auto *form = new QFormLayout;
    form->addRow(tr("&Keep measurements for (days):"), days);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addLayout(form);
    layout->addWidget(clear, 0, Qt::AlignLeft);
    layout->addStretch(1);
}

bool RecordPreferencesPage::confirmClear()
{
    QMessageBox alert(QMessageBox::Warning, tr("Clear the Record"),
                      tr("Do you really want to remove every recorded measurement?"), QMessageBox::NoButton, this);
    alert.setInformativeText(tr("The feeds hold only the last day: the longer ranges fill again as Corvalet runs."));
    QPushButton *remove = alert.addButton(tr("Clear"), QMessageBox::DestructiveRole);
    alert.addButton(tr("Cancel"), QMessageBox::RejectRole);
    alert.setDefaultButton(qobject_cast<QPushButton *>(alert.buttons().last()));
    alert.exec();
    // Only a click on Clear counts as agreement; Cancel and closing the box with Escape both give
    // false.
    return alert.clickedButton() == static_cast<QAbstractButton *>(remove);
}
