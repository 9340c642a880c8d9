/*
 * Builds the modeless "Bilan des vols" window, which holds a read-only table of flights, a layout
 * for extra panels, an energy chart and three buttons. The owner pushes data in through three
 * calls. showFlights keeps a copy of the rows and rebuilds every cell. showEnergies replots the
 * three energies from the samples. showPositions only stores the samples. The two copy buttons
 * format what was last stored, not what the widgets show. Each button click goes through
 * runHandler, and the first show centres the window.
 */
#include "flights_form.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "chart.h"
#include "chart_setup.h"
#include "error_report.h"
#include "locale_separators.h"
#include "positions_table.h"
#include "window_commands.h"
#include "window_placement.h"

namespace gravitaria {

TFlightsForm::TFlightsForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setUpOwnWindow(*this, QStringLiteral("Bilan des vols"));
    resize(1000, 560);  // the table of flights whole, its 17 columns included

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);

    const QStringList header = flightTableHeader();
    // The column count starts from the header without the impulse column; showFlights widens or
    // narrows the table whenever the header it needs differs.
    TableVols = new QTableWidget(0, static_cast<int>(header.size()), this);
    TableVols->setHorizontalHeaderLabels(header);
    TableVols->verticalHeader()->hide();
    TableVols->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TableVols->setSelectionBehavior(QAbstractItemView::SelectRows);
    TableVols->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Tab goes on to the next control instead of from cell to cell.
    TableVols->setTabKeyNavigation(false);
    TableVols->setAccessibleName(windowTitle());
    // The stretch factors split the spare height 2 to 3 between the table and the energy chart.
    layout->addWidget(TableVols, 2);

    Panels = new QVBoxLayout;
    Panels->setSpacing(6);
    layout->addLayout(Panels);

    ChartEnergies = new TChart(this);
    ChartEnergies->setMinimumHeight(200);
    const EnergyChartSeries energies = setupEnergyChart(*ChartEnergies);
    SeriesEc = &energies.kinetic;
    SeriesEp = &energies.potential;
    SeriesEm = &energies.mechanical;
    layout->addWidget(ChartEnergies, 3);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButtonCopier = new QPushButton(QStringLiteral("Copier le &tableau"), this);
    ButtonCopierPositions = new QPushButton(QStringLiteral("Copier les p&ositions"), this);
    ButtonFermer = new QPushButton(QStringLiteral("&Fermer"), this);
    for (QPushButton* b : {ButtonCopier, ButtonCopierPositions, ButtonFermer}) {
        // With auto-default set, Enter presses whichever of the three buttons has the focus.
        b->setAutoDefault(true);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);

    connect(ButtonCopier, &QPushButton::clicked, this,
            [this] { runHandler([this] { ButtonCopierClick(ButtonCopier); }); });
    connect(ButtonCopierPositions, &QPushButton::clicked, this,
            [this] { runHandler([this] { ButtonCopierPositionsClick(ButtonCopierPositions); }); });
    connect(ButtonFermer, &QPushButton::clicked, this,
            [this] { runHandler([this] { ButtonFermerClick(ButtonFermer); }); });
}

void TFlightsForm::showFlights(const std::vector<FlightRow>& rows) {
    rows_ = rows;
    const NumberSeparators seps = systemSeparators();
    // Flights with impulses add the column of the jumps of Em.
    const bool withImpulses = anyImpulses(rows);
    const QStringList header = flightTableHeader(withImpulses);
    // The header is reset only when its width changes, for example when the first flight with
    // impulses adds the column of the jumps of Em.
    if (TableVols->columnCount() != header.size()) {
        TableVols->setColumnCount(static_cast<int>(header.size()));
        TableVols->setHorizontalHeaderLabels(header);
    }
    // Every cell is created again on each call, so the work grows with the number of flights kept,
    // and rows no longer passed in are dropped.
    TableVols->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const QStringList cells = flightRowCells(rows[static_cast<std::size_t>(r)], true, seps, withImpulses);
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Numbers line up on the right, words on the left.
            const bool words = c == FlightKindColumn || c == FlightCollisionColumn;
            item->setTextAlignment((words ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            TableVols->setItem(r, c, item);
        }
    }
    // Scrolling to the bottom keeps the newest flight, which is the last row, in view.
    if (!rows.empty()) TableVols->scrollToBottom();
}

void TFlightsForm::showEnergies(std::span<const FlightSample> samples, long double mu,
                                long double massKg) {
    // The series are cleared before any check, so a mass of zero or less, or no samples, leaves an
    // empty chart rather than the previous flight's curves.
    for (TLineSeries* s : {SeriesEc, SeriesEp, SeriesEm}) s->Clear();
    // Written as a negation so that a NaN mass also leaves the chart empty.
    if (!(massKg > 0.0L)) return;
    for (const FlightSample& s : samples) {
        if (s.x == 0.0 && s.y == 0.0) continue;  // no potential energy at the centre
        const SampleEnergies e = sampleEnergies(s, mu, massKg);
        const double ec = static_cast<double>(e.kinetic);
        const double ep = static_cast<double>(e.potential);
        const double em = static_cast<double>(e.mechanical);
        // A sample is dropped from all three series when any of its energies is infinite or NaN,
        // so the three curves keep the same times.
        if (!std::isfinite(ec) || !std::isfinite(ep) || !std::isfinite(em)) continue;
        SeriesEc->AddXY(s.t, ec);
        SeriesEp->AddXY(s.t, ep);
        SeriesEm->AddXY(s.t, em);
    }
}

void TFlightsForm::ButtonCopierClick(QObject* /*Sender*/) {
    QApplication::clipboard()->setText(flightTableText(rows_, systemSeparators()));
}

void TFlightsForm::showPositions(std::span<const FlightSample> samples) {
    // The samples are copied because the span's storage belongs to the caller and may change
    // before the copy button is pressed.
    positions_.assign(samples.begin(), samples.end());
}

void TFlightsForm::ButtonCopierPositionsClick(QObject* /*Sender*/) {
    QApplication::clipboard()->setText(
        QString::fromStdString(positionsTableText(positions_, systemSeparators())));
}

void TFlightsForm::ButtonFermerClick(QObject* /*Sender*/) { hide(); }

void TFlightsForm::showEvent(QShowEvent* event) {
    // Only the first show centres the window, so later shows keep wherever the user moved it.
    if (!shownOnce_) {
        shownOnce_ = true;
        centreOnScreen(*this);
    }
    QWidget::showEvent(event);
}

}  // namespace gravitaria
