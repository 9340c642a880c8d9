/*
 * Shows the thumb's position as a tool tip just below the thumb from press through drag, and hides
 * it on release; Page Up and Page Down move one tick interval.
 */
#include "track_bar.h"

#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>

namespace gravitaria {

TTrackBar::TTrackBar(int minimum, int maximum, int tickFrequency, QWidget* parent)
    : QSlider(Qt::Horizontal, parent) {
    setRange(minimum, maximum);
    setTickInterval(tickFrequency);
    setTickPosition(QSlider::TicksBelow);
    setSingleStep(1);
    setPageStep(tickFrequency);
    connect(this, &QSlider::sliderMoved, this, [this] { showPositionTip(); });
    connect(this, &QSlider::sliderPressed, this, [this] { showPositionTip(); });
    connect(this, &QSlider::sliderReleased, this, [] { QToolTip::hideText(); });
}

QPoint TTrackBar::positionTipPlace() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    // Four pixels below the handle's bottom, centred on it, mapped to global coordinates as
    // QToolTip expects.
    return mapToGlobal(QPoint(handle.center().x(), handle.bottom() + 4));
}

void TTrackBar::showPositionTip() {
    // sliderPosition() follows the thumb while dragging, even when value() lags behind it.
    QToolTip::showText(positionTipPlace(), QString::number(sliderPosition()), this);
}

}  // namespace gravitaria
