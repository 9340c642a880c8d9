#pragma once
// What the program says in words of the last flight, for assistive
// technology: what the map, the speed chart and the energy chart show, and
// the line said when a flight ends. Pure functions of the run's samples and
// of the measures computed in orbit/, numbers with the given separators.
#include <QString>
#include <cstdint>
#include <optional>
#include <span>

#include "flight_measures.h"
#include "number_text.h"
#include "orbit_elements.h"

namespace gravitaria {

// How a flight ended.
enum class FlightEnd {
    Arrived,         // its last position, at the planned duration
    Collision,       // on the attractor
    Interrupted,     // by the user (Escape)
    ParameterError,  // the integrator refused the parameters: no sample
    Failed,          // an error stopped the run
};

struct FlightSummary {
    // The run's samples in time order; on a collision the last one lies
    // past the surface (flight_sample.h memoSamples).
    std::span<const FlightSample> samples;
    FlightEnd end = FlightEnd::Arrived;
    std::optional<TrajectoryKind> kind;  // foreseen from the start conditions
    std::optional<Impact> impact;        // a collision's (flight_measures.h)
    std::uint8_t parameterError = 0;     // the integrator's code, with ParameterError
};

// The charts' names, as their captions say.
inline const QString kMapAccessibleName = QStringLiteral("Carte de la trajectoire");

// The map: the kind of trajectory, the number of positions, where the
// flight starts and ends, a collision and its time, an interruption.
QString mapDescription(const FlightSummary& flight, const NumberSeparators& seps);
// The speed chart: the least and the greatest speed V over the flight,
// with their times.
QString speedChartDescription(std::span<const FlightSample> samples, const NumberSeparators& seps);
// The energy chart: the range of Ec, Ep and Em over the flight for the
// satellite's mass (kg), and how far Em drifts (the measured drift, a
// fraction, as the page "Bilan" gives it); nothing drawn with a mass <= 0.
QString energyChartDescription(std::span<const FlightSample> samples, long double mu,
                               long double satelliteMassKg, std::optional<double> energyDrift,
                               const NumberSeparators& seps);
// Before any flight, or once the map is cleared.
QString noFlightMapDescription();
QString noFlightSpeedDescription();
QString noFlightEnergyDescription();

// What happened, said at the end of a flight: "Vol terminé à t = 20 000 s,
// sans collision.", "Collision avec l'astre à t = … s.", "Vol interrompu à
// t = … s.", the parameter error's line, or that an error stopped it.
QString flightEndText(const FlightSummary& flight, const NumberSeparators& seps);

}  // namespace gravitaria
