#pragma once
// What the main window's commands do beyond the window itself: the
// information messages, the memo switch and quitting.
//
//   TSatelliteForm::LicenceClick       (" Infos RK4") -> showIntegratorCredit()
//   TSatelliteForm::Image3Click        (Image3)       -> showForceMessage()
//   TSatelliteForm::CheckBoxMemoClick  (CheckBoxMemo) -> switchMemo(*CheckBoxMemo, *Chart1, *Memo1)
//   TSatelliteForm::ButtonQuitterClick ("&Quitter")   -> quitProgram()
//   TSatelliteForm::fermeture          (closeEvent)   -> closeMainWindow(*this), event accepted
//
// "Version" and "Planètes" ask for the other windows through the main
// window's signals, which the program's start-up connects (navigation.h).
#include <QString>

class QAbstractButton;
class QWidget;

namespace gravitaria {

// The integrator's credit: a plain message captioned "Gravitaria".
QString integratorCreditText();
void showIntegratorCredit();

// The encouragement box of the fourth "A propos" icon.
void showForceMessage();

// Run after CheckBoxMemo has changed its tick: the memo gets its working
// height of 433; the map shows when unticked, the memo when ticked.
void switchMemo(const QAbstractButton& checkBoxMemo, QWidget& chart1, QWidget& memo1);

// Asks the application to terminate: the event loop ends, then main()
// destroys every window and the program exits.
void quitProgram();

// The main window's close: takes its on-screen window down at once, then
// asks the application to terminate.
void closeMainWindow(QWidget& mainWindow);

// One of the main window's own windows ("Bilan des vols", "Manœuvres",
// "Exemples", "Leçon") shown in front and active.
void showInFront(QWidget& window);

// What those windows share: their title, the Tahoma 11 px of the main
// window, and Escape closing them as their "Fermer" does.
void setUpOwnWindow(QWidget& window, const QString& title);

}  // namespace gravitaria
