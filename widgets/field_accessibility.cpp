/*
 * Reports the integer and decimal fields to assistive technology as spin boxes.
 * installFieldAccessibility registers fieldFactory once; Qt then asks the factory for an interface
 * per object, and only TSpinEdit and TCustomFloatEdit widgets are wrapped in
 * NumericFieldAccessible. That wrapper answers value queries from the field's own value, bounds
 * and step, and text queries (caret, selection, character geometry) from the widget used as a
 * QLineEdit.
 */
#include "field_accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <limits>
#include <mutex>

#include "float_edit.h"
#include "spin_edit.h"

namespace gravitaria {

namespace {

// The text of the label whose buddy `w` is, mnemonic marks removed.
QString buddyCaption(const QWidget* w) {
    // A widget without a parent has no sibling labels, so it gets no caption.
    if (!w->parentWidget()) return {};
    // Only the parent's direct children are searched, and the first label whose buddy is `w` wins.
    for (const QLabel* label : w->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() != w) continue;
        QString text = label->text().simplified();
        // Every '&' is removed, so "&Mass" reads "Mass".
        text.remove(QLatin1Char('&'));
        return text;
    }
    return {};
}

// One object serves three interfaces; interface_cast hands out the matching base pointer.
class NumericFieldAccessible : public QAccessibleWidget,
                               public QAccessibleValueInterface,
                               public QAccessibleTextInterface {
public:
    explicit NumericFieldAccessible(QWidget* field) : QAccessibleWidget(field, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // An explicit accessible name wins; the caption of the label pointing at the field is used
    // only when that name is empty.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? buddyCaption(widget()) : name;
        }
        if (t == QAccessible::Value) return edit()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // A read-only field is announced as not editable.
        s.editable = !edit()->isReadOnly();
        return s;
    }

    QVariant currentValue() const override {
        // A TSpinEdit is tested first; any other widget is taken to be a TCustomFloatEdit, as
        // fieldFactory wraps only those two kinds. The long double is narrowed to double for
        // QVariant.
        if (const auto* spin = qobject_cast<const TSpinEdit*>(widget())) return spin->Value();
        return static_cast<double>(floatEdit()->Value());
    }
    void setCurrentValue(const QVariant& value) override {
        if (auto* spin = qobject_cast<TSpinEdit*>(widget())) spin->setValue(value.toInt());
        else floatEdit()->setValue(value.toDouble());
    }
    QVariant maximumValue() const override {
        // Equal spin bounds are reported as the full int32 range: MinValue 0 and MaxValue 0 give
        // -2147483648 to 2147483647.
        if (const auto* spin = qobject_cast<const TSpinEdit*>(widget()))
            return spin->MinValue() == spin->MaxValue() ? std::numeric_limits<std::int32_t>::max()
                                                        : spin->MaxValue();
        return static_cast<double>(floatEdit()->Max());
    }
    QVariant minimumValue() const override {
        if (const auto* spin = qobject_cast<const TSpinEdit*>(widget()))
            return spin->MinValue() == spin->MaxValue() ? std::numeric_limits<std::int32_t>::min()
                                                        : spin->MinValue();
        return static_cast<double>(floatEdit()->Min());
    }
    QVariant minimumStepSize() const override {
        if (const auto* spin = qobject_cast<const TSpinEdit*>(widget())) return spin->Increment();
        // Decimal fields report a step of 0.
        return 0.0;
    }

    // ---- The text as typed, for reading it back character by character.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // There is at most one selection: any other index, or no selected text, leaves start and
        // end at 0.
        if (index != 0 || !edit()->hasSelectedText()) return;
        *start = edit()->selectionStart();
        *end = *start + static_cast<int>(edit()->selectedText().size());
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int /*index*/) override { lineEdit()->deselect(); }
    // QLineEdit takes a start and a length, so end - start converts the range.
    void setSelection(int /*index*/, int start, int end) override { lineEdit()->setSelection(start, end - start); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { lineEdit()->setCursorPosition(position); }
    QString text(int start, int end) const override { return edit()->text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(edit()->text().size()); }
    QRect characterRect(int offset) const override {
        const QString t = edit()->text();
        if (offset < 0 || offset >= t.size()) return {};
        // From the caret's rectangle, by the advances of the text between.
        const QFontMetrics fm = edit()->fontMetrics();
        const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // Only the caret's rectangle is known, so the left edge is shifted by the text width up to
        // `offset` minus that up to the caret: caret at x 40 after 3 characters 18 px wide, offset
        // 2 with 12 px gives 40 + 12 - 18 = 34.
        const int left = caret.left() + fm.horizontalAdvance(t.left(offset)) -
                         fm.horizontalAdvance(t.left(edit()->cursorPosition()));
        const QRect r(left, caret.top(), fm.horizontalAdvance(t.at(offset)), fm.height());
        // Accessibility works in screen coordinates, hence the mapping to global.
        return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        // The reverse path: screen point into field coordinates, then to a cursor index.
        return lineEdit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int /*start*/, int /*end*/) override {}
    // No text attributes: one empty run over the whole text.
    QString attributes(int /*offset*/, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QLineEdit* lineEdit() const { return static_cast<QLineEdit*>(widget()); }
    const QLineEdit* edit() const { return static_cast<const QLineEdit*>(widget()); }
    TCustomFloatEdit* floatEdit() const { return static_cast<TCustomFloatEdit*>(widget()); }
};

// Returning null leaves every other object to Qt's other factories and built-in interfaces.
QAccessibleInterface* fieldFactory(const QString& /*className*/, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (w && (qobject_cast<TSpinEdit*>(w) || qobject_cast<TCustomFloatEdit*>(w)))
        return new NumericFieldAccessible(w);
    return nullptr;
}

}  // namespace

void installFieldAccessibility() {
    static std::once_flag once;
    // Each field constructor calls this; call_once keeps the factory from being installed more
    // than once.
    std::call_once(once, [] { QAccessible::installFactory(&fieldFactory); });
}

}  // namespace gravitaria
