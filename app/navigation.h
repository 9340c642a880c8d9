#pragma once
// Moves between the three windows:
//
//   TSatelliteForm::Button1Click    ("Version")  -> startWindowAsked -> showStartWindow()
//   TSatelliteForm::ButtonWikiClick ("Planètes") -> extractWindowAsked -> showExtractWindow()
//
// The start window's "&Suite" and the end of its animation call
// showMainWindow(); the extract window's picture click hides it. The main
// window's other commands are in window_commands.h.
class QWidget;

namespace gravitaria {

// Makes a window visible and brings it to the front; a window already
// visible is only brought to the front.
void bringToFront(QWidget& window);

// Shows SatelliteForm, then hides SplashForm.
void showMainWindow();

// Shows SplashForm in front of the main window, which stays shown.
void showStartWindow();

// Shows WikiForm.
void showExtractWindow();

}  // namespace gravitaria
