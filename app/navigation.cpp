/*
 * Switches between the program's windows through the program-wide form pointers, which are
 * non-null only while a ProgramWindows object exists.
 */
#include "navigation.h"

#include <QWidget>

#include "main_window.h"
#include "program_windows.h"
#include "splash_form.h"
#include "wiki_form.h"

namespace gravitaria {

void bringToFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

void showMainWindow() {
    // The main window is shown before the start window is hidden.
    bringToFront(*SatelliteForm);
    SplashForm->hide();
}

void showStartWindow() { bringToFront(*SplashForm); }

void showExtractWindow() { bringToFront(*WikiForm); }

}  // namespace gravitaria
