/*
 * Measures contrast the relative-luminance way: each 0–1 channel is linearised, then weighted into
 * a luminance from 0 for black to 1 for white. readableOn darkens a colour, multiplying every
 * channel by 0.95 per step for up to 100 steps, until the ratio against the background is reached.
 */
#include "colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace gravitaria {

namespace {

double channel(double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The +0.05 keeps the ratio finite for black: black on white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& colour, const QColor& background, double ratio) {
    QColor c = colour;
    for (int step = 0; step < 100 && contrastRatio(c, background) < ratio; ++step) {
        c = QColor(static_cast<int>(c.red() * 0.95), static_cast<int>(c.green() * 0.95),
                   static_cast<int>(c.blue() * 0.95));
    }
    return c;
}

}  // namespace gravitaria
