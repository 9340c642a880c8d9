// Contrast ratios as the accessibility rules compute them, and text colours
// darkened until they read on their background.
#include <gtest/gtest.h>

#include "colour_contrast.h"

namespace gravitaria {
namespace {

TEST(ColourContrast, RatiosOfKnownPairs) {
    const QColor white(255, 255, 255), black(0, 0, 0);
    EXPECT_NEAR(contrastRatio(white, black), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(black, white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(white, white), 1.0, 1e-9);
    EXPECT_NEAR(contrastRatio(QColor(255, 0, 0), white), 4.0, 0.01);   // pure red: too light for text
    EXPECT_NEAR(contrastRatio(QColor(0, 0, 255), white), 8.59, 0.01);
}

TEST(ColourContrast, ReadableKeepsWhatReadsAndDarkensTheRest) {
    const QColor window(239, 239, 239);  // the toolkit's window background
    struct Case {
        QColor colour;
        bool kept;
    };
    for (const Case& c : {Case{QColor(0xFF, 0x00, 0x00), false}, Case{QColor(0x00, 0x80, 0x00), false},
                          Case{QColor(0x00, 0x00, 0xFF), true}, Case{QColor(0xFF, 0xFF, 0x00), false}}) {
        const QColor text = readableOn(c.colour, window);
        EXPECT_GE(contrastRatio(text, window), 4.5) << c.colour.name().toStdString();
        EXPECT_EQ(text == c.colour, c.kept) << c.colour.name().toStdString();
        // The same hue: a darker shade, not another colour.
        EXPECT_EQ(text.hsvHue(), c.colour.hsvHue()) << c.colour.name().toStdString();
    }
}

}  // namespace
}  // namespace gravitaria
