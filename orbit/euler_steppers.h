#pragma once
// The two first-order methods the lycée programme teaches, at the run's
// cadence: step h = dt / 2, two steps per sample, the program's gravity.
//   explicit Euler:       x += h v,  v += h a(x_old)
//   semi-implicit Euler:  v += h a(x),  then x += h v (with the new v)
// Each stops at the sample where its own trajectory strikes the attractor.
#include "method_trajectory.h"

namespace gravitaria {

// Steps from the start state and hands each sample (the start included) to
// `onSample` until it returns false; one evaluation of the acceleration per
// step. `afterSample`, when given, may change the state after each sample
// that `onSample` let pass.
void eulerFlight(const FlightStart& start, bool semiImplicit, TStepCallback onSample,
                 std::int64_t& evaluations, TStateHook afterSample = {});

// The flights as trajectories judged against the attractor.
MethodTrajectory explicitEulerTrajectory(const FlightStart& start);
MethodTrajectory semiImplicitEulerTrajectory(const FlightStart& start);

}  // namespace gravitaria
