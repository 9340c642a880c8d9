/*
 * Turns the user's integer field values into integrator settings, flies one RK4 run, and records
 * each sample into OrbitState while a FlightDisplay shows it. fly clears the state's sample and
 * impulse logs, builds the settings, and writes the header. It then integrates with takeSample and
 * takeImpulse as callbacks. recordSample checks each state vector, stores it in the position
 * tables, and judges a collision against the previous row. PosX and PosY hold metres during the
 * flight and get back their starting values afterwards, even when an exception propagates.
 */
#include "flight_run.h"

#include <cmath>
#include <limits>

#include "collision.h"
#include "errors.h"
#include "flight_integration.h"
#include "gravity.h"

namespace gravitaria {

std::int32_t checkedProduct(std::int32_t a, std::int32_t b) {
    std::int32_t product = 0;
    // __builtin_mul_overflow reports whether the true product fits; for example, dt 3600 times
    // 600000 points is 2.16e9, above 2^31-1, so IntOverflowError is thrown.
    if (__builtin_mul_overflow(a, b, &product)) throw IntOverflowError();
    return product;
}

RunSettings makeRunSettings(const OrbitState& state, const RunInputs& inputs) {
    return makeRunSettings(state.PosX, state.PosY, inputs);
}

RunSettings makeRunSettings(long double startXKm, long double startYKm, const RunInputs& inputs) {
    RunSettings s;
    s.LowerLimit = 0.0;
    // The flight spans dt x N, and RK4 steps at half the sample spacing; dt 60 with 1000 points
    // gives UpperLimit 60000, CalcInterval 30 and ReturnInterval 60.
    s.UpperLimit = checkedProduct(inputs.timeStep, inputs.numberOfPoints);
    s.CalcInterval = inputs.timeStep / 2.0;
    s.ReturnInterval = inputs.timeStep;
    s.NUmEquations = 2;
    s.Error = 0;
    // Entry 0 is time and stays zero; entries 1 and 2 hold x and y, each position converted from
    // km to m, each velocity taken as given.
    s.Initialvalues[1] = {static_cast<double>(startXKm * 1000), static_cast<double>(inputs.startVx)};
    s.Initialvalues[2] = {static_cast<double>(startYKm * 1000), static_cast<double>(inputs.startVy)};
    s.manoeuvres = inputs.manoeuvres;
    return s;
}

std::array<std::string, HeaderLineCount> headerLines(const OrbitState& state,
                                                     const RunSettings& settings,
                                                     const NumberSeparators& seps) {
    const std::string& tab = state.TabSep;
    const std::string rule(139, '-');
    auto g = [&](long double v) { return generalText(v, seps); };
    const TNvector& iv = settings.Initialvalues;
    return {
        " ---- RK4  Masse de l attracteur = " + g(state.AttractorMass) + " kg  --------------- ",
        " Les données du tableau ci dessous sont séparées par une tabulation  ",
        " Elles peuvent être facilement copiées et collées dans un tableur après la ligne ci dessous.",
        rule + " ",
        " ",
        " Date ini : " + g(settings.LowerLimit) + "  Date Fin : " + g(settings.UpperLimit),
        "X(0)=" + tab + g(iv[1].X) + tab + "dx/dt(0)=" + tab + g(iv[1].XPrime),
        "Y(0)=" + tab + g(iv[2].X) + tab + "dy/dt(0)=" + tab + g(iv[2].XPrime),
        rule + " ",
        "num" + tab + "t (s)    " + tab + "X (km)      " + tab + "dx/dt  (m/s)       " + tab +
            "Y (km)      " + tab + "dy/dt  (m/s)     " + tab + "Distance  (km)",
        rule,
    };
}

std::string flightClockText(double t, const NumberSeparators& seps) {
    // The fraction is dropped toward zero before grouping, so 1999.9 s reads as 1999.
    return groupedText(std::trunc(static_cast<long double>(t)), 8, seps);
}

std::string interruptionLine(const std::string& clockText) {
    return "Vol interrompu (touche Échap) à t = " + clockText + " s";
}

std::optional<std::string> parameterErrorLine(std::uint8_t error) {
    switch (error) {
    case RK4_RETURN_INTERVAL_NOT_POSITIVE:
        return "Le nombre de valeurs retournées doit être plus grand que zéro.";
    case RK4_CALC_ABOVE_RETURN:
        return "Le nombre d'intervalles doit être égal ou supérieur au nombre de valeurs retournées";
    case RK4_EMPTY_SPAN:
        return "La limite inférieure doit être différente à la valeur initiale.";
    default:
        return std::nullopt;
    }
}

void checkSampleFinite(const TNvector& V) {
    // A NaN anywhere throws InvalidOpError at once, whereas an infinity is reported only after all
    // five values are scanned, so a NaN takes precedence.
    const double values[] = {V[0].X, V[1].X, V[1].XPrime, V[2].X, V[2].XPrime};
    bool infinite = false;
    for (double v : values) {
        if (std::isnan(v)) throw InvalidOpError();
        infinite = infinite || std::isinf(v);
    }
    if (infinite) throw FloatOverflowError();
}

namespace {

// t / dt truncated toward zero, which must be a row of the sample table.
std::int32_t sampleIndex(double t, std::int32_t timeStep) {
    if (timeStep == 0) throw ZeroDivideError();
    // The division is done in long double and then truncated; for example, t 1199.99 with dt 60
    // gives row 19, and a negative quotient or one past the table throws RangeError.
    const long double q = std::trunc(static_cast<long double>(t) / timeStep);
    if (!(q >= 0.0L && q < static_cast<long double>(OrbitState::TableRows))) throw RangeError();
    return static_cast<std::int32_t>(q);
}

}  // namespace

SampleRecord recordSample(OrbitState& state, const TNvector& V, std::int32_t timeStep,
                          std::int32_t radiusKm, const NumberSeparators& seps) {
    // Checked before anything is written, so a non-finite vector leaves the state unchanged.
    checkSampleFinite(V);
    SampleRecord rec;
    FlightSample& s = rec.sample;
    s = {V[0].X, V[1].X, V[2].X, V[1].XPrime, V[2].XPrime};
    rec.n = sampleIndex(s.t, timeStep);
    const auto row = static_cast<std::size_t>(rec.n);

    // PosX and PosY receive metres here; fly puts the kilometre start back once integration ends.
    state.PosX = s.x;
    state.TabX[row] = s.x;
    state.PosY = s.y;
    state.TabY[row] = s.y;
    state.samples.add(s);
    const long double vx = s.vx;
    const long double vy = s.vy;
    state.SpeedV = std::sqrt(vx * vx + vy * vy);
    rec.speed = state.SpeedV;

    rec.xk = static_cast<double>(static_cast<long double>(s.x) / 1000);
    rec.yk = static_cast<double>(static_cast<long double>(s.y) / 1000);

    rec.clockText = flightClockText(s.t, seps);

    // Row 0 is judged against a default PlanePoint; any later row is judged against the row before
    // it in the tables, which holds this run's previous sample.
    const PlanePoint previous =
        rec.n > 0 ? PlanePoint{state.TabX[row - 1], state.TabY[row - 1]} : PlanePoint{};
    const CollisionVerdict verdict =
        judgeCollision(previous, PlanePoint{state.TabX[row], state.TabY[row]}, rec.n, radiusKm);
    const long double ri = verdict.distanceKm;
    rec.ri = ri;
    rec.collision = verdict.struck;

    // A colliding sample gets no table line, so its tableLine stays empty.
    if (!rec.collision) {
        const std::string& tab = state.TabSep;
        rec.tableLine = std::to_string(rec.n) + tab + fixed5(s.t, seps) + tab + sci5_3(rec.xk, seps) +
                        tab + sci5_3(s.vx, seps) + tab + sci5_3(rec.yk, seps) + tab +
                        sci5_3(s.vy, seps) + tab + fixed5(ri, seps);
    }
    return rec;
}

FlightRun::FlightRun(OrbitState& state, FlightDisplay& display, NumberSeparators seps)
    : state_(state), display_(display), seps_(std::move(seps)) {}

bool recordAndShowSample(OrbitState& state, FlightDisplay& display, const TNvector& V,
                         std::int32_t timeStep, std::int32_t radiusKm, const NumberSeparators& seps) {
    const SampleRecord rec = recordSample(state, V, timeStep, radiusKm, seps);
    display.showSample(rec);
    // Returning false makes the integrator stop, so the collision sample never reaches the memo.
    if (rec.collision) {
        display.showCollision(rec);
        return false;
    }
    display.appendMemoLine(rec.tableLine);
    return true;
}

bool FlightRun::takeSample(TNvector V) {
    if (!recordAndShowSample(state_, display_, V, inputs_.timeStep, inputs_.radiusKm, seps_))
        return false;
    // Stopped by the user after this sample, unless it ends the flight anyway.
    if (V[0].X < settings_.UpperLimit && display_.stopAsked()) {
        display_.appendMemoLine(interruptionLine(flightClockText(V[0].X, seps_)));
        return false;
    }
    return true;
}

void FlightRun::takeImpulse(const ImpulseEvent& e) {
    state_.impulses.add(e);
    display_.showImpulse(e);
}

std::uint8_t FlightRun::fly(const RunInputs& inputs) {
    display_.beginRun();
    // Cleared before the settings are built, so the logs hold only this run's samples and
    // impulses.
    state_.samples.clear();
    state_.impulses.clear();
    inputs_ = inputs;
    settings_ = makeRunSettings(state_, inputs);
    display_.prepareMap();

    display_.clearMemo();
    for (const std::string& line : headerLines(state_, settings_, seps_)) display_.appendMemoLine(line);

    // The callbacks are bound to this object, so it must stay alive for the whole of
    // integrateFlight.
    const auto callBack = TStepCallback::bind<&FlightRun::takeSample>(*this);
    // The samples overwrite PosX and PosY in metres. The end-of-run step
    // brings them back from the start fields, but not while the X field is
    // empty, and a run ended by an error skips it: so the start (km) they
    // held when the run began is put back first, and the next run never
    // starts 1000 times too far.
    const long double startX = state_.PosX;
    const long double startY = state_.PosY;
    try {
        std::int64_t evaluations = 0;
        settings_.Error = integrateFlight(IntegrationMethod::RK4, settings_, state_.AttractorMass,
                                          callBack, evaluations,
                                          TImpulseObserver::bind<&FlightRun::takeImpulse>(*this));
    } catch (...) {
        state_.PosX = startX;
        state_.PosY = startY;
        throw;
    }

    state_.PosX = startX;
    state_.PosY = startY;
    display_.integrationDone();
    if (const auto line = parameterErrorLine(settings_.Error)) display_.appendMemoLine(*line);
    display_.endRun();
    // The code is also kept in settings_, so settings() reports it after the run.
    return settings_.Error;
}

}  // namespace gravitaria
