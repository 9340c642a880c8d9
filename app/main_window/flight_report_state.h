#pragma once
// The main window's flight report state (flight_report_handlers.cpp): the run
// going on and the flights since the map was last cleared.
#include <QPolygonF>
#include <cstdint>
#include <memory>
#include <vector>

#include "flight_measures.h"
#include "flight_report.h"
#include "flights_form.h"
#include "orbit_elements.h"
#include "start_conditions_model.h"
#include "main_window.h"

namespace gravitaria {

// What the report keeps between runs: the run going on (its start; its
// samples are the run's own, OrbitState::samples) and the flights since the
// map was last cleared.
struct TSatelliteForm::FlightReport {
    bool running = false;
    LaunchValues launch;  // the start conditions of the run going on
    bool collided = false;
    bool interrupted = false;  // stopped by the user (Escape)
    std::vector<FlightRow> flights;
    std::vector<QPolygonF> sectors;  // the last flight's, km
    // The window "Bilan des vols", a top-level window of its own.
    std::unique_ptr<TFlightsForm> window;
};

}  // namespace gravitaria
