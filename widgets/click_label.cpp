/*
 * Makes a QLabel act as a button: a left press followed by a left release inside the label emits
 * clicked. setKeyboardActivation gives it a role, which turns on Tab focus and key activation. On
 * its first call it also installs, once for the whole process, an accessibility factory. For any
 * label whose role is not None, that factory builds a ClickLabelAccessible, which shows the label
 * as a link or a button with one press action that goes through activate(). styleAsLink only
 * changes looks and works on any QLabel.
 */
#include "click_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <mutex>

namespace gravitaria {

namespace {

// A link or a button for assistive technology, pressed as a click presses it.
class ClickLabelAccessible : public QAccessibleWidget {
public:
    // The role is fixed when the interface is built, so a later change of role needs a new
    // interface, which setKeyboardActivation forces by deleting the cached one.
    explicit ClickLabelAccessible(TClickLabel* label)
        : QAccessibleWidget(label, label->clickRole() == TClickRole::Link ? QAccessible::Link
                                                                           : QAccessible::Button) {
        addControllingSignal(QStringLiteral("clicked()"));
    }
    // The name falls back to the label's text when no accessible name is set; the cast holds
    // because the factory builds this only for a TClickLabel.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            if (!name.isEmpty()) return name;
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    // Any action name other than press is ignored; press emits clicked exactly as a mouse click
    // does.
    void doAction(const QString& action) override {
        if (action == pressAction()) static_cast<TClickLabel*>(widget())->activate();
    }
};

QAccessibleInterface* clickLabelFactory(const QString& /*className*/, QObject* object) {
    auto* label = qobject_cast<TClickLabel*>(object);
    // A plain label, or one with role None, gets no interface from here, so it keeps the standard
    // label interface.
    if (label == nullptr || label->clickRole() == TClickRole::None) return nullptr;
    return new ClickLabelAccessible(label);
}

}  // namespace

TClickLabel::TClickLabel(QWidget* parent) : QLabel(parent) {}

void TClickLabel::setKeyboardActivation(TClickRole role, const QString& name) {
    static std::once_flag once;
    // call_once keeps the factory from being installed again for every label and from every
    // thread.
    std::call_once(once, [] { QAccessible::installFactory(&clickLabelFactory); });
    // The role must be stored before the cached interface is deleted: the next query rebuilds the
    // interface through clickLabelFactory, which reads clickRole().
    role_ = role;
    // An interface made before (the label's own, made when its text was
    // set) gives way to this one.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(this))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    // The keyboard only: a click does its work without taking the focus
    // from where the user types.
    setFocusPolicy(role == TClickRole::None ? Qt::NoFocus : Qt::TabFocus);
    // An empty name leaves any earlier accessible name in place; without one, the interface
    // reports the label's text.
    if (!name.isEmpty()) setAccessibleName(name);
}

void TClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    QLabel::mousePressEvent(event);
}

void TClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs the press to have started on this label and the left release to land inside
    // it; dragging off before releasing cancels it.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    // Emitted last, so the base handler has finished with the label before a slot reacts.
    if (click) emit clicked();
}

void TClickLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool space = key == Qt::Key_Space && role_ == TClickRole::Button;
    // Holding the key fires only once, and any modifier other than the keypad flag refuses the
    // key: keypad Enter activates, Shift+Enter goes to QLabel.
    if (role_ != TClickRole::None && (enter || space) && !event->isAutoRepeat() &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void styleAsLink(QLabel& label, bool underlined) {
    QPalette palette = label.palette();
    // WindowText is the palette role QLabel draws its text with.
    palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
    label.setPalette(palette);
    QFont font = label.font();
    font.setUnderline(underlined);
    label.setFont(font);
    label.setCursor(Qt::PointingHandCursor);
}

}  // namespace gravitaria
