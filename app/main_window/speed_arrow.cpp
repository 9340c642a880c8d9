/*
 * Draws the map's speed arrow, its reference scale and the impulse marks on a TCanvas, turning km
 * positions into pixels through the AxisMapping values passed in. The scale comes from
 * speedScaleOf applied to typicalSpeed, rounded down to a 1-2-5 step. An arrow is then
 * kSpeedScalePixels × speed ÷ scale pixels long. Each drawing function sets the canvas pen and
 * brush itself and leaves them changed.
 */
#include "speed_arrow.h"

#include <QPolygon>
#include <cmath>

#include "chart.h"

namespace gravitaria {

namespace {

// The direction (vx, vy) on screen: the vertical axis points up.
QPointF screenDirection(double vx, double vy) {
    // A zero, NaN or infinite length returns the null point, which callers read as having no
    // direction.
    const double n = std::hypot(vx, vy);
    if (!(n > 0) || !std::isfinite(n)) return {};
    // y is negated because pixel rows grow downwards.
    return {vx / n, -vy / n};
}

void arrow(TCanvas& canvas, QPoint from, QPoint to) {
    canvas.Line(from.x(), from.y(), to.x(), to.y());
    const QPointF d = QPointF(to - from);
    const double length = std::hypot(d.x(), d.y());
    // A shaft shorter than one pixel is drawn without a head, since no unit vector can be taken
    // from it.
    if (length < 1) return;
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    // The head is 8 px long, or half the shaft when the shaft is under 16 px. A 10 px shaft, for
    // example, gets a 5 px head that spreads 2.5 px to each side.
    const double head = std::min(8.0, length / 2);
    const QPointF base = QPointF(to) - u * head;
    QPolygon tip;
    tip << to << (base + n * head / 2).toPoint() << (base - n * head / 2).toPoint();
    canvas.Polygon(tip);
}

void useArrowTools(TCanvas& canvas) {
    canvas.Pen = TPen{kSpeedArrowColour, 2, TPenStyle::Solid};
    canvas.Brush = TBrush{kSpeedArrowColour, TBrushStyle::Solid};
}

}  // namespace

double speedScaleOf(double typicalSpeed) {
    // The negated test also catches NaN; any speed below 1 m/s gives a scale of 1.
    if (!(typicalSpeed >= 1) || !std::isfinite(typicalSpeed)) return 1;
    // For 7 300 m/s the decade is 1 000, and 5 000 ≤ 7 300, so the scale is 5 000. For 1 800 m/s,
    // 5 000 and 2 000 are too large, so the scale is 1 000.
    const double decade = std::pow(10.0, std::floor(std::log10(typicalSpeed)));
    for (double step : {5.0, 2.0, 1.0})
        if (step * decade <= typicalSpeed) return step * decade;
    return decade;
}

double typicalSpeed(double speed, double mu, double distanceM) {
    if (speed > 0 && std::isfinite(speed)) return speed;
    if (mu > 0 && distanceM > 0) {
        // The circular speed √(mu/r): mu = 3.986e14 and r = 6.771e6 m give about 7 673 m/s.
        const double circular = std::sqrt(mu / distanceM);
        if (circular > 0 && std::isfinite(circular)) return circular;
    }
    return 1000;
}

QString speedScaleText(double scale, const NumberSeparators& seps) {
    return QString::fromStdString(groupedText(static_cast<long double>(scale), 15, seps)) +
           QStringLiteral(" m/s");
}

void drawSpeedArrow(TCanvas& canvas, const AxisMapping& x, const AxisMapping& y, double xKm,
                    double yKm, double vx, double vy, double scale) {
    const QPoint from(x.valueToPixel(xKm), y.valueToPixel(yKm));
    // For example, 7 673 m/s at a 5 000 m/s scale gives 40 × 7 673 ÷ 5 000 ≈ 61 px; under 1 px,
    // nothing is drawn.
    const double pixels = kSpeedScalePixels * std::hypot(vx, vy) / scale;
    if (!(pixels >= 1) || !std::isfinite(pixels)) return;
    // The length is capped at 4 000 px, so an enormous speed cannot produce an unbounded pixel
    // offset.
    const QPointF d = screenDirection(vx, vy) * std::min(pixels, 4000.0);
    useArrowTools(canvas);
    arrow(canvas, from, from + d.toPoint());
}

void drawSpeedScale(TCanvas& canvas, const AxisMapping& x, const AxisMapping& y, const QString& text) {
    // The reference arrow sits 8 px inside the plot's left and bottom edges, whichever way round
    // each axis mapping runs.
    const int left = std::min(x.startPos, x.endPos) + 8;
    const int bottom = std::max(y.startPos, y.endPos) - 8;
    useArrowTools(canvas);
    arrow(canvas, QPoint(left, bottom - 6), QPoint(left + kSpeedScalePixels, bottom - 6));
    // A thinner pen is used for the caption, which starts 6 px to the right of the arrow's tip.
    canvas.Pen = TPen{kSpeedArrowColour, 1, TPenStyle::Solid};
    canvas.TextOut(left + kSpeedScalePixels + 6, bottom - 14, text);
}

void drawImpulseMark(TCanvas& canvas, const AxisMapping& x, const AxisMapping& y, double xKm,
                     double yKm, double vx, double vy) {
    const QPointF c(x.valueToPixel(xKm), y.valueToPixel(yKm));
    QPointF u = screenDirection(vx, vy);
    // At zero speed the triangle points straight up on screen.
    if (u.isNull()) u = QPointF(0, -1);
    const QPointF n(-u.y(), u.x());
    QPolygon triangle;
    // The tip is 7 px ahead of the point, and the base is 4 px behind it and 10 px wide.
    triangle << (c + u * 7).toPoint() << (c - u * 4 + n * 5).toPoint() << (c - u * 4 - n * 5).toPoint();
    canvas.Pen = TPen{QColor(0, 0, 0), 1, TPenStyle::Solid};
    canvas.Brush = TBrush{kImpulseMarkColour, TBrushStyle::Solid};
    canvas.Polygon(triangle);
}

}  // namespace gravitaria
