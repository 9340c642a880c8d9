/*
 * Runs the method comparison and shows it. A click integrates the form's start conditions by each
 * method, fills the form's method lines and the table, and enables copying. The panel keeps the
 * last MethodComparison in comparison_. showComparison rebuilds the table, the summary and the
 * copy button from it, and both ComparerClick and clearComparison end with that call, so the
 * display always follows comparison_. The form's mapCleared signal discards the comparison, and
 * each check box switches its line's activity directly.
 */
#include "method_comparison_panel.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "chart.h"
#include "chart_setup.h"
#include "colour_contrast.h"
#include "comparison_texts.h"
#include "error_report.h"
#include "locale_separators.h"
#include "main_window.h"

namespace gravitaria {

namespace {

// The check box of a method's line, its text in the line's colour, made
// dark enough to read on the window (the line keeps its own colour).
QCheckBox* lineBox(QWidget* parent, const char* text, const QColor& colour) {
    auto* box = new QCheckBox(QString::fromUtf8(text), parent);
    box->setChecked(true);
    QPalette p = box->palette();
    // readableOn picks a text colour against the window background; only the box's text changes.
    p.setColor(QPalette::WindowText, readableOn(colour, p.color(QPalette::Window)));
    box->setPalette(p);
    return box;
}

// A long column header broken at the blank nearest its middle, so the
// columns stay as narrow as their numbers.
QString headerOnTwoLines(const QString& text) {
    // Headers under 12 characters stay on one line.
    if (text.size() < 12) return text;
    int best = -1;
    // The blank nearest the middle wins, and on a tie the first one is kept. A 16-character header
    // with blanks at 6 and 13 breaks at 6, which is 2 from the middle 8 against 5.
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char(' ') &&
            (best < 0 || std::abs(i - text.size() / 2) < std::abs(best - text.size() / 2)))
            best = i;
    }
    // A header with no blank stays unchanged on one line.
    if (best < 0) return text;
    QString out = text;
    out[best] = QLatin1Char('\n');
    return out;
}

// The method's line: what the map shows, km, in time order.
void fillLine(TLineSeries& line, const MethodTrajectory& t) {
    line.Clear();
    for (const FlightSample& s : t.samples) {
        line.AddXY(static_cast<double>(static_cast<long double>(s.x) / 1000),
                   static_cast<double>(static_cast<long double>(s.y) / 1000));
    }
}

}  // namespace

TMethodComparisonPanel::TMethodComparisonPanel(TSatelliteForm& form, QWidget* parent)
    : QWidget(parent), form_(form) {
    ButtonComparer = new QPushButton(QStringLiteral("Comparer les &méthodes"), this);
    CheckEuler = lineBox(this, methodName(ComparedMethod::Euler), kEulerLine);
    CheckSemiImplicit = lineBox(this, methodName(ComparedMethod::SemiImplicitEuler), kSemiImplicitLine);
    CheckReference = lineBox(this, methodName(ComparedMethod::Reference), kReferenceLine);
    ButtonCopier = new QPushButton(QStringLiteral("Copier la &comparaison"), this);
    // Copying is enabled only by showComparison, after a comparison without error.
    ButtonCopier->setEnabled(false);

    // There is one row per method; column 0 holds the name, and showComparison fills the other
    // columns.
    Table = new QTableWidget(static_cast<int>(ComparedMethodCount),
                             static_cast<int>(ComparisonHeaders.size()), this);
    QStringList headers;
    for (const char* h : ComparisonHeaders) headers << headerOnTwoLines(QString::fromUtf8(h));
    Table->setHorizontalHeaderLabels(headers);
    Table->verticalHeader()->hide();
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionMode(QAbstractItemView::NoSelection);
    Table->setFocusPolicy(Qt::NoFocus);
    Table->setAccessibleName(QStringLiteral("Comparaison des méthodes"));
    // No vertical scroll bar is needed, because fitTable makes the table tall enough for every
    // row.
    Table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Table->setWordWrap(false);
    for (ComparedMethod m : ComparedMethods) {
        auto* name = new QTableWidgetItem(QString::fromUtf8(methodName(m)));
        // The row index is the method's enum value, the same mapping showComparison uses.
        Table->setItem(static_cast<int>(m), 0, name);
    }
    fitTable();

    Summary = new QLabel(this);
    Summary->setWordWrap(true);
    Summary->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonComparer);
    buttons->addSpacing(8);
    for (QCheckBox* b : {CheckEuler, CheckSemiImplicit, CheckReference}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(ButtonCopier);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(Table);
    layout->addWidget(Summary);
    layout->addStretch(1);

    connect(ButtonComparer, &QPushButton::clicked, this, [this] { runHandler([this] { ComparerClick(); }); });
    connect(ButtonCopier, &QPushButton::clicked, this, [this] { runHandler([this] { CopierClick(); }); });
    // bindLine sets the line's activity from its box now and then follows every toggle.
    bindLine(CheckEuler, form_.EulerLine);
    bindLine(CheckSemiImplicit, form_.SemiImplicitLine);
    bindLine(CheckReference, form_.ReferenceLine);
    // Clearing the map also drops the comparison, so the table never describes lines that are
    // gone.
    connect(&form_, &TSatelliteForm::mapCleared, this, [this] { clearComparison(); });
}

void TMethodComparisonPanel::bindLine(QCheckBox* box, TLineSeries* line) {
    line->SetActive(box->isChecked());
    connect(box, &QCheckBox::toggled, this, [line](bool on) { line->SetActive(on); });
}

void TMethodComparisonPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fitTable();
}

void TMethodComparisonPanel::fitTable() {
    Table->resizeColumnsToContents();
    Table->resizeRowsToContents();
    // The header's own size: its height is not laid out before it is shown.
    const QHeaderView* header = Table->horizontalHeader();
    // The total height is the header plus both frame edges plus each row. A 40-pixel header, a
    // 1-pixel frame and rows of 24 give 42 plus 24 per row.
    int height = std::max(header->height(), header->sizeHint().height()) + 2 * Table->frameWidth();
    for (int r = 0; r < Table->rowCount(); ++r) height += Table->rowHeight(r);
    // A visible horizontal scroll bar adds its own height, so the last row is not covered.
    if (Table->horizontalScrollBar()->isVisible()) height += Table->horizontalScrollBar()->height();
    Table->setFixedHeight(height);
}

void TMethodComparisonPanel::ComparerClick() {
    // The table and the lines go first: a comparison that fails leaves
    // nothing of the previous one that could be taken for its result.
    clearComparison();
    const LaunchValues& v = form_.startConditions.values();
    comparison_ = compareMethods(v.attractorMassKg, v.startXKm, v.startYKm,
                                 form_.startConditions.runInputs());
    // After a failed comparison the lines stay empty from the clearing above; the table is blank,
    // but the summary still shows.
    if (comparison_->error == 0) {
        fillLine(*form_.EulerLine, comparison_->trajectory(ComparedMethod::Euler));
        fillLine(*form_.SemiImplicitLine, comparison_->trajectory(ComparedMethod::SemiImplicitEuler));
        fillLine(*form_.ReferenceLine, comparison_->trajectory(ComparedMethod::Reference));
    }
    showComparison();
}

void TMethodComparisonPanel::CopierClick() {
    // Nothing is copied when there is no comparison or it failed, which matches the disabled
    // button.
    if (!comparison_ || comparison_->error != 0) return;
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(comparisonText(*comparison_, systemSeparators())));
}

void TMethodComparisonPanel::showComparison() {
    const NumberSeparators seps = systemSeparators();
    const bool compared = comparison_ && comparison_->error == 0;
    for (ComparedMethod m : ComparedMethods) {
        const int row = static_cast<int>(m);
        // Without a comparison the cells are empty strings, so numbers from an earlier result are
        // overwritten with blanks; column 0 keeps the method name.
        std::array<std::string, 8> cells{};
        if (compared) cells = comparisonCells(*comparison_, m, true, seps);
        for (int col = 1; col < Table->columnCount(); ++col) {
            auto* item = new QTableWidgetItem(QString::fromStdString(cells[static_cast<std::size_t>(col)]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Table->setItem(row, col, item);
        }
    }
    fitTable();
    // The summary is empty only when there is no comparison; a failed one still gets its text.
    Summary->setText(comparison_ ? QString::fromStdString(comparisonSummary(*comparison_, seps))
                                 : QString());
    ButtonCopier->setEnabled(compared);
}

void TMethodComparisonPanel::clearComparison() {
    // Resetting comes first, so showComparison draws the empty state.
    comparison_.reset();
    for (TLineSeries* line : {form_.EulerLine, form_.SemiImplicitLine, form_.ReferenceLine}) {
        line->Clear();
    }
    showComparison();
}

}  // namespace gravitaria
