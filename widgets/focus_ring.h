#pragma once
// The keyboard focus made visible on every control: a ring two pixels wide
// around the control that has the focus (its edge and the pixel outside),
// in the palette's highlight colour darkened until it reaches 4.5:1 against
// the background around the control (on the light faces of the windows,
// it then keeps 3:1 against a black control inside it too). One ring follows the focus from
// control to control and from window to window; it takes no click and no
// focus. The styles' own focus marks stay as they are (faint in some
// styles, absent from controls that paint themselves).
#include <QColor>

class QApplication;
class QWidget;

namespace gravitaria {

inline constexpr int kFocusRingWidth = 2;
// Against the background around the control (the parent's and the window's).
inline constexpr double kFocusRingContrast = 4.5;

// The ring's colour around `control`.
QColor focusRingColour(const QWidget& control);

// Makes the ring follow the application's focus. Once per application;
// later calls do nothing.
void installFocusRing(QApplication& app);

// The ring's widget while it shows around a control (for tests); null
// otherwise.
QWidget* focusRingWidget();

}  // namespace gravitaria
