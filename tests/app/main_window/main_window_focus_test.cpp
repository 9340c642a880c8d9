// Where the keyboard focus is shows on every control of the main window,
// the compact tab bar included: for each stop of Tab on each page, the
// window's picture with the focus there and with the focus nowhere differ
// by a frame round the control, one pixel wide all round at the least,
// whose colour contrasts at 3:1 or more with what was there. Pictures of
// the tab bar and of a start field, with and without the focus, are kept in
// the test's build folder (main-window-focus-*.png).
#include <QAbstractButton>
#include <QImage>
#include <QTabBar>

#include "colour_contrast.h"
#include "focus_ring.h"
#include "../../widgets/focus_pixels.h"
#include "main_window_test_support.h"

namespace gravitaria::test {
namespace {

// The control's frame one pixel outside it, where it lies in the window.
std::vector<QPoint> outerFrame(const QRect& control, const QRect& window) {
    std::vector<QPoint> points;
    const QRect f = control.adjusted(-1, -1, 1, 1);
    for (int x = f.left(); x <= f.right(); ++x)
        for (int y : {f.top(), f.bottom()}) points.emplace_back(x, y);
    for (int y = f.top() + 1; y < f.bottom(); ++y)
        for (int x : {f.left(), f.right()}) points.emplace_back(x, y);
    std::erase_if(points, [&](const QPoint& p) { return !window.contains(p); });
    return points;
}

class FocusVisibilityTest : public SatelliteFormTest {
protected:
    QImage picture() {
        QCoreApplication::processEvents();
        return form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage withoutFocus() {
        form->setFocus(Qt::OtherFocusReason);
        return picture();
    }
    QRect inWindow(const QWidget* w) const { return QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size()); }
    void save(const QImage& image, const QRect& area, const QString& name) {
        image.copy(area).save(QStringLiteral(GRAVITARIA_ARTIFACT_DIR "/main-window-focus-%1.png").arg(name));
    }
};

TEST_F(FocusVisibilityTest, EveryStopOfTabOnEveryPageShowsAFrameAt3To1) {
    showForm();
    int stops = 0;
    for (int page = 0; page < form->PageControl1->count(); ++page) {
        form->PageControl1->setCurrentIndex(page);
        const QImage none = withoutFocus();
        form->NumX->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 60; ++i) {
            QWidget* w = QApplication::focusWidget();
            ASSERT_NE(w, nullptr);
            if (i > 0 && w == form->NumX) break;
            const QImage with = picture();
            const QRect r = inWindow(w);
            const std::size_t frame = outerFrame(r, form->rect()).size();
            EXPECT_GE(changedAround(with, none, r), static_cast<int>(frame) - 4)
                << "page " << page << ": " << w->metaObject()->className() << " "
                << w->accessibleName().toStdString();
            ++stops;
            QTest::keyClick(w, Qt::Key_Tab);
        }
    }
    EXPECT_GT(stops, 6 * 14);
}

TEST_F(FocusVisibilityTest, TheCompactTabBarShowsItsFocusAndItsCurrentTab) {
    showForm();
    QTabBar* tabs = form->PageControl1->tabBar();
    // Compact tabs: the caption and six pixels on each side.
    ASSERT_EQ(tabs->tabRect(0).width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(0)) + 12);
    const QImage none = withoutFocus();
    tabs->setFocus(Qt::TabFocusReason);
    const QImage with = picture();
    const QRect bar = inWindow(tabs);
    save(none, bar.adjusted(-4, -3, 4, 4), QStringLiteral("tabs-without"));
    save(with, bar.adjusted(-4, -3, 4, 4), QStringLiteral("tabs"));
    EXPECT_GE(changedAround(with, none, bar), static_cast<int>(outerFrame(bar, form->rect()).size()) - 4);
    // The current tab carries the style's focus mark too, as wide tabs do.
    const QRect current =
        tabs->tabRect(tabs->currentIndex()).translated(bar.topLeft()).adjusted(3, 3, -3, -3);
    EXPECT_NE(with.copy(current), none.copy(current));

    // A start field, for the pictures.
    form->NumX->setFocus(Qt::TabFocusReason);
    const QImage field = picture();
    const QRect box = inWindow(form->Conditions);
    save(field, box, QStringLiteral("start-field"));
    save(none, box, QStringLiteral("start-field-without"));
}

TEST_F(FocusVisibilityTest, TheRingReadsOnTheWindowsFaceAndOnTheBlackFields) {
    showForm();
    const QColor face = form->palette().color(QPalette::Window);
    for (QWidget* w : {static_cast<QWidget*>(form->NumX), static_cast<QWidget*>(form->ButtonEuler),
                       static_cast<QWidget*>(form->Chart1)}) {
        const QColor ring = focusRingColour(*w);
        EXPECT_GE(contrastRatio(ring, face), 3.0) << w->metaObject()->className();
        EXPECT_GE(contrastRatio(ring, QColor(0, 0, 0)), 3.0) << w->metaObject()->className();
        EXPECT_GE(contrastRatio(ring, QColor(255, 255, 255)), 3.0) << w->metaObject()->className();
    }
}

}  // namespace
}  // namespace gravitaria::test
