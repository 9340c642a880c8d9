#pragma once
// The reference solution of a flight: an adaptive high-order integration
// (Bulirsch-Stoer extrapolation, relative and absolute tolerance 1e-12 on a
// state scaled to the start distance and the circular speed there),
// stepped exactly onto each sample time t = 0, dt, ... N dt, with the
// program's gravity. It stops at its own collision like every method.
#include "method_trajectory.h"

namespace gravitaria {

inline constexpr double ReferenceTolerance = 1e-12;

// The reference flight, each sample (the start included) handed to
// `onSample` until it returns false. A start at the centre that is no collision raises
// ZeroDivideError, as the run's gravity does; a flight the integrator cannot
// follow within its step budget (a pass almost through the centre) raises
// GeneralError with a French message.
// `afterSample`, when given, may change the state after each sample that
// `onSample` let pass; the integration restarts from the changed state.
void referenceFlight(const FlightStart& start, TStepCallback onSample, std::int64_t& evaluations,
                     TStateHook afterSample = {});

// The same as a trajectory judged against the attractor.
MethodTrajectory referenceTrajectory(const FlightStart& start);

}  // namespace gravitaria
