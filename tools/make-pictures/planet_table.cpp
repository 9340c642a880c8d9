// An encyclopedia-style table of the eight planets (its texts in
// app/planet_table.h).
#include <QFont>
#include <QPainter>
#include <QString>

#include "drawings.h"
#include "planet_table.h"

namespace makepictures {

namespace {

const int kLeft = 6;
const int kWidths[] = {84, 62, 92, 76, 92, 118, 123};   // 647 px between 6 px margins
const int kTitleHeight = 30;
const int kHeaderHeight = 40;
const int kRowHeight = 28;

QFont font(int pixels, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void paintCells(QPainter& p, int top, int height, const QStringList& texts, const QColor& fill,
                const QFont& f, bool leftAlignFirst) {
    int x = kLeft;
    for (int c = 0; c < texts.size(); ++c) {
        const QRect cell(x, top, kWidths[c], height);
        p.fillRect(cell, fill);
        p.setPen(QColor(162, 169, 177));
        p.drawRect(cell);
        p.setPen(QColor(32, 33, 34));
        p.setFont(f);
        const int align = (c == 0 && leftAlignFirst) ? (Qt::AlignLeft | Qt::AlignVCenter)
                                                     : (Qt::AlignCenter);
        p.drawText(cell.adjusted(6, 0, -4, 0), align | Qt::TextWordWrap, texts[c]);
        x += kWidths[c];
    }
}

}  // namespace

QImage paintPlanetTable() {
    QImage image(659, 328, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.setPen(QColor(32, 33, 34));
    p.setFont(font(15, true));
    p.drawText(QRect(kLeft, 4, 647, kTitleHeight - 6), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(gravitaria::planets::Title));
    p.setPen(QColor(162, 169, 177));
    p.drawLine(kLeft, kTitleHeight - 1, 659 - kLeft, kTitleHeight - 1);

    QStringList header;
    for (const char* caption : gravitaria::planets::Header) header << QString::fromUtf8(caption);
    int top = kTitleHeight + 4;
    paintCells(p, top, kHeaderHeight, header, QColor(234, 236, 240), font(11, true), false);
    top += kHeaderHeight;

    for (const gravitaria::planets::Row& row : gravitaria::planets::Rows) {
        const QStringList texts = {QString::fromUtf8(row.name), QString(),
                                   QString::fromUtf8(row.diameter), QString::fromUtf8(row.mass),
                                   QString::fromUtf8(row.semiMajorAxis), QString::fromUtf8(row.rotation),
                                   QString::fromUtf8(row.siderealPeriod)};
        paintCells(p, top, kRowHeight, texts, QColor(248, 249, 250), font(12), true);
        // The symbol, larger, in its own cell.
        p.setFont(font(18));
        p.drawText(QRect(kLeft + kWidths[0], top, kWidths[1], kRowHeight), Qt::AlignCenter,
                   QString::fromUtf8(row.symbol));
        top += kRowHeight;
    }

    p.setFont(font(10));
    p.setPen(QColor(84, 89, 93));
    p.drawText(QRect(kLeft, top + 2, 647, 328 - top - 2), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(gravitaria::planets::Footnote));
    return image;
}

}  // namespace makepictures
