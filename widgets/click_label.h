#pragma once
// A label or picture that reacts to a click like a button: `clicked` is
// emitted when the left button is released over it after being pressed on it.
// One that stands for a link or a command is made a tab stop too
// (setKeyboardActivation): Enter activates it as a click does (Space too for
// a picture), and assistive technology sees a link or a button with its
// name and its "press" action.
#include <QLabel>

namespace gravitaria {

// What a clickable label is to the keyboard and to assistive technology.
enum class TClickRole { None, Link, Button };

class TClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit TClickLabel(QWidget* parent = nullptr);

    // A tab stop that the keyboard activates; `name`, when given, is its
    // accessible name (a link's is its text otherwise).
    void setKeyboardActivation(TClickRole role, const QString& name = QString());
    TClickRole clickRole() const { return role_; }
    // What a click does: emits `clicked`.
    void activate() { emit clicked(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool pressed_ = false;
    TClickRole role_ = TClickRole::None;
};

// Makes `label` look like a web link: blue (#0000FF), underlined or not,
// with the hand pointer.
void styleAsLink(QLabel& label, bool underlined);

}  // namespace gravitaria
