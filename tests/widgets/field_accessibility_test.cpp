// What a screen reader is told of the numeric fields: spin buttons with
// their value, bounds and step, named from their caption label, their text
// readable character by character.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QVBoxLayout>
#include <limits>

#include "field_test_support.h"
#include "float_edit.h"
#include "spin_edit.h"

namespace gravitaria::test {
namespace {

QAccessibleInterface* accessible(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

// A field's accessible name comes either from a buddy caption or from an explicit accessible name.
// Value, bounds and step are read through the value interface as integers.
TEST(FieldAccessibility, IntegerFieldsAreSpinButtonsWithValueBoundsAndStep) {
    QWidget window;
    auto* caption = new QLabel(QStringLiteral("Rayon (km)"), &window);
    auto* radius = new TSpinEdit(&window);
    caption->setBuddy(radius);
    radius->setMinValue(10);
    radius->setMaxValue(100000);
    radius->setIncrement(10);
    radius->setText(QStringLiteral("6380"));
    auto* free = new TSpinEdit(&window);   // no bounds: the 32-bit range
    free->setAccessibleName(QStringLiteral("X initial en km"));
    free->setText(QStringLiteral("-40000"));

    struct Case {
        QWidget* field;
        const char* name;
        int value, minimum, maximum, step;
    };
    // The field with no bounds must report the whole int range and a step of 1.
    const Case cases[] = {
        {radius, "Rayon (km)", 6380, 10, 100000, 10},
        {free, "X initial en km", -40000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* a = accessible(c.field);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::SpinBox);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(c.name));
        QAccessibleValueInterface* v = a->valueInterface();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->currentValue().toInt(), c.value);
        EXPECT_EQ(v->minimumValue().toInt(), c.minimum);
        EXPECT_EQ(v->maximumValue().toInt(), c.maximum);
        EXPECT_EQ(v->minimumStepSize().toInt(), c.step);
        EXPECT_TRUE(a->state().editable);
    }
    // A value set through assistive technology is bounded like any other.
    accessible(radius)->valueInterface()->setCurrentValue(200000);
    EXPECT_EQ(radius->text(), QStringLiteral("100000"));
}

// A two-digit decimal field bounded to 1..10 reports its value and bounds as doubles, and its text
// interface must match the field's text exactly.
TEST(FieldAccessibility, DecimalFieldAndItsTextCharacterByCharacter) {
    QWidget window;
    auto* mantissa = new TFloatEdit(&window);
    mantissa->setDigits(2);
    mantissa->setMin(1.0L);
    mantissa->setMax(10.0L);
    mantissa->setValue(6.0L);
    mantissa->Loaded();
    mantissa->setAccessibleName(QStringLiteral("Masse (kg)"));
    QAccessibleInterface* a = accessible(mantissa);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::SpinBox);
    EXPECT_DOUBLE_EQ(a->valueInterface()->currentValue().toDouble(), 6.0);
    EXPECT_DOUBLE_EQ(a->valueInterface()->minimumValue().toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(a->valueInterface()->maximumValue().toDouble(), 10.0);
    QAccessibleTextInterface* t = a->textInterface();
    ASSERT_NE(t, nullptr);
    // The character count and the text are compared with the field's own text, so the check holds
    // whatever decimal separator the locale uses.
    EXPECT_EQ(t->characterCount(), mantissa->text().size());
    EXPECT_EQ(t->text(0, t->characterCount()), mantissa->text());
    EXPECT_EQ(a->text(QAccessible::Value), mantissa->text());
    // Setting selection 0 from character 0 to 1 through the interface must select the first
    // character in the field itself.
    t->setSelection(0, 0, 1);
    int start = -1, end = -1;
    t->selection(0, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 1);
    EXPECT_EQ(mantissa->selectedText(), mantissa->text().left(1));
}

}  // namespace
}  // namespace gravitaria::test
