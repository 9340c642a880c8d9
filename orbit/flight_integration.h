#pragma once
// The one entry of every flight computation: "&Lancer" flies the program's
// RK4 through it, and the method comparison each of its four methods. The
// method switch is here; each method's stepping is in its own file
// (rk4_flight, euler_steppers, reference_flight).
#include <cstdint>

#include "flight_run.h"
#include "runge_kutta4.h"

namespace gravitaria {

enum class IntegrationMethod { Euler, SemiImplicitEuler, RK4, Reference };

// Integrates the flight the run's settings describe (its start state, a
// sample every ReturnInterval from 0 to UpperLimit) under the gravity of
// the attractor's mass, by `method`, and hands each sample to `onSample`,
// the first one (the start) included, until it returns false. RK4 is the
// program's integrator itself, step CalcInterval; Euler and semi-implicit
// Euler take two steps of dt / 2 per sample; the reference steps as it
// needs. Every method first makes the integrator's parameter checks and
// returns their code (1 to 3) without a sample; 0 otherwise. Each
// evaluation of the acceleration vector (ax, ay) adds one to `evaluations`.
// Errors of the gravity or of the callback propagate unchanged. The
// settings' impulses are given after their samples (manoeuvres.h), each
// told to `onImpulse` when given.
std::uint8_t integrateFlight(IntegrationMethod method, const RunSettings& settings,
                             long double attractorMass, TStepCallback onSample,
                             std::int64_t& evaluations, TImpulseObserver onImpulse = {});

}  // namespace gravitaria
