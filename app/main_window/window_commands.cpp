/*
 * Carries out the main window's side commands: two message boxes through platform(), the switch
 * between chart and memo, quitting through QCoreApplication::exit, and the shared set-up and
 * raising of the main window's own windows. The functions keep no state of their own; each acts
 * only on the widgets it is given.
 */
#include "window_commands.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QShortcut>
#include <QWidget>

#include "error_report.h"
#include "fonts.h"
#include "platform.h"
#include "program_identity.h"

namespace gravitaria {

namespace {
// The memo's working height once the switch has run.
constexpr int kMemoHeight = 433;
}  // namespace

// Built from literal pieces plus kMakerName, with a CR LF line break between the two sentences.
QString integratorCreditText() {
    return QStringLiteral(
               "This implementation of the Runge-Kutta method for solving Second Order Ordinary "
               "Differential Equations when inital values are known adapts two procedures from") +
           QStringLiteral(" the Classroom Numerical Methods Toolbox (1986).") + QStringLiteral("\r\n") +
           QStringLiteral("Adapted for Gravitaria by the physics and chemistry laboratory of the Lycée de l'") +
           kMakerName + QStringLiteral(".");
}

void showIntegratorCredit() { platform().showMessage(integratorCreditText(), kApplicationTitle); }

void showForceMessage() {
    platform().messageBox(QStringLiteral("Que la force soit avec toi pour ce TP. Mène à bien ton protocole !"),
                          QStringLiteral("Avertissement de la Force"), MessageIcon::Information);
}

void switchMemo(const QAbstractButton& checkBoxMemo, QWidget& chart1, QWidget& memo1) {
    // The height is reset on every call, before visibility changes, whichever way the box is
    // ticked.
    memo1.resize(memo1.width(), kMemoHeight);
    const bool memoShown = checkBoxMemo.isChecked();
    // Afterwards exactly one of the chart and the memo is visible.
    chart1.setVisible(!memoShown);
    memo1.setVisible(memoShown);
}

void quitProgram() {
    // Ends every running event loop (a modal box's included); main() then
    // destroys the windows.
    QCoreApplication::exit(0);
}

void closeMainWindow(QWidget& mainWindow) {
    // Hidden first, so the window leaves the screen at once, before the event loop actually ends.
    mainWindow.hide();
    quitProgram();
}

void setUpOwnWindow(QWidget& window, const QString& title) {
    window.setWindowTitle(title);
    window.setFont(tahomaFont(11));
    // The shortcut is parented to the window, so it is destroyed with it and acts for that window
    // only.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}

void showInFront(QWidget& window) {
    window.show();
    // raise and activateWindow come after show, so a window that was hidden also comes to the
    // front and takes the focus.
    window.raise();
    window.activateWindow();
}

}  // namespace gravitaria
