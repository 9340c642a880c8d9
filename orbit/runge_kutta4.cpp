/*
 * Implements the classical fourth-order Runge-Kutta method for up to two second-order equations,
 * each stored as a (value, derivative) pair, with the time in entry 0. IntegrateSystemRK4 first
 * validates its settings through rk4ParameterError, derives the step count with intervalCount,
 * then loops: it hands the state to the callback at the return cadence, lets the hook change it,
 * builds four stages with EvaluateStage and combines them. checkFinite guards every state before
 * it can be reported. TFuncVect maps the 1-based equation index to its slope function.
 */
#include "runge_kutta4.h"

#include <cmath>
#include <limits>

#include "errors.h"

namespace gravitaria {

TUserFunctionV& TFuncVect::operator[](std::int32_t i) {
    // Index 1 maps to slots_[0]; 0 or anything above High raises instead of reading past the
    // array.
    if (i < Low || i > High) throw RangeError();
    return slots_[static_cast<std::size_t>(i - Low)];
}

const TUserFunctionV& TFuncVect::operator[](std::int32_t i) const {
    if (i < Low || i > High) throw RangeError();
    return slots_[static_cast<std::size_t>(i - Low)];
}

namespace {

// Fills the increments K of one stage from the stage input S. An empty slot
// gets zero increments, so its equation keeps its values.
void EvaluateStage(const TNvector& S, double h, TNvector& K, std::int32_t NumEquations,
                   const TFuncVect& FuncVect) {
    for (std::int32_t i = 1; i <= NumEquations; ++i) {
        const TUserFunctionV& f = FuncVect[i];  // RangeError beyond slot 2
        auto& k = K[static_cast<std::size_t>(i)];
        if (f.empty()) {
            k = TNData{};
            continue;
        }
        // Each second-order equation is split into two first-order ones: the position increment is
        // h times the stage's velocity, the velocity increment h times f(S), each product formed
        // in long double and rounded once.
        k.X = static_cast<double>(static_cast<long double>(h) * S[static_cast<std::size_t>(i)].XPrime);
        k.XPrime = static_cast<double>(static_cast<long double>(h) * f(S));
    }
}

// A state the integration produced must stay a number: an infinity is an
// overflow, a NaN an invalid operation (never handed on to the callback).
void checkFinite(const TNvector& V, std::int32_t NumEquations) {
    // TNvector has only entries 1 and 2 for equations, so the check never goes past 2; entry 0's
    // XPrime is not checked.
    const std::int32_t last = NumEquations < 2 ? NumEquations : 2;
    bool infinite = !std::isfinite(V[0].X);
    bool nan = std::isnan(V[0].X);
    for (std::int32_t i = 1; i <= last; ++i) {
        const TNData& d = V[static_cast<std::size_t>(i)];
        infinite = infinite || !std::isfinite(d.X) || !std::isfinite(d.XPrime);
        nan = nan || std::isnan(d.X) || std::isnan(d.XPrime);
    }
    // NaN wins: a state holding both a NaN and an infinity raises InvalidOpError.
    if (nan) throw InvalidOpError();
    if (infinite) throw FloatOverflowError();
}

// Interval count: |span| / CalcInterval rounded half to even, which must fit
// a signed 32-bit integer.
std::int32_t intervalCount(long double span, double CalcInterval) {
    if (std::isnan(span) || std::isnan(CalcInterval)) throw InvalidOpError();
    if (CalcInterval == 0.0) throw ZeroDivideError();
    // Example: a span of 10 with CalcInterval 4 gives 2.5, rounded to 2; a span of 30 gives 7.5,
    // rounded to 8.
    const long double q = std::nearbyint(std::fabs(span) / CalcInterval);  // ties to even
    // The negated test also rejects an infinite quotient, as from a very small CalcInterval.
    if (!(q >= std::numeric_limits<std::int32_t>::min() &&
          q <= std::numeric_limits<std::int32_t>::max())) {
        throw RangeError();
    }
    return static_cast<std::int32_t>(q);
}

}  // namespace

std::uint8_t rk4ParameterError(double LowerLimit, double UpperLimit, double ReturnInterval,
                               double CalcInterval) {
    // Checks run in this order, so settings that break several rules get the first code; the
    // negated test catches a NaN ReturnInterval.
    if (!(ReturnInterval > 0.0)) return RK4_RETURN_INTERVAL_NOT_POSITIVE;
    if (CalcInterval > ReturnInterval) return RK4_CALC_ABOVE_RETURN;
    if (LowerLimit == UpperLimit) return RK4_EMPTY_SPAN;
    return RK4_OK;
}

void IntegrateSystemRK4(double LowerLimit, double UpperLimit, double ReturnInterval,
                        double CalcInterval, TNvector InitialValues, std::uint8_t& Error,
                        std::int32_t NumEquations, TFuncVect FuncVect, TStepCallback CallBack,
                        TStateHook AfterCallBack) {
    Error = rk4ParameterError(LowerLimit, UpperLimit, ReturnInterval, CalcInterval);
    if (Error != RK4_OK) return;

    // The difference is taken in long double, and h is rounded to double only after the division
    // by N.
    const long double span = static_cast<long double>(UpperLimit) - LowerLimit;
    const std::int32_t N = intervalCount(span, CalcInterval);
    // A span shorter than half a CalcInterval rounds to N = 0, e.g. span 1 with CalcInterval 3.
    if (N == 0) throw ZeroDivideError();
    const double h = static_cast<double>(span / N);  // signed: negative for a backward span
    const double halfH = h / 2;
    // r may be fractional: ReturnInterval 10 over CalcInterval 4 gives 2.5, thresholds 0, 2.5, 5,
    // 7.5, so the callback fires at k = 1, 3, 6 and 8.
    const double r = ReturnInterval / CalcInterval;  // callback increment, not rounded
    double threshold = 0.0;
    if (N == std::numeric_limits<std::int32_t>::max()) throw IntOverflowError();
    // Iteration k reports the state before its step, so with N = 2 iterations 1 to 3 can report
    // the states after 0, 1 and 2 steps.
    const std::int32_t iterations = N + 1;  // the last step goes beyond the span, unreported

    TNvector V = InitialValues;
    TNvector T = InitialValues;  // entries beyond NumEquations keep the initial values
    TNvector K1{}, K2{}, K3{}, K4{};
    // A NaN or infinite start raises before the callback ever sees it.
    if (iterations > 0) checkFinite(V, NumEquations);
    const std::int32_t n = NumEquations;

    for (std::int32_t k = 1; k <= iterations; ++k) {
        if (static_cast<double>(k) > threshold) {
            // A false return ends the run quietly, with Error left at RK4_OK.
            if (!CallBack(V)) return;
            if (AfterCallBack) {
                AfterCallBack(V);
                // The hook's changes are checked before they feed the next step.
                checkFinite(V, n);
            }
            threshold += r;
        }

        EvaluateStage(V, h, K1, n, FuncVect);
        // Entry 0 of the stage input carries t + h/2 for K2 and K3, and t + h for K4 below.
        T[0].X = static_cast<double>(static_cast<long double>(V[0].X) + halfH);
        for (std::int32_t i = 1; i <= n; ++i) {
            const auto j = static_cast<std::size_t>(i);
            // Input for K2: V + K1/2, entry by entry.
            T[j].X = static_cast<double>(0.5L * K1[j].X + V[j].X);
            T[j].XPrime = static_cast<double>(0.5L * K1[j].XPrime + V[j].XPrime);
        }
        EvaluateStage(T, h, K2, n, FuncVect);
        for (std::int32_t i = 1; i <= n; ++i) {
            const auto j = static_cast<std::size_t>(i);
            T[j].X = static_cast<double>(0.5L * K2[j].X + V[j].X);
            T[j].XPrime = static_cast<double>(0.5L * K2[j].XPrime + V[j].XPrime);
        }
        EvaluateStage(T, h, K3, n, FuncVect);
        // Input for K4: V + K3, a full step ahead.
        T[0].X = static_cast<double>(static_cast<long double>(V[0].X) + h);
        for (std::int32_t i = 1; i <= n; ++i) {
            const auto j = static_cast<std::size_t>(i);
            T[j].X = static_cast<double>(static_cast<long double>(V[j].X) + K3[j].X);
            T[j].XPrime = static_cast<double>(static_cast<long double>(V[j].XPrime) + K3[j].XPrime);
        }
        EvaluateStage(T, h, K4, n, FuncVect);
        // Time starts from entry 0 of InitialValues, not from LowerLimit, and grows by h each
        // step.
        V[0].X = static_cast<double>(static_cast<long double>(V[0].X) + h);  // accumulated time
        for (std::int32_t i = 1; i <= n; ++i) {
            const auto j = static_cast<std::size_t>(i);
            // The classical weights 1, 2, 2, 1 over 6, summed in long double before rounding back
            // to double.
            V[j].X = static_cast<double>(
                ((2.0L * K2[j].X + K1[j].X) + 2.0L * K3[j].X + K4[j].X) / 6.0L + V[j].X);
            V[j].XPrime = static_cast<double>(
                ((2.0L * K2[j].XPrime + K1[j].XPrime) + 2.0L * K3[j].XPrime + K4[j].XPrime) / 6.0L +
                V[j].XPrime);
        }
        // A blow-up raises at the step that produced it, before the next callback.
        checkFinite(V, n);
    }
}

}  // namespace gravitaria
