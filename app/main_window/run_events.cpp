/*
 * A RunEvents object lives for the length of one run, and a file-wide counter tracks how many are
 * nested. Only the outermost object installs an application-wide event filter. That filter
 * swallows every input event, noting Escape as a stop request. It also drops timer events aimed at
 * QTimer and single-shot timer objects, and holds the main window's close, resize and move instead
 * of delivering them. wait() and service() let the remaining events through between samples. When
 * the outermost object is destroyed, it removes the filter and posts whatever was held.
 */
#include "run_events.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QTimer>
#include <QWindow>

#include "platform.h"

namespace gravitaria {

namespace {

// The number of RunEvents objects alive; an object created while this is non-zero is nested and
// leaves the filtering to the outermost one.
int activeRuns = 0;

// Keys, shortcuts, mouse (client and non-client area), wheel, enter/leave and hover, touch,
// tablet, context menu, input method and drag-and-drop: all of these are swallowed by eventFilter
// during a run.
bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// The timers the program starts (QTimer, and QTimer::singleShot's own
// objects): held, they fire again once the run is over.
bool isProgramTimer(const QObject* receiver) {
    return qobject_cast<const QTimer*>(receiver) != nullptr || receiver->inherits("QSingleShotTimer");
}

}  // namespace

RunEvents::RunEvents(QWidget& mainWindow) : window_(&mainWindow) {
    // Read before the increment, so only the first object sees 0 and becomes the one that installs
    // the filter and later removes it.
    outermost_ = activeRuns == 0;
    ++activeRuns;
    sinceService_.start();
    if (outermost_) QCoreApplication::instance()->installEventFilter(this);
}

RunEvents::~RunEvents() {
    --activeRuns;
    // Only the outermost object receives filtered events, so only it can have held anything to
    // replay.
    if (!outermost_) return;
    QCoreApplication::instance()->removeEventFilter(this);
    QWidget* w = window_.data();
    // window_ is a QPointer, so it reads null if the main window was destroyed during the run;
    // nothing is replayed then.
    if (w == nullptr) return;
    // Posted, so that they run after the handler that ran the flight.
    if (resizeHeld_) QCoreApplication::postEvent(w, new QResizeEvent(w->size(), w->size()));
    if (moveHeld_) QCoreApplication::postEvent(w, new QMoveEvent(w->pos(), w->pos()));
    if (closeHeld_) {
        // Captures the QPointer rather than the raw pointer, so the queued call checks again that
        // the window still exists when it finally runs.
        QMetaObject::invokeMethod(w, [window = window_] {
            if (window) window->close();
        }, Qt::QueuedConnection);
    }
}

bool RunEvents::running() { return activeRuns > 0; }

void RunEvents::service() {
    // Restarted before processing, so wait(0) measures kServiceIntervalMs from the start of this
    // servicing.
    sinceService_.restart();
    // The filter stays installed throughout, so only non-input events and timers other than ours
    // are handled here.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void RunEvents::wait(int ms) {
    // At delay 0 only a zero-length sleep happens, plus a servicing when due: if the last
    // servicing was 25 ms ago it runs now, but if it was 5 ms ago it does not.
    if (ms <= 0) {
        platform().sleepMs(0);
        if (sinceService_.elapsed() >= kServiceIntervalMs) service();
        return;
    }
    // With ms = 25, the loop sleeps 10, 10, then 5 ms, servicing after each. An Escape caught
    // during a servicing sets stopAsked_ and ends the loop before the next slice.
    for (int left = ms; left > 0 && !stopAsked_; left -= kSliceMs) {
        platform().sleepMs(std::min(left, kSliceMs));
        service();
    }
}

// Matches both the widget and its native QWindow, so a close is held whichever of the two receives
// it.
bool RunEvents::isMainWindow(const QObject* receiver) const {
    const QWidget* w = window_.data();
    return w != nullptr && (receiver == w || receiver == w->windowHandle());
}

bool RunEvents::eventFilter(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    // Input is accepted and consumed, so no control's handler runs; Escape is seen here whichever
    // widget has the focus.
    if (isInput(type)) {
        if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            stopAsked_ = true;
        event->accept();
        return true;
    }
    // Timer events for any other receiver still pass through.
    if (type == QEvent::Timer && isProgramTimer(receiver)) return true;
    if (isMainWindow(receiver)) {
        if (type == QEvent::Close) {
            closeHeld_ = true;
            // Ignoring the event and also returning true means the close is neither delivered nor
            // accepted.
            event->ignore();  // the window stays open for now
            return true;
        }
        // Resize and move are held only when sent to the widget itself; those sent to its QWindow
        // pass through.
        if (type == QEvent::Resize && receiver == window_.data()) {
            resizeHeld_ = true;
            return true;
        }
        if (type == QEvent::Move && receiver == window_.data()) {
            moveHeld_ = true;
            return true;
        }
    }
    return false;
}

}  // namespace gravitaria
