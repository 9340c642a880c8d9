// Drawing the title, the legend and the axes (grid, lines, ticks, labels,
// titles) of a laid-out chart.
#include <QFontMetrics>
#include <QPainter>

#include "chart_layout.h"

namespace gravitaria {

namespace {

// Maps the chart's pen style onto Qt's: Dash, Dot and Clear each pick their own line, anything
// else stays solid, and Clear gives NoPen, so a grid set to Clear draws nothing; the pen itself
// comes from chartPen with the painter passed along.
QPen axisPen(const QPainter& p, const QColor& c, int width, TPenStyle style) {
    Qt::PenStyle s = Qt::SolidLine;
    if (style == TPenStyle::Dash) s = Qt::DashLine;
    if (style == TPenStyle::Dot) s = Qt::DotLine;
    if (style == TPenStyle::Clear) s = Qt::NoPen;
    return chartPen(p, c, width, s);
}

}  // namespace

// Positions all come from the layout. Only the entries the layout put in l.legend are drawn, each
// as check box, colour symbol and text, and the frame goes round them afterwards.
void TChart::drawTitleAndLegend(QPainter& p, const Layout& l) {
    p.setFont(l.font);
    const QFontMetrics fm = p.fontMetrics();
    if (!l.titleRect.isEmpty()) {
        p.setPen(QColor(0, 0, 0));
        // Each title line gets a row one font height tall, starting at the top of the title
        // rectangle and moving down a font height per line. Only the horizontal part of
        // Title.Alignment is kept; every line is centred vertically in its row.
        QRect line(l.titleRect.left(), l.titleRect.top(), l.titleRect.width(), fm.height());
        for (const QString& t : Title.Text) {
            p.drawText(line, static_cast<int>((Title.Alignment & Qt::AlignHorizontal_Mask) |
                                              Qt::AlignVCenter), t);
            line.translate(0, fm.height());
        }
    }
    for (const LegendEntry& e : l.legend) {
        const TLineSeries& s = *series_[static_cast<std::size_t>(e.series)];
        // An empty check rectangle means the entry has no check box. The outline is shrunk by one
        // pixel at the right and bottom because a one-pixel pen on drawRect covers one pixel
        // beyond the rectangle's width and height.
        if (!e.check.isEmpty()) {
            p.setPen(QColor(0, 0, 0));
            p.setBrush(QColor(255, 255, 255));
            p.drawRect(e.check.adjusted(0, 0, -1, -1));
            // The tick of an active series is two strokes inside an inset of the box: from the
            // middle of the left edge down to the bottom centre, then up to the top-right corner.
            if (s.Active()) {
                const QRect c = e.check.adjusted(2, 2, -3, -3);
                p.drawLine(c.left(), c.center().y(), c.center().x(), c.bottom());
                p.drawLine(c.center().x(), c.bottom(), c.right(), c.top());
            }
        }
        p.setPen(QColor(0, 0, 0));
        p.setBrush(s.SeriesColor);
        p.drawRect(e.symbol.adjusted(0, 0, -1, -1));
        p.setPen(Legend.FontSeriesColor ? s.SeriesColor : QColor(0, 0, 0));
        p.drawText(e.text, Qt::AlignLeft | Qt::AlignVCenter, s.Title);
    }
    // The frame is the union of every entry's box, widened 3 pixels left, 1 up and 2 right.
    if (Legend.Visible && Legend.Frame && !l.legend.empty()) {
        QRect frame = l.legend.front().box;
        for (const LegendEntry& e : l.legend) frame = frame.united(e.box);
        p.setPen(QColor(0, 0, 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(frame.adjusted(-3, -1, 2, 0));
    }
}

// The parts in their fixed order: grid, axis lines, ticks (left axis, then
// bottom), labels (left, then bottom), titles.
void TChart::drawAxes(QPainter& p, const Layout& l, unsigned parts) {
    // With antialiasing off, the grid, axis lines and ticks land on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setFont(l.font);
    // layoutCache_ is dereferenced here, so it must exist before any axes are drawn.
    const TextMetrics fm(p.fontMetrics(), layoutCache_->widthsFor(p));
    const QRect& r = l.plot;
    const TChartAxis& xa = *bottom_;
    const TChartAxis& ya = *left_;
    const int axisX = r.left() - 1;    // left axis line, outside the plot
    const int axisY = r.bottom() + 1;  // bottom axis line, on the clip's last row
    const QColor black(0, 0, 0);

    // Lines of one pen go in one call: each call of its own costs more
    // than the line, and the pixels are the same.
    std::vector<QLine> lines;
    // The lines are drawn with the pen current at the flush, so each batch must be flushed before
    // the pen changes.
    const auto drawBatch = [&] {
        if (!lines.empty()) p.drawLines(lines.data(), static_cast<int>(lines.size()));
        lines.clear();
    };
    if (parts & AxesGrid) {
        if (xa.Grid.Visible) {
            p.setPen(axisPen(p, xa.Grid.Color, 1, xa.Grid.Style));
            // Grid lines go only at label values whose pixel falls inside the plot, both edges
            // included.
            for (double v : l.xLabels.values) {
                const int x = l.x.valueToPixel(v);
                if (x >= r.left() && x <= r.right()) lines.emplace_back(x, r.top(), x, r.bottom());
            }
            drawBatch();
        }
        if (ya.Grid.Visible) {
            p.setPen(axisPen(p, ya.Grid.Color, 1, ya.Grid.Style));
            for (double v : l.yLabels.values) {
                const int y = l.y.valueToPixel(v);
                if (y >= r.top() && y <= r.bottom()) lines.emplace_back(r.left(), y, r.right(), y);
            }
            drawBatch();
        }
    }
    // The left line runs down to axisY, so the two axis lines meet at (axisX, axisY).
    if (parts & AxesLines) {
        p.setPen(axisPen(p, black, ya.Axis.Width, TPenStyle::Solid));
        p.drawLine(axisX, r.top(), axisX, axisY);
        p.setPen(axisPen(p, black, xa.Axis.Width, TPenStyle::Solid));
        p.drawLine(axisX, axisY, r.right(), axisY);
    }

    // Ticks: major at the labels, minor ones evenly between them (also in
    // the part steps before the first and after the last label).
    p.setPen(axisPen(p, black, 1, TPenStyle::Solid));
    // Example: step 10, count 4 and labels 10, 20, 30 give d = 2 and start = 0. Since i runs to
    // values.size() inclusive, the candidates are 2–8, 12–18, 22–28 and 32–38, and only those
    // within lo..hi are kept. A count ≤ 0, a step ≤ 0 or no labels give none.
    const auto minorValues = [](const AxisLabels& lab, int count, double lo, double hi) {
        std::vector<double> out;
        if (count <= 0 || lab.step <= 0 || lab.values.empty()) return out;
        const double d = lab.step / (count + 1);
        const double start = lab.values.front() - lab.step;
        for (std::size_t i = 0; i <= lab.values.size(); ++i) {
            for (int k = 1; k <= count; ++k) {
                const double v = start + static_cast<double>(i) * lab.step + k * d;
                if (v >= lo && v <= hi) out.push_back(v);
            }
        }
        return out;
    };
    if (parts & AxesLeftTicks) {
        for (double v : l.yLabels.values) {
            const int y = l.y.valueToPixel(v);
            // Unlike the grid, the ticks are not tested against the plot; each ends one pixel
            // short of the axis line.
            lines.emplace_back(axisX - kTick, y, axisX - 1, y);
        }
        for (double v : minorValues(l.yLabels, ya.MinorTickCount, l.y.minimum, l.y.maximum)) {
            const int y = l.y.valueToPixel(v);
            lines.emplace_back(axisX - kMinorTick, y, axisX - 1, y);
        }
    }
    if (parts & AxesBottomTicks) {
        for (double v : l.xLabels.values) {
            const int x = l.x.valueToPixel(v);
            lines.emplace_back(x, axisY + 1, x, axisY + kTick);
        }
        for (double v : minorValues(l.xLabels, xa.MinorTickCount, l.x.minimum, l.x.maximum)) {
            const int x = l.x.valueToPixel(v);
            lines.emplace_back(x, axisY + 1, x, axisY + kMinorTick);
        }
    }
    // Both axes' ticks share one pen, so they go out in one batch.
    drawBatch();

    // Labels.
    const int fh = fm.height();
    if (parts & AxesLeftLabels) {
        // The labels are right-aligned in a box as wide as the widest label, ending kTick +
        // kLabelGap left of the axis line and centred on the tick.
        const int yTextW = maxTextWidth(fm, l.yLabels.texts);
        for (std::size_t i = 0; i < l.yLabels.values.size(); ++i) {
            const int y = l.y.valueToPixel(l.yLabels.values[i]);
            const QRect box(axisX - kTick - kLabelGap - yTextW, y - fh / 2, yTextW, fh);
            p.drawText(box, Qt::AlignRight | Qt::AlignVCenter, l.yLabels.texts[i]);
        }
    }
    if (parts & AxesBottomLabels) {
        // Any angle that is not a multiple of 180 rotates the labels: 90 and 270 both rotate,
        // while 180 stays flat.
        const bool rotated = xa.LabelsAngle % 180 != 0;
        const int xTextW = maxTextWidth(fm, l.xLabels.texts);
        for (std::size_t i = 0; i < l.xLabels.values.size(); ++i) {
            const int x = l.x.valueToPixel(l.xLabels.values[i]);
            const int top = axisY + kTick + kLabelGap;
            if (rotated) {
                p.save();
                p.translate(x, top);
                p.rotate(-90);  // reads upwards, its end next to the axis
                p.drawText(QRect(-xTextW, -fh / 2, xTextW, fh), Qt::AlignRight | Qt::AlignVCenter,
                           l.xLabels.texts[i]);
                p.restore();
            } else {
                // Flat labels are centred on their tick by half their own advance.
                const int tw = fm.horizontalAdvance(l.xLabels.texts[i]);
                p.drawText(QRect(x - tw / 2, top, tw, fh), Qt::AlignHCenter | Qt::AlignTop,
                           l.xLabels.texts[i]);
            }
        }
    }

    if (!(parts & AxesTitles)) return;
    if (!l.bottomTitleRect.isEmpty()) {
        p.drawText(l.bottomTitleRect, Qt::AlignHCenter | Qt::AlignVCenter, xa.Title);
    }
    if (!l.leftTitleRect.isEmpty()) {
        // The origin moves to the rectangle's bottom-left corner and the painter turns -90
        // degrees. A height-by-width box in the turned units then fills the rectangle, with the
        // text reading upwards.
        const QRect t = l.leftTitleRect;
        p.save();
        p.translate(t.left(), t.bottom());
        p.rotate(-90);
        p.drawText(QRect(0, 0, t.height(), t.width()), Qt::AlignHCenter | Qt::AlignVCenter, ya.Title);
        p.restore();
    }
}

// Flat labels: a line of text under the ticks, and a little more for ink
// that reaches past the font's cell.
QRect TChart::bottomLabelBand(const Layout& l) const {
    // The band starts on the axis line's row, spans the whole width and matches where drawAxes
    // puts the flat labels (tick, gap, one font height), plus 3 pixels of ink.
    const int axisY = l.plot.bottom() + 1;
    const int depth = kTick + kLabelGap + QFontMetrics(l.font).height() + 3;
    return QRect(0, axisY, l.size.width(), depth);
}

}  // namespace gravitaria
