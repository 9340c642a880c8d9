/*
 * Binds the attractor's mass and an evaluation counter into the two acceleration slots of a
 * function vector, then runs IntegrateSystemRK4 with the run's settings, so samples reach onSample
 * and the optional hook as in any run; the integrator's parameter code is returned.
 */
#include "rk4_flight.h"

#include "gravity.h"

namespace gravitaria {

namespace {

// The run's two acceleration functions, counting the evaluations of the
// acceleration vector on the first.
struct CountedGravity {
    long double mass;
    std::int64_t* evaluations;

    double ax(TNvector V) {
        // Only ax counts: a stage that evaluates both equations calls slot 1 once, so one
        // increment stands for one acceleration vector.
        ++*evaluations;
        return accelerationX(mass, V);
    }
    double ay(TNvector V) { return accelerationY(mass, V); }
};

}  // namespace

std::uint8_t rk4Flight(const RunSettings& settings, long double attractorMass, TStepCallback onSample,
                       std::int64_t& evaluations, TStateHook afterSample) {
    CountedGravity gravity{attractorMass, &evaluations};
    TFuncVect functions;
    functions[1] = TUserFunctionV::bind<&CountedGravity::ax>(gravity);
    functions[2] = TUserFunctionV::bind<&CountedGravity::ay>(gravity);
    std::uint8_t error = RK4_OK;
    IntegrateSystemRK4(settings.LowerLimit, settings.UpperLimit, settings.ReturnInterval,
                       settings.CalcInterval, settings.Initialvalues, error, settings.NUmEquations,
                       functions, onSample, afterSample);
    return error;
}

}  // namespace gravitaria
