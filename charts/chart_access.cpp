// What the chart offers assistive technology and the keyboard: its role,
// name and description, and a check box over each legend entry.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPainter>
#include <cmath>
#include <mutex>

#include "chart.h"

namespace gravitaria {

namespace {

double channel(double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// Black or white, whichever contrasts more with the background (3:1 at
// the least either way).
QColor focusMarkOn(const QColor& background) {
    const double l = 0.2126 * channel(background.redF()) + 0.7152 * channel(background.greenF()) +
                     0.0722 * channel(background.blueF());
    return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? QColor(0, 0, 0) : QColor(255, 255, 255);
}

// A legend entry's check box: it draws nothing but its focus mark (the
// chart draws the entry under it) and lets the clicks through to the chart,
// whose click on an entry toggles the series.
class LegendToggle : public QCheckBox {
public:
    LegendToggle(TChart& chart, TLineSeries& series) : QCheckBox(&chart), chart_(chart), series_(series) {
        setFocusPolicy(Qt::TabFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        connect(this, &QAbstractButton::toggled, this, [this](bool on) { series_.SetActive(on); });
    }
    TLineSeries& series() const { return series_; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!hasFocus()) return;
        QPainter p(this);
        p.setPen(QPen(focusMarkOn(chart_.Color), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
            event->accept();
            click();
            return;
        }
        QCheckBox::keyPressEvent(event);
    }

private:
    TChart& chart_;
    TLineSeries& series_;
};

LegendToggle* toggleOf(const std::vector<QAbstractButton*>& toggles, const TLineSeries& series) {
    for (QAbstractButton* t : toggles) {
        auto* toggle = static_cast<LegendToggle*>(t);
        if (&toggle->series() == &series) return toggle;
    }
    return nullptr;
}

class ChartAccessible : public QAccessibleWidget {
public:
    explicit ChartAccessible(QWidget* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}
};

QAccessibleInterface* chartFactory(const QString& /*className*/, QObject* object) {
    if (auto* chart = qobject_cast<TChart*>(object)) return new ChartAccessible(chart);
    return nullptr;
}

}  // namespace

void TChart::Describe(const QString& name, const QString& description) {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(&chartFactory); });
    setAccessibleName(name);
    setAccessibleDescription(description);
}

std::vector<QAbstractButton*> TChart::LegendToggles() {
    std::vector<QAbstractButton*> toggles;
    for (const auto& s : series_) {
        if (!(Legend.Visible && Legend.CheckBoxes && s->ShowInLegend)) continue;
        LegendToggle* toggle = toggleOf(legendToggles_, *s);
        if (toggle == nullptr) {
            toggle = new LegendToggle(*this, *s);
            toggle->setAccessibleName(s->Title);
            toggle->setChecked(s->Active());
            legendToggles_.push_back(toggle);
        }
        toggles.push_back(toggle);
    }
    askLegendTogglesPlacement();
    return toggles;
}

void TChart::askLegendTogglesPlacement() {
    if (legendToggles_.empty()) return;
    screenLegendBoxes_ = legendBoxes_;
    if (togglesPlacementAsked_) return;
    togglesPlacementAsked_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            togglesPlacementAsked_ = false;
            placeLegendToggles();
        },
        Qt::QueuedConnection);
}

void TChart::placeLegendToggles() {
    // Before the first drawing on screen nothing is laid out yet.
    if (screenLegendBoxes_.empty()) return;
    for (std::size_t i = 0; i < series_.size(); ++i) {
        LegendToggle* toggle = toggleOf(legendToggles_, *series_[i]);
        if (toggle == nullptr) continue;
        const QRect box = i < screenLegendBoxes_.size() ? screenLegendBoxes_[i] : QRect();
        if (box.isEmpty()) {
            toggle->hide();
            continue;
        }
        // Room round the entry for the focus mark.
        toggle->setGeometry(box.adjusted(-3, -2, 3, 2).intersected(rect()));
        toggle->setAccessibleName(series_[i]->Title);
        toggle->setChecked(series_[i]->Active());
        toggle->show();
    }
}

void TChart::noteSeriesActive(const TLineSeries& series) {
    if (LegendToggle* toggle = toggleOf(legendToggles_, series)) toggle->setChecked(series.Active());
}

}  // namespace gravitaria
