/*
 * Draws the map's extra items: positions in km are turned into pixels through the AxisMapping of
 * the drawing being made, so each call needs the mappings of the canvas or painter it draws on.
 * Both discs set the same pen and brush before their ellipse. sweptSectors builds the sectors as
 * km polygons, and drawSweptSectors only converts them to pixels when it fills them.
 */
#include "map_items.h"

#include <QPainter>
#include <algorithm>

#include "chart.h"
#include "chart_setup.h"

namespace gravitaria {

namespace {

// Black outline, silver fill: the attractor's pen and brush.
void useAttractorColours(TCanvas& canvas) {
    canvas.Pen = TPen{QColor(0, 0, 0), 1, TPenStyle::Solid};
    canvas.Brush = TBrush{kAttractorSilver, TBrushStyle::Solid};
}

}  // namespace

void drawAttractorDisc(TCanvas& canvas, const AxisMapping& x, const AxisMapping& y, double radiusKm) {
    useAttractorColours(canvas);
    // The bounding box runs from (−r, r) to (r, −r) in km. For a radius of 6371 its corners are
    // the pixels of (−6371, 6371) and (6371, −6371).
    canvas.Ellipse(x.valueToPixel(-radiusKm), y.valueToPixel(radiusKm), x.valueToPixel(radiusKm),
                   y.valueToPixel(-radiusKm));
}

void drawSatelliteDisc(TCanvas& canvas, const AxisMapping& x, const AxisMapping& y, double xKm,
                       double yKm) {
    useAttractorColours(canvas);
    const int px = x.valueToPixel(xKm);
    const int py = y.valueToPixel(yKm);
    // The box reaches 3 pixels each way from the centre. At px = 100 and py = 50 it spans 97..103
    // across and 53..47 down, which gives the 6-pixel disc.
    canvas.Ellipse(px - 3, py + 3, px + 3, py - 3);
}

std::vector<QPolygonF> sweptSectors(std::span<const FlightSample> samples, std::size_t k) {
    std::vector<QPolygonF> out;
    // Fewer than two samples cannot bound a sector, so the result is an empty list.
    if (samples.size() < 2) return out;
    // A k of 0 is taken as 1; otherwise first would never advance.
    k = std::max<std::size_t>(k, 1);
    // Each sector starts on the sample where the previous one ended. With 7 samples and k = 3 the
    // sectors are 0..3 and 3..6; with 8 samples a third sector covers 6..7.
    for (std::size_t first = 0; first + 1 < samples.size(); first += k) {
        const std::size_t last = std::min(first + k, samples.size() - 1);
        QPolygonF sector;
        sector.reserve(static_cast<qsizetype>(last - first + 2));
        sector << QPointF(0, 0);
        for (std::size_t i = first; i <= last; ++i)
            sector << QPointF(samples[i].x / 1000, samples[i].y / 1000);
        out.push_back(std::move(sector));
    }
    return out;
}

void drawSweptSectors(QPainter& p, const std::vector<QPolygonF>& sectors, const AxisMapping& x,
                      const AxisMapping& y) {
    // save and restore keep the caller's pen, brush and hints for what is drawn after the sectors.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    QPolygon pixels;
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        pixels.clear();
        for (const QPointF& v : sectors[i]) pixels << QPoint(x.valueToPixel(v.x()), y.valueToPixel(v.y()));
        p.setBrush(i % 2 == 0 ? kSectorColourA : kSectorColourB);
        p.drawPolygon(pixels);
    }
    p.restore();
}

}  // namespace gravitaria
