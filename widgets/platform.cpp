/*
 * Holds the services in force behind one pointer that starts at a static Qt implementation. It
 * implements those services with Qt's beep, message boxes, desktop services, thread sleeps and
 * file dialog.
 */
#include "platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QThread>
#include <QUrl>

namespace gravitaria {

namespace {
QtPlatform realPlatform;
Platform* current = &realPlatform;
}  // namespace

Platform& platform() { return *current; }

// A null argument resets the pointer to the static real services, so platform() always has an
// object to return.
void setPlatform(Platform* p) { current = p ? p : &realPlatform; }

void QtPlatform::beep() { QApplication::beep(); }

void QtPlatform::showMessage(const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
    box.exec();
}

void QtPlatform::messageBox(const QString& text, const QString& caption, MessageIcon icon) {
    QMessageBox::Icon qtIcon = QMessageBox::NoIcon;
    switch (icon) {
    case MessageIcon::None: qtIcon = QMessageBox::NoIcon; break;
    case MessageIcon::Information: qtIcon = QMessageBox::Information; break;
    case MessageIcon::Warning: qtIcon = QMessageBox::Warning; break;
    // Stop is shown with Qt's critical icon.
    case MessageIcon::Stop: qtIcon = QMessageBox::Critical; break;
    case MessageIcon::Question: qtIcon = QMessageBox::Question; break;
    }
    QMessageBox box(qtIcon, caption, text, QMessageBox::Ok);
    box.exec();
}

// The verb is not used: the desktop's default handler chooses the action.
bool QtPlatform::openUrl(const QString& url, const QString& /*verb*/) {
    return QDesktopServices::openUrl(QUrl(url));
}

void QtPlatform::sleepMs(int ms) {
    // Zero or a negative length yields the processor instead of sleeping.
    if (ms <= 0)
        QThread::yieldCurrentThread();
    else
        QThread::msleep(static_cast<unsigned long>(ms));
}

QString QtPlatform::chooseFile(QWidget* parent, const FileDialogRequest& request) {
    QFileDialog dialog(parent, request.caption, request.start, request.filter);
    if (request.kind == FileDialogRequest::Kind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The suffix is added before the dialog asks about replacing a file.
        dialog.setDefaultSuffix(request.defaultSuffix);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // A cancelled dialog, or one accepted with no file, gives an empty string; otherwise the first
    // selected path is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace gravitaria
