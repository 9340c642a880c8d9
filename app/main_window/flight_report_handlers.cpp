// The flight report of the main window: the orbit foreseen from the start
// conditions (page "Bilan", recomputed through the fields' change
// notifications), the measures of each flight from its own samples when it
// ends, the table of flights and the energies in the window "Bilan des
// vols", and the swept areas drawn on the map under the trail.
#include <QCheckBox>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <vector>

#include "bilan_page.h"
#include "chart.h"
#include "error_report.h"
#include "flight_measures.h"
#include "flight_report.h"
#include "flight_run.h"
#include "flights_form.h"
#include "locale_separators.h"
#include "method_comparison_panel.h"
#include "orbit_elements.h"
#include "parameter_rules.h"
#include "flight_report_state.h"
#include "main_window.h"
#include "window_commands.h"
#include "spin_edit.h"
#include "status_notice.h"
#include "map_items.h"

namespace gravitaria {

void TSatelliteForm::createBilanPage() {
    report_ = std::make_unique<FlightReport>();
    TabSheet6 = new TBilanPage;
    PageControl1->insertTab(PageControl1->indexOf(TabSheet5), TabSheet6, QStringLiteral("Bilan"));
    report_->window = std::make_unique<TFlightsForm>();
    FlightsForm = report_->window.get();
    // The comparison of the integration methods sits under the flights table.
    MethodComparison = new TMethodComparisonPanel(*this, FlightsForm);
    FlightsForm->Panels->addWidget(MethodComparison);
    connect(TabSheet6->CheckBoxAires, &QCheckBox::toggled, this,
            [this] { runHandler([this] { CheckBoxAiresClick(TabSheet6->CheckBoxAires); }); });
    connect(TabSheet6->ButtonBilanVols, &QPushButton::clicked, this,
            [this] { runHandler([this] { ButtonBilanVolsClick(TabSheet6->ButtonBilanVols); }); });
    Chart1->OnDrawUnderSeries = [this](QPainter& p) { Chart1DrawUnderSeries(p); };
}

void TSatelliteForm::refreshPrediction() {
    if (!TabSheet6) return;
    const OrbitElements o = orbitElements(startConditions.orbitStart());
    TabSheet6->showPrediction(predictionTexts(o, startConditions.values().radiusKm,
                                              startConditions.plannedFlightSeconds(),
                                              systemSeparators()));
}

void TSatelliteForm::beginFlightReport() {
    FlightReport& r = *report_;
    r.running = true;
    r.launch = startConditions.values();
    r.collided = false;
    r.interrupted = false;
    StatusVol->clear();
    // The areas shown belong to the flight that ended; the new one's come
    // when it ends.
    if (!r.sectors.empty()) {
        r.sectors.clear();
        Chart1->Invalidate();
    }
}

void TSatelliteForm::logFlightCollision() { report_->collided = true; }

void TSatelliteForm::endFlightReport() {
    FlightReport& r = *report_;
    if (!r.running) return;
    r.running = false;
    const LaunchValues& v = r.launch;
    const std::span<const FlightSample> samples = orbit.samples.samples();
    const std::span<const ImpulseEvent> impulses = orbit.impulses.events();
    // With impulses, the orbit measured is the one after the last of them.
    const std::span<const FlightSample> measuredSamples = samplesAfterLastImpulse(samples, impulses);
    const StartConditions start = orbitStartOf(v);
    const OrbitElements foreseen = orbitElements(start);
    const FlightMeasures measured = measureFlight(
        measuredSamples, foreseen.mu, static_cast<double>(v.radiusKm) * 1000, r.collided);
    const NumberSeparators seps = systemSeparators();
    LastFlightTexts texts = lastFlightTexts(measured, samples, foreseen.mu, v.satelliteMassKg, seps);
    if (!impulses.empty()) {
        texts.samples = QString::number(samples.size());
        markMeasuredAfterImpulse(texts, measured, impulses.back().t, seps);
    }
    TabSheet6->showLastFlight(texts);

    // A flight that returned no sample (a parameter error) is no flight.
    if (!samples.empty()) {
        // The table compares flights around one body (the third law): a
        // flight around another mass starts a new table, as a change of
        // attractor does.
        if (!r.flights.empty() && r.flights.back().attractorMassKg != v.attractorMassKg)
            r.flights.clear();
        r.flights.push_back(flightRow(static_cast<int>(r.flights.size()) + 1, start, v.timeStep,
                                      v.positions, foreseen, measured, r.collided, impulses,
                                      v.satelliteMassKg));
        FlightsForm->showFlights(r.flights);
    }
    FlightsForm->showEnergies(samples, foreseen.mu, v.satelliteMassKg);
    FlightsForm->showPositions(memoSamples(samples, r.collided));

    const std::optional<double> period =
        measured.period ? measured.period
                        : (foreseen.period ? std::optional<double>(static_cast<double>(*foreseen.period))
                                           : std::nullopt);
    const double duration =
        measuredSamples.empty() ? 0.0 : measuredSamples.back().t - measuredSamples.front().t;
    r.sectors = sweptSectors(measuredSamples, sectorGroupSize(period, v.timeStep, duration));
    if (TabSheet6->CheckBoxAires->isChecked()) Chart1->Invalidate();
    describeFlight(measured, foreseen);
}

void TSatelliteForm::abandonFlightReport() {
    report_->running = false;
    describeFailedFlight();
}

void TSatelliteForm::clearFlightReport() {
    FlightReport& r = *report_;
    r.flights.clear();
    orbit.samples.clear();
    r.collided = false;
    r.sectors.clear();
    FlightsForm->showFlights(r.flights);
    FlightsForm->showEnergies({}, 0, 0);
    FlightsForm->showPositions({});
    TabSheet6->showLastFlight(emptyLastFlightTexts());
    Chart1->Invalidate();
    describeNoFlight();
}

void TSatelliteForm::CheckBoxAiresClick(QObject* /*Sender*/) { Chart1->Invalidate(); }

void TSatelliteForm::ButtonBilanVolsClick(QObject* /*Sender*/) { showInFront(*FlightsForm); }

void TSatelliteForm::Chart1DrawUnderSeries(QPainter& painter) {
    // Unticked, the map is drawn exactly as without the report.
    if (!TabSheet6 || !TabSheet6->CheckBoxAires->isChecked() || report_->sectors.empty()) return;
    drawSweptSectors(painter, report_->sectors, Series1->GetHorizAxis().Mapping(),
                     Series1->GetVertAxis().Mapping());
}

}  // namespace gravitaria
