#include "focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "colour_contrast.h"

namespace gravitaria {

namespace {

// The ring itself: a child of the focused control's window, above its other
// children, masked to a frame so that it paints nothing but the frame.
class RingWidget : public QWidget {
public:
    explicit RingWidget(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("gravitariaFocusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
    void setColour(const QColor& colour) {
        if (colour_ == colour) return;
        colour_ = colour;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), colour_);
    }

private:
    QColor colour_;
};

// Follows the application's focus and keeps the ring around the focused
// control while it moves, changes size or is hidden (its ancestors too).
class FocusFollower : public QObject {
public:
    explicit FocusFollower(QApplication& app) : QObject(&app) {
        connect(&app, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
    }

    QWidget* ring() const { return ring_ && ring_->isVisible() ? ring_.data() : nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange:
        case QEvent::PaletteChange:
            place();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void follow(QWidget* now) {
        for (const QPointer<QWidget>& w : watched_)
            if (w) w->removeEventFilter(this);
        watched_.clear();
        target_ = now;
        // A window that holds the focus itself has no control to mark.
        if (now != nullptr && !now->isWindow()) {
            for (QWidget* w = now; w != nullptr; w = w->isWindow() ? nullptr : w->parentWidget()) {
                w->installEventFilter(this);
                watched_.emplace_back(w);
            }
        }
        place();
    }

    void place() {
        QWidget* target = target_;
        if (target == nullptr || target->isWindow() || !target->isVisible()) {
            if (ring_) ring_->hide();
            return;
        }
        QWidget* window = target->window();
        if (!ring_)
            ring_ = new RingWidget(window);
        else if (ring_->parentWidget() != window)
            ring_->setParent(window);
        // Half of the ring lies on the control's edge, half outside: it
        // covers as little as it can of the controls close by.
        const int out = kFocusRingWidth / 2;
        const QRect around =
            QRect(target->mapTo(window, QPoint(0, 0)), target->size()).adjusted(-out, -out, out, out);
        if (ring_->geometry() != around) {
            ring_->setGeometry(around);
            const int w = kFocusRingWidth;
            const QRect inside = QRect(QPoint(0, 0), around.size()).adjusted(w, w, -w, -w);
            ring_->setMask(QRegion(ring_->rect()).subtracted(QRegion(inside)));
        }
        ring_->setColour(focusRingColour(*target));
        ring_->raise();
        ring_->show();
    }

    QPointer<QWidget> target_;
    QPointer<RingWidget> ring_;
    std::vector<QPointer<QWidget>> watched_;
};

QPointer<FocusFollower>& follower() {
    static QPointer<FocusFollower> f;
    return f;
}

}  // namespace

QColor focusRingColour(const QWidget& control) {
    const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    QColor colour = highlight;
    // Darkened against what lies around the control: its parent's
    // background and its window's.
    for (const QWidget* around : {control.parentWidget(), control.window()}) {
        if (around == nullptr) continue;
        colour = readableOn(colour, around->palette().color(around->backgroundRole()), kFocusRingContrast);
    }
    return colour;
}

void installFocusRing(QApplication& app) {
    if (follower()) return;
    follower() = new FocusFollower(app);
}

QWidget* focusRingWidget() { return follower() ? follower()->ring() : nullptr; }

}  // namespace gravitaria
