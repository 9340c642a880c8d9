// What the chart offers assistive technology and the keyboard: its role,
// name and description, and the legend's check boxes: reached by Tab,
// named after their series, ticked as the series are active, toggled by
// Space, Enter or a click on the entry, with a focus mark that reads on the
// chart's background.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QTest>
#include <vector>

#include "chart_test_support.h"
#include "colour_contrast.h"

namespace gravitaria {
namespace {

using namespace gravitaria::testing;

class ChartAccessTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    // A speed chart shown in a window, drawn once and its legend placed.
    void showSpeedChart() {
        series = &setupSpeedChart(chart).series3;
        toggles = chart.LegendToggles();
        chart.resize(309, 368);
        chart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
        chart.Repaint();
        QCoreApplication::processEvents();
    }

    TChart chart;
    TLineSeries* series = nullptr;
    std::vector<QAbstractButton*> toggles;
};

TEST_F(ChartAccessTest, ARoleANameAndADescriptionThatSaysWhenItChanges) {
    chart.Describe(QStringLiteral("Carte"), QStringLiteral("Aucun vol."));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&chart);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Chart);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Carte"));
    EXPECT_EQ(a->text(QAccessible::Description), QStringLiteral("Aucun vol."));
    // A tab stop of its own, which a click does not take.
    EXPECT_EQ(chart.focusPolicy(), Qt::TabFocus);

    // (That a screen reader hears of the change is checked on the real
    // program, program_atspi_test.py.)
    chart.Describe(QStringLiteral("Carte"), QStringLiteral("Une ellipse."));
    EXPECT_EQ(a->text(QAccessible::Description), QStringLiteral("Une ellipse."));
}

TEST_F(ChartAccessTest, LegendCheckBoxesNamedTickedAndOverTheirEntries) {
    showSpeedChart();
    ASSERT_EQ(toggles.size(), 3u);
    const char* names[] = {"V", "Vx", "Vy"};
    for (int i = 0; i < 3; ++i) {
        QAbstractButton* t = toggles[static_cast<std::size_t>(i)];
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(t);
        EXPECT_EQ(a->role(), QAccessible::CheckBox);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromLatin1(names[i]));
        EXPECT_TRUE(a->state().checkable);
        EXPECT_EQ(a->state().checked, chart.Series(i).Active()) << names[i];
        EXPECT_EQ(t->focusPolicy(), Qt::TabFocus);
        EXPECT_TRUE(t->isVisible());
        EXPECT_TRUE(t->geometry().contains(chart.LegendBox(i))) << names[i];
        // The chart is the check boxes' parent for assistive technology.
        EXPECT_EQ(a->parent()->object(), &chart);
    }
    // Tab goes from one to the next; the map has none.
    EXPECT_EQ(toggles[0]->nextInFocusChain(), toggles[1]);
    TChart map;
    setupTrajectoryMap(map);
    EXPECT_TRUE(map.LegendToggles().empty());
    // Asked again, the same check boxes.
    EXPECT_EQ(chart.LegendToggles(), toggles);
}

TEST_F(ChartAccessTest, SpaceEnterAndAClickOnTheEntryToggleTheSeries) {
    showSpeedChart();
    TLineSeries& vx = chart.Series(1);
    ASSERT_FALSE(vx.Active());
    QAbstractButton* t = toggles[1];
    t->setFocus(Qt::TabFocusReason);
    QTest::keyClick(t, Qt::Key_Space);
    EXPECT_TRUE(vx.Active());
    EXPECT_TRUE(t->isChecked());
    QTest::keyClick(t, Qt::Key_Return);
    EXPECT_FALSE(vx.Active());
    QTest::keyClick(t, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(vx.Active());
    // A click on the entry goes to the chart, as before; the check box
    // follows.
    QTest::mouseClick(&chart, Qt::LeftButton, {}, chart.LegendBox(1).center());
    EXPECT_FALSE(vx.Active());
    EXPECT_FALSE(t->isChecked());
    // So does a series switched by the program.
    chart.Series(2).SetActive(true);
    EXPECT_TRUE(toggles[2]->isChecked());
}

TEST_F(ChartAccessTest, TheFocusedCheckBoxIsMarkedAt3To1OnTheBackground) {
    showSpeedChart();
    chart.setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const QImage without = chart.grab().toImage();
    toggles[0]->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const QImage with = chart.grab().toImage();
    const QRect box = toggles[0]->geometry();
    int marked = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y)) continue;
            EXPECT_TRUE(box.contains(x, y)) << "the mark strays to " << x << ", " << y;
            if (contrastRatio(QColor(with.pixel(x, y)), QColor(without.pixel(x, y))) >= 3.0) ++marked;
        }
    // A frame round the entry, one pixel wide at the least.
    EXPECT_GE(marked, 2 * (box.width() + box.height()) - 16);
}

}  // namespace
}  // namespace gravitaria
