#pragma once
// What a focus indicator changed on screen, for the focus tests of the
// controls and of the main window.
#include <QColor>
#include <QImage>
#include <QRect>

#include "colour_contrast.h"

namespace gravitaria::test {

// The pixels of the band two pixels wide round `control` (the ring's and
// one more), inside and out, whose colour in `with` contrasts at 3:1 or
// more with their colour in `without`.
inline int changedAround(const QImage& with, const QImage& without, const QRect& control) {
    const QRect band = control.adjusted(-2, -2, 2, 2).intersected(with.rect());
    const QRect inside = control.adjusted(2, 2, -2, -2);
    int n = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (!inside.contains(x, y) &&
                contrastRatio(QColor(with.pixel(x, y)), QColor(without.pixel(x, y))) >= 3.0)
                ++n;
    return n;
}

}  // namespace gravitaria::test
