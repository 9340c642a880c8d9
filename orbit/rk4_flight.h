#pragma once
// The program's RK4 flight: IntegrateSystemRK4 with the run's settings and
// the gravity of the attractor's mass, so that "&Lancer" and the comparison
// get the very same samples.
#include <cstdint>

#include "flight_run.h"
#include "runge_kutta4.h"

namespace gravitaria {

// Integrates with IntegrateSystemRK4 exactly as a run does and returns its
// parameter code (no sample when it is not 0). `evaluations` counts the
// evaluations of the acceleration vector (slot 1 and slot 2 make one).
// `afterSample`, when given, may change the state after each sample.
std::uint8_t rk4Flight(const RunSettings& settings, long double attractorMass, TStepCallback onSample,
                       std::int64_t& evaluations, TStateHook afterSample = {});

}  // namespace gravitaria
