/*
 * Runs one flight through the chosen integrator and hands every sample to the caller's callback.
 * It wraps the run's manoeuvres in an ImpulseApplier, whose hook every method calls after each
 * sample. RK4 goes directly to rk4Flight. The other methods first pass the same parameter checks
 * and then share one start state built from the settings.
 */
#include "flight_integration.h"

#include "euler_steppers.h"
#include "method_trajectory.h"
#include "reference_flight.h"
#include "rk4_flight.h"

namespace gravitaria {

std::uint8_t integrateFlight(IntegrationMethod method, const RunSettings& settings,
                             long double attractorMass, TStepCallback onSample,
                             std::int64_t& evaluations, TImpulseObserver onImpulse) {
    ImpulseApplier impulses(settings.manoeuvres, onImpulse);
    const TStateHook afterSample = impulses.hook();
    if (method == IntegrationMethod::RK4)
        return rk4Flight(settings, attractorMass, onSample, evaluations, afterSample);

    // The RK4 check is repeated for the other methods so that each returns the same error codes,
    // without a sample, for bad limits or intervals.
    const std::uint8_t error = rk4ParameterError(settings.LowerLimit, settings.UpperLimit,
                                                 settings.ReturnInterval, settings.CalcInterval);
    if (error != RK4_OK) return error;
    const FlightStart start = flightStartOf(attractorMass, settings, 0);
    switch (method) {
    case IntegrationMethod::Euler: eulerFlight(start, false, onSample, evaluations, afterSample); break;
    case IntegrationMethod::SemiImplicitEuler:
        eulerFlight(start, true, onSample, evaluations, afterSample);
        break;
    case IntegrationMethod::Reference: referenceFlight(start, onSample, evaluations, afterSample); break;
    // RK4 returned above; it is listed so that the switch names every enumerator.
    case IntegrationMethod::RK4: break;
    }
    return RK4_OK;
}

}  // namespace gravitaria
