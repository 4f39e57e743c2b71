// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/auroramap.h"

#include "feeds/polarprojection.h"
#include "platform/filecontents.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace Feeds {

namespace {

// Radians in one degree: multiply by it to enter the trigonometric functions, divide by it to come
// back, as sunAltitude does.
constexpr double kDegrees = M_PI / 180.0;
// Far more than the shipped file (about 130 KB).
constexpr qint64 kMaximumCoastlineBytes = 8 * 1024 * 1024;
// The margin around the disc for the title and the legend, in parts of the size.
constexpr double kDiscMargin = 0.09;

// paletteFor fills this by position, and every field is a QColor, so a field moved or added here
// without the same change in both lists there still compiles and shifts the colours.
struct Palette
{
    QColor background;
    QColor ocean;
    QColor land;
    // Translucent, unlike the other fields: the ocean has to show through the shade. Its alpha is
    // 110 of 255 in the dark palette and 70 in the light one.
    QColor night;
    QColor grid;
    QColor text;
    QColor viewLine;
    QColor place;
};

Palette paletteFor(bool dark)
{
    if (dark)
        return {QColor(0x14, 0x18, 0x20), QColor(0x1c, 0x2a, 0x3c), QColor(0x9a, 0xa8, 0xb8), QColor(0, 0, 0, 110),
                QColor(0x6b, 0x78, 0x88), QColor(0xe8, 0xec, 0xf0), QColor(0xff, 0x5c, 0xc8), QColor(0xff, 0xff, 0xff)};
    return {QColor(0xf4, 0xf6, 0xf8), QColor(0xd6, 0xe4, 0xf0), QColor(0x50, 0x5c, 0x68), QColor(0x10, 0x20, 0x40, 70),
            QColor(0x8a, 0x96, 0xa4), QColor(0x10, 0x18, 0x20), QColor(0xc0, 0x10, 0x90), QColor(0x10, 0x10, 0x10)};
}

// The grid's value between its points, bilinear; longitude east, 0 to 360.
double gridValue(const AuroraGrid &grid, double latitude, double longitude)
{
    // The added turn comes first because fmod keeps the sign of its operand: a longitude of -75
    // becomes 285, and 360 becomes 0.
    const double lon = std::fmod(longitude + 360.0, 360.0);
    const int lon0 = int(std::floor(lon));
    const int lat0 = int(std::floor(latitude));
    const double fx = lon - lon0;
    const double fy = latitude - lat0;
    // Longitude wraps and latitude stops at the poles, so the neighbours asked for below always
    // name a grid point: column 360 reads column 0, and row 91, asked for at latitude 90, reads
    // row 90.
    const auto at = [&](int lo, int la) { return double(grid.at((lo % 360 + 360) % 360, std::clamp(la, -90, 90))); };
    // First along the two rows, then between them. At longitude 359.5 the columns 359 and 0 count
    // half each, so no seam shows at Greenwich.
    const double bottom = at(lon0, lat0) * (1 - fx) + at(lon0 + 1, lat0) * fx;
    const double top = at(lon0, lat0 + 1) * (1 - fx) + at(lon0 + 1, lat0 + 1) * fx;
    return bottom * (1 - fy) + top * fy;
}

// Blends alpha along with the colour. t is not clamped here; the callers keep it between 0 and 1,
// the range in which the channels stay valid.
QColor mix(const QColor &from, const QColor &to, double t)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                            float(from.greenF() + (to.greenF() - from.greenF()) * t),
                            float(from.blueF() + (to.blueF() - from.blueF()) * t),
                            float(from.alphaF() + (to.alphaF() - from.alphaF()) * t));
}

// Walks the picture's pixels and asks the grid for each, instead of plotting grid points, so the
// colouring has no gaps at any size. The colours are translucent and go over what is already in
// the image.
void drawProbability(QImage &image, const PolarProjection &projection, const AuroraGrid &grid)
{
    // The width serves for the height too, so the image must be square, as drawAuroraMap makes it.
    const int size = image.width();
    // One colour per percent, worked out once.
    std::array<QRgb, 101> colours{};
    for (int percent = 0; percent <= 100; ++percent)
        colours[size_t(percent)] = probabilityColour(percent).rgba();
    // Plain ARGB32, because the table holds colours that are not premultiplied; drawNightSide uses
    // the premultiplied format and converts its shade instead.
    QImage layer(image.size(), QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    for (int y = 0; y < size; ++y) {
        auto *row = reinterpret_cast<QRgb *>(layer.scanLine(y));
        for (int x = 0; x < size; ++x) {
            // The half pixel aims at the pixel's centre. Outside the disc there is no geographic
            // point, and the layer stays transparent there.
            const std::optional<PolarProjection::Geo> geo = projection.toGeo(QPointF(x + 0.5, y + 0.5));
            if (!geo)
                continue;
            // Rounds to a whole percent, then clamps so that the index stays within the 101
            // colours whatever the grid holds.
            const int percent = std::clamp(int(std::lround(gridValue(grid, geo->latitude, geo->longitude))), 0, 100);
            row[x] = colours[size_t(percent)];
        }
    }
    QPainter painter(&image);
    painter.drawImage(0, 0, layer);
}

void drawNightSide(QImage &image, const PolarProjection &projection, const QDateTime &moment, const QColor &night)
{
    // Depends on the moment alone, so it is worked out once and not for each pixel.
    const Sky::GeoPoint subsolar = subsolarPoint(moment);
    QImage layer(image.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    // The layer's format expects channels already multiplied by alpha: the light palette's red of
    // 16 at alpha 70 is stored as about 4. Unconverted, the shade would come out too bright.
    const QRgb shade = qPremultiply(night.rgba());
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(layer.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const std::optional<PolarProjection::Geo> geo = projection.toGeo(QPointF(x + 0.5, y + 0.5));
            // Night begins where the Sun's centre is at altitude 0, with one flat shade and no
            // twilight steps.
            if (geo && sunAltitude(subsolar, geo->latitude, geo->longitude) < 0)
                row[x] = shade;
        }
    }
    QPainter painter(&image);
    painter.drawImage(0, 0, layer);
}

void drawCoastlines(QPainter &painter, const PolarProjection &projection, const Coastlines &coastlines,
                    const QColor &colour)
{
    // One degree past the rim latitude, away from the pole, so that outlines run on across the rim
    // instead of ending short of it; the clip region set in drawAuroraMap cuts the excess.
    const double rim = projection.hemisphere() == Hemisphere::North ? PolarProjection::kRimLatitude - 1
                                                                    : -(PolarProjection::kRimLatitude - 1);
    QPainterPath path;
    for (const QList<QPointF> &line : coastlines) {
        bool drawing = false;
        for (const QPointF &point : line) {
            const bool inside = projection.hemisphere() == Hemisphere::North ? point.y() >= rim : point.y() <= rim;
            if (!inside) {
                // Lifts the pen: when the outline comes back inside, it starts a new stretch, and
                // no straight chord joins the two crossings.
                drawing = false;
                continue;
            }
            // The points hold longitude in x and latitude in y, while toPixel takes latitude
            // first.
            const QPointF pixel = projection.toPixel(point.y(), point.x());
            if (drawing)
                path.lineTo(pixel);
            else
                path.moveTo(pixel);
            drawing = true;
        }
    }
    // One pixel wide up to a radius of 400, then growing with the disc: 2 pixels at 800.
    painter.setPen(QPen(colour, std::max(1.0, projection.radius() / 400.0)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void drawLatitudeCircles(QPainter &painter, const PolarProjection &projection, const QColor &colour)
{
    painter.setPen(QPen(colour, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    const double sign = projection.hemisphere() == Hemisphere::North ? 1.0 : -1.0;
    QFont font = painter.font();
    font.setPixelSize(std::max(9, int(projection.radius() / 32)));
    painter.setFont(font);
    // From 80 degrees outward in steps of ten, as far as the rim latitude. The sign turns the same
    // numbers into southern latitudes, which the labels then show with a minus.
    for (int latitude = 80; latitude >= int(PolarProjection::kRimLatitude); latitude -= 10) {
        const double r = projection.radiusOfLatitude(sign * latitude);
        painter.drawEllipse(projection.centre(), r, r);
        // The label on the meridian 45° east of Greenwich, clear of the line.
        const QPointF at = projection.toPixel(sign * latitude, 135.0);
        painter.drawText(at + QPointF(3, -3), QStringLiteral("%1°").arg(sign * latitude));
    }
    // The meridians stop at 80 degrees so that they do not crowd together at the pole. The loop
    // ends before 180, which is the same meridian as -180.
    for (int longitude = -180; longitude < 180; longitude += 30)
        painter.drawLine(projection.toPixel(sign * 80, longitude),
                         projection.toPixel(sign * PolarProjection::kRimLatitude, longitude));
}

void drawViewLine(QPainter &painter, const PolarProjection &projection, const ViewLine &line, const QColor &colour)
{
    QPen pen(colour, std::max(2.0, projection.radius() / 160.0));
    if (line.estimated)
        pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QPainterPath path;
    bool drawing = false;
    const qsizetype count = line.latitude.size();
    // Around the whole circle, closing it where both ends are known.
    for (qsizetype i = 0; i <= count; ++i) {
        const std::optional<double> latitude = line.latitude[i % count];
        if (!latitude) {
            drawing = false;
            continue;
        }
        const QPointF pixel = projection.toPixel(*latitude, double(i % count));
        if (drawing)
            path.lineTo(pixel);
        else
            path.moveTo(pixel);
        drawing = true;
    }
    painter.drawPath(path);
}

void drawPlace(QPainter &painter, const PolarProjection &projection, const Sky::GeoPoint &place, const QString &name,
               const Palette &palette)
{
    const QPointF at = projection.toPixel(place.latitude, place.longitude);
    const double r = std::max(4.0, projection.radius() / 90.0);
    // The outline in the background colour sets the dot off from coastlines and view lines that
    // pass beneath it.
    painter.setPen(QPen(palette.background, 2));
    painter.setBrush(palette.place);
    painter.drawEllipse(at, r, r);
    if (!name.isEmpty()) {
        QFont font = painter.font();
        font.setPixelSize(std::max(10, int(projection.radius() / 26)));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(palette.text);
        painter.drawText(at + QPointF(r + 3, r), name);
    }
}

void drawLegend(QPainter &painter, const QRectF &area, const Palette &palette)
{
    const double barHeight = area.height() * 0.35;
    QLinearGradient gradient(area.left(), 0, area.right(), 0);
    // Stops run from 10% at position 0 to 100% at position 1; 50% lies at 40 / 90, about 0.44. Ten
    // stops taken from probabilityColour keep the bar in step with the map's colours.
    for (int percent = 10; percent <= 100; percent += 10)
        gradient.setColorAt((percent - 10) / 90.0, probabilityColour(percent));
    const QRectF bar(area.left(), area.top(), area.width(), barHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRect(bar);
    painter.setPen(palette.text);
    QFont font = painter.font();
    font.setPixelSize(std::max(9, int(area.height() * 0.38)));
    font.setBold(false);
    painter.setFont(font);
    for (int percent : {10, 50, 90}) {
        // The same mapping as the gradient stops, so each label is centred beneath its own colour.
        // On a bar 270 wide, 50% falls 120 from the left.
        const double x = area.left() + area.width() * (percent - 10) / 90.0;
        painter.drawText(QRectF(x - 30, bar.bottom(), 60, area.height() - barHeight), Qt::AlignHCenter | Qt::AlignTop,
                         QStringLiteral("%1%").arg(percent));
    }
}

} // namespace

// Tolerant of bad input: a pair that cannot be read is left out and its neighbours are joined
// directly, and a run left with fewer than two points is dropped, since it draws nothing.
Coastlines coastlinesFromText(const QByteArray &text)
{
    Coastlines coastlines;
    for (const QByteArray &line : text.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith('#'))
            continue;
        QList<QPointF> run;
        for (const QByteArray &pair : trimmed.split(' ')) {
            const qsizetype comma = pair.indexOf(',');
            bool lonOk = false;
            bool latOk = false;
            const double longitude = pair.left(comma).toDouble(&lonOk);
            const double latitude = pair.mid(comma + 1).toDouble(&latOk);
            // Also turns away the empty pieces that doubled spaces leave, as they have no comma.
            // Longitudes up to 360 either way let both the -180 to 180 and the 0 to 360
            // conventions through.
            if (comma < 0 || !lonOk || !latOk || std::abs(latitude) > 90 || std::abs(longitude) > 360)
                continue;
            run.append(QPointF(longitude, latitude));
        }
        if (run.size() >= 2)
            coastlines.append(run);
    }
    return coastlines;
}

Coastlines readCoastlines(const QString &path)
{
    const std::optional<QByteArray> contents = readFileContents(path, kMaximumCoastlineBytes);
    return contents ? coastlinesFromText(*contents) : Coastlines();
}

QColor probabilityColour(int percent)
{
    if (percent < kOvalThresholdPercent)
        return QColor(0, 0, 0, 0);
    const QColor green(0x20, 0xc0, 0x40, 170);
    const QColor yellow(0xf0, 0xe0, 0x20, 200);
    const QColor red(0xe0, 0x20, 0x20, 220);
    if (percent >= 90)
        return red;
    // Halfway to yellow at 30%: t is 20 / 40, which gives red 136, green 208, blue 48 and alpha
    // 185. At 50% t is 1, so the next branch carries on from exactly yellow.
    if (percent <= 50)
        return mix(green, yellow, (percent - 10) / 40.0);
    // Values of 90 and more have already returned, so t stays below 1 here; 70% gives 0.5.
    return mix(yellow, red, (percent - 50) / 40.0);
}

// The Sun stands overhead where the latitude equals its declination and the local sidereal time
// equals its right ascension.
Sky::GeoPoint subsolarPoint(const QDateTime &moment)
{
    const double jd = Sky::julianDateFromMsecs(moment.toMSecsSinceEpoch());
    const Sky::EquatorialPosition sun = Sky::sunPosition(jd);
    // Brings the difference into -180 to 180; 540 is a full turn to keep fmod's operand positive
    // plus the half turn taken off again. Right ascension 20 and sidereal time 300 give -280, then
    // 260, then 80 degrees east.
    double longitude = std::fmod(sun.rightAscension - Sky::siderealTimeDegrees(jd) + 540.0, 360.0) - 180.0;
    return {sun.declination, longitude};
}

// The longitudes enter only through the cosine of their difference, so -75 and 285 mean the same
// here. With the Sun over 0, 0, a point on the equator at longitude 60 has a sine of 0.5 and an
// altitude of 30 degrees.
double sunAltitude(const Sky::GeoPoint &subsolar, double latitude, double longitude)
{
    const double sine = std::sin(latitude * kDegrees) * std::sin(subsolar.latitude * kDegrees) +
                        std::cos(latitude * kDegrees) * std::cos(subsolar.latitude * kDegrees) *
                            std::cos((longitude - subsolar.longitude) * kDegrees);
    // Rounding can push the sine just past 1 near the subsolar point, where asin would return NaN.
    return std::asin(std::clamp(sine, -1.0, 1.0)) / kDegrees;
}

PolarProjection auroraMapProjection(Hemisphere hemisphere, int size)
{
    // At 800 pixels the top margin is 72 and the bottom one 64.8, so the radius is 331.6 and the
    // centre lies at 400, 403.6. drawAuroraMap never draws smaller than 200 pixels, so pass the
    // size of the finished picture here to match its disc.
    const double top = size * kDiscMargin;
    const double radius = (size - top - size * kDiscMargin * 0.9) / 2.0;
    return PolarProjection(hemisphere, QPointF(size / 2.0, top + radius), radius);
}

QImage drawAuroraMap(const AuroraMapInput &input)
{
    const int size = std::max(200, input.size);
    const Palette palette = paletteFor(input.dark);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(palette.background);
    const double top = size * kDiscMargin;
    const PolarProjection projection = auroraMapProjection(input.hemisphere, size);
    const double radius = projection.radius();
    {
        // The braces end this painter before drawNightSide and drawProbability open their own: an
        // image takes only one active painter at a time.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette.ocean);
        painter.drawEllipse(projection.centre(), radius, radius);
    }
    if (input.nightAt.isValid())
        drawNightSide(image, projection, input.nightAt, palette.night);
    if (input.grid)
        drawProbability(image, projection, *input.grid);

    // Opened only after both layers are done, so lines and labels lie over the colours.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRegion(
        QRegion(QRectF(projection.centre() - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)).toAlignedRect(),
                QRegion::Ellipse));
    drawCoastlines(painter, projection, input.coastlines, palette.land);
    drawLatitudeCircles(painter, projection, palette.grid);
    for (const ViewLine &line : input.viewLines)
        drawViewLine(painter, projection, line, palette.viewLine);
    if (input.place)
        drawPlace(painter, projection, *input.place, input.placeName, palette);
    // The title, the legend and the view line's key lie outside the disc and would be cut away by
    // the clip.
    painter.setClipping(false);

    QFont font = painter.font();
    // The drawing steps above leave their own font in the painter, so size and weight are set
    // afresh here.
    font.setPixelSize(std::max(12, size / 34));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(palette.text);
    painter.drawText(QRectF(size * 0.03, size * 0.01, size * 0.94, top * 0.55), Qt::AlignLeft | Qt::AlignVCenter,
                     input.title);
    font.setBold(false);
    font.setPixelSize(std::max(10, size / 52));
    painter.setFont(font);
    painter.drawText(QRectF(size * 0.03, size * 0.01 + top * 0.5, size * 0.94, top * 0.45),
                     Qt::AlignLeft | Qt::AlignVCenter, input.subtitle);

    const double legendTop = projection.centre().y() + radius + size * 0.012;
    // The colours' key only where there are colours.
    if (input.grid)
        drawLegend(painter, QRectF(size * 0.62, legendTop, size * 0.34, size - legendTop - size * 0.008), palette);
    if (!input.viewLines.isEmpty()) {
        // The middle of the label's box, which is 0.6 of the remaining height, so the sample
        // stroke lines up with the text.
        const double y = legendTop + (size - legendTop) * 0.3;
        QPen pen(palette.viewLine, std::max(2.0, radius / 160.0));
        // The key describes the first view line only, which is why the order of the list matters.
        if (input.viewLines.first().estimated)
            pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.drawLine(QPointF(size * 0.03, y), QPointF(size * 0.09, y));
        painter.setPen(palette.text);
        const QString label = input.viewLines.first().estimated
                                  ? QCoreApplication::translate("AuroraMap", "View line (estimate from Kp %1)")
                                        .arg(input.viewLines.first().kp, 0, 'f', 1)
                                  : QCoreApplication::translate("AuroraMap", "View line: aurora 5° above the horizon");
        painter.drawText(QRectF(size * 0.1, legendTop, size * 0.5, (size - legendTop) * 0.6),
                         Qt::AlignLeft | Qt::AlignVCenter, label);
    }
    return image;
}

} // namespace Feeds
