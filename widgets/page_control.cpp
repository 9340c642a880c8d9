/*
 * Gives the notebook a tab bar that switches between the style's own tab sizes and compact tabs
 * sized to their captions. compact() decides the mode by adding up the style's widths. tabSizeHint
 * and minimumTabSizeHint then return the compact size, and paintEvent draws compact tabs itself so
 * the style's padding is not put back.
 */
#include "page_control.h"

#include <QPen>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace gravitaria {

// No scroll arrows, no elided captions and no stretching, so a compact tab keeps exactly the width
// its hint gives.
TPageControlTabBar::TPageControlTabBar(QWidget* parent) : QTabBar(parent) {
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    setExpanding(false);
}

bool TPageControlTabBar::compact() const {
    const QWidget* notebook = parentWidget();
    const int room = notebook ? notebook->width() : width();
    int total = 0;
    // The base class's hint is called, not the override, so the sum measures the style's widths
    // and does not recurse into compact().
    for (int i = 0; i < count(); ++i) total += QTabBar::tabSizeHint(i).width();
    return total > room;
}

QSize TPageControlTabBar::tabSizeHint(int index) const {
    const QSize styled = QTabBar::tabSizeHint(index);
    if (!compact()) return styled;
    // A caption 40 pixels wide gives a tab 52 pixels wide, at the style's height.
    return {fontMetrics().horizontalAdvance(tabText(index)) + 2 * kCaptionPadding, styled.height()};
}

QSize TPageControlTabBar::minimumTabSizeHint(int index) const { return tabSizeHint(index); }

void TPageControlTabBar::paintEvent(QPaintEvent* event) {
    if (!compact()) {
        QTabBar::paintEvent(event);
        return;
    }
    QStylePainter p(this);
    // The current tab last: its shape overlaps its neighbours'.
    const auto paintTab = [&](int i) {
        QStyleOptionTab tab;
        initStyleOption(&tab, i);
        p.drawControl(QStyle::CE_TabBarTabShape, tab);
        const QPalette::ColorRole role = isTabEnabled(i) ? QPalette::WindowText : QPalette::Dark;
        p.drawItemText(tab.rect, Qt::AlignCenter | Qt::TextShowMnemonic, tab.palette, isTabEnabled(i),
                       tab.text, role);
        // The focused bar marks its current tab: a dotted frame round the
        // caption, in the caption's colour.
        if (i == currentIndex() && hasFocus()) {
            const QRect caption =
                p.fontMetrics().boundingRect(tab.rect, Qt::AlignCenter | Qt::TextShowMnemonic, tab.text);
            p.setPen(QPen(tab.palette.color(QPalette::WindowText), 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(caption.adjusted(-3, -1, 2, 0).intersected(tab.rect.adjusted(1, 1, -2, -2)));
        }
    };
    for (int i = 0; i < count(); ++i)
        if (i != currentIndex()) paintTab(i);
    if (currentIndex() >= 0) paintTab(currentIndex());
}

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent) {
    setTabBar(new TPageControlTabBar(this));
}

}  // namespace gravitaria
