#pragma once
// Contrast between two colours as the accessibility rules measure it
// (relative luminance, ratio from 1 to 21), and a text colour darkened
// from a given one until it reads on its background.
#include <QColor>

namespace gravitaria {

// (L1 + 0.05) / (L2 + 0.05), the lighter colour's luminance over the darker's.
double contrastRatio(const QColor& a, const QColor& b);

// `colour` itself when it reaches `ratio` against `background`; otherwise the
// same hue darkened step by step until it does (black at the end).
QColor readableOn(const QColor& colour, const QColor& background, double ratio = 4.5);

}  // namespace gravitaria
