// What assistive technology and the keyboard get beyond the controls' own
// names: the names and the descriptions of the map, the speed chart and the
// energy chart, updated at the end of each run, the status line that says
// how a run ended (the texts are the report's, report/flight_descriptions.h),
// and the charts, their legends and the star of "A propos" in the tab order.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QTableWidget>
#include <QPushButton>

#include "bilan_page.h"
#include "chart.h"
#include "chart_setup.h"
#include "click_label.h"
#include "flight_descriptions.h"
#include "flight_report_state.h"
#include "flights_form.h"
#include "locale_separators.h"
#include "method_comparison_panel.h"
#include "main_window.h"
#include "status_notice.h"

namespace gravitaria {

void TSatelliteForm::setUpAccessibility() {
    // The status line in the free band of "Actions", between the memo
    // switch and the buttons under it.
    StatusVol = new TStatusNotice(Actions);
    StatusVol->setGeometry(7, 64, 202, 16);

    Chart1->Describe(kMapAccessibleName, noFlightMapDescription());
    Chart2->Describe(kSpeedChartTitle, noFlightSpeedDescription());
    FlightsForm->ChartEnergies->Describe(kEnergyChartTitle, noFlightEnergyDescription());

    // A chart and its legend's check boxes stand where the chart's page or
    // box stands in the tab order: the speed chart between the pages
    // "Affichage" and "Bilan"; in the flights window, Tab goes down the
    // window as it reads: the table, the comparison's controls, the
    // energies, the buttons.
    QWidget* previous = nullptr;
    const auto next = [&previous](QWidget* w) {
        QWidget::setTabOrder(previous, w);
        previous = w;
    };
    previous = ButtonImprimer;
    next(Chart2);
    for (QWidget* toggle : Chart2->LegendToggles()) next(toggle);
    TFlightsForm& flights = *FlightsForm;
    previous = flights.TableVols;
    const TMethodComparisonPanel& comparison = *MethodComparison;
    const std::vector<QWidget*> middle = {comparison.ButtonComparer,    comparison.CheckEuler,
                                          comparison.CheckSemiImplicit, comparison.CheckReference,
                                          comparison.ButtonCopier,      flights.ChartEnergies};
    for (QWidget* w : middle) next(w);
    for (QWidget* toggle : flights.ChartEnergies->LegendToggles()) next(toggle);
    for (QWidget* w : {flights.ButtonCopier, flights.ButtonCopierPositions, flights.ButtonFermer}) next(w);

    // The star of "A propos" opens its message from the keyboard too, before
    // the page's buttons.
    Image3->setKeyboardActivation(TClickRole::Button, QStringLiteral("Avertissement de la Force"));
    QWidget::setTabOrder(TabSheet6->ButtonBilanVols, Image3);
}

void TSatelliteForm::describeFlight(const FlightMeasures& measured, const OrbitElements& foreseen) {
    const FlightReport& r = *report_;
    FlightSummary flight;
    flight.samples = orbit.samples.samples();
    flight.kind = foreseen.kind;
    flight.impact = measured.impact;
    flight.parameterError = Error;
    flight.end = r.collided      ? FlightEnd::Collision
                 : r.interrupted ? FlightEnd::Interrupted
                 : Error != 0    ? FlightEnd::ParameterError
                                 : FlightEnd::Arrived;
    const NumberSeparators seps = systemSeparators();
    Chart1->Describe(kMapAccessibleName, mapDescription(flight, seps));
    Chart2->Describe(kSpeedChartTitle, speedChartDescription(flight.samples, seps));
    FlightsForm->ChartEnergies->Describe(
        kEnergyChartTitle, energyChartDescription(flight.samples, foreseen.mu, r.launch.satelliteMassKg,
                                                  measured.energyDrift, seps));
    StatusVol->announce(flightEndText(flight, seps));
}

void TSatelliteForm::describeFailedFlight() {
    // The map and the speed chart show the samples before the error; the
    // energies stay those of the flight before.
    FlightSummary flight;
    flight.samples = orbit.samples.samples();
    flight.kind = orbitElements(orbitStartOf(report_->launch)).kind;
    flight.end = FlightEnd::Failed;
    const NumberSeparators seps = systemSeparators();
    Chart1->Describe(kMapAccessibleName, mapDescription(flight, seps));
    Chart2->Describe(kSpeedChartTitle, speedChartDescription(flight.samples, seps));
    StatusVol->announce(flightEndText(flight, seps));
}

void TSatelliteForm::describeNoFlight() {
    Chart1->Describe(kMapAccessibleName, noFlightMapDescription());
    Chart2->Describe(kSpeedChartTitle, noFlightSpeedDescription());
    FlightsForm->ChartEnergies->Describe(kEnergyChartTitle, noFlightEnergyDescription());
    StatusVol->clear();
}

}  // namespace gravitaria
