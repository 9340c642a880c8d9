#pragma once
// The speed vector on the map: an arrow at the satellite, its length
// proportional to the speed, with the scale shown in the map's lower left
// corner; and the small triangles that mark where impulses were given.
#include <QColor>
#include <QString>

#include "axis_mapping.h"
#include "number_text.h"

namespace gravitaria {

class TCanvas;

inline const QColor kSpeedArrowColour = QColor(0x00, 0x50, 0xA0);   // dark blue, 8:1 on white
inline const QColor kImpulseMarkColour = QColor(0xC0, 0x00, 0x60);   // dark magenta, 6:1 on white

// Pixels of the scale's reference arrow.
inline constexpr int kSpeedScalePixels = 40;

// The speed the reference arrow stands for: 1, 2 or 5 × 10^k m/s, the
// largest not above `typicalSpeed` (at least 1 m/s), so that the arrows
// are one to a few times the reference's length.
double speedScaleOf(double typicalSpeed);

// The speed that sets the scale for a start: its own speed, or the circular
// speed at its distance when it starts at rest, or 1000 m/s.
double typicalSpeed(double speed, double mu, double distanceM);

// "5 000 m/s", with the locale's separators.
QString speedScaleText(double scale, const NumberSeparators& seps);

// The arrow from the satellite at (xKm, yKm), velocity (vx, vy) m/s, for a
// reference arrow of kSpeedScalePixels standing for `scale` m/s.
void drawSpeedArrow(TCanvas& canvas, const AxisMapping& x, const AxisMapping& y, double xKm,
                    double yKm, double vx, double vy, double scale);

// The reference arrow and its text in the plot's lower left corner.
void drawSpeedScale(TCanvas& canvas, const AxisMapping& x, const AxisMapping& y, const QString& text);

// A small triangle at an impulse point (km), pointing along the velocity
// after the impulse.
void drawImpulseMark(TCanvas& canvas, const AxisMapping& x, const AxisMapping& y, double xKm,
                     double yKm, double vx, double vy);

}  // namespace gravitaria
