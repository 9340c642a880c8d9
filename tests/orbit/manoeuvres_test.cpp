// Impulses during a flight: the velocity change itself, its place in the
// run (after its sample's line), the orbit it leads to, and the flight
// without impulses left exactly as it was.
#include <gtest/gtest.h>

#include <cmath>

#include "flight_measures.h"
#include "headless_flight.h"
#include "manoeuvres.h"
#include "method_trajectory.h"

namespace gravitaria {
namespace {

const long double kEarthMu = 6.67e-11L * 6e24L;

RunInputs circleInputs(std::int32_t dt, std::int32_t n) {
    RunInputs in;
    in.timeStep = dt;
    in.numberOfPoints = n;
    in.startVx = 0;
    in.startVy = 7561;  // about circular at 7000 km
    in.radiusKm = 6380;
    return in;
}

ManoeuvrePlan planOf(std::initializer_list<Impulse> impulses) {
    ManoeuvrePlan plan;
    for (const Impulse& i : impulses) EXPECT_TRUE(plan.add(i));
    return plan;
}

TEST(Manoeuvres, TheVelocityChange) {
    struct Case {
        const char* what;
        double x, y, vx, vy;
        Impulse impulse;
        double vxAfter, vyAfter;
    };
    const Case cases[] = {
        {"tangential adds along the motion", 7e6, 0, 3, 4, {0, 5, 0}, 6, 8},
        {"negative tangential brakes", 7e6, 0, 3, 4, {0, -10, 0}, -3, -4},
        {"normal is to the left of the motion", 7e6, 0, 0, 10, {0, 0, 2}, -2, 10},
        {"negative normal to the right", 7e6, 0, 10, 0, {0, 0, -3}, 10, -3},
        {"at rest, tangential points away from the centre", 0, -2e6, 0, 0, {0, 5, 0}, 0, -5},
        {"at rest, normal is left of the outward direction", 3e6, 4e6, 0, 0, {0, 0, 5}, -4, 3},
        {"at rest at the centre, along x", 0, 0, 0, 0, {0, 2, 1}, 2, 1},
    };
    for (const Case& c : cases) {
        const PlaneVelocity v = velocityAfter(c.x, c.y, c.vx, c.vy, c.impulse);
        EXPECT_NEAR(v.vx, c.vxAfter, 1e-12) << c.what;
        EXPECT_NEAR(v.vy, c.vyAfter, 1e-12) << c.what;
    }
    // A zero impulse leaves the doubles as they are, bit for bit.
    for (double vx : {7561.123456789, -1e-9, 0.1}) {
        const PlaneVelocity v = velocityAfter(1e7, 2e6, vx, -3.3e3, Impulse{});
        EXPECT_EQ(v.vx, vx);
        EXPECT_EQ(v.vy, -3.3e3);
    }
}

TEST(Manoeuvres, APlanKeepsTenImpulsesAndDropsTheZeroOnes) {
    ManoeuvrePlan plan;
    EXPECT_TRUE(plan.add(Impulse{3, 0, 0}));
    EXPECT_TRUE(plan.empty());
    for (int k = 0; k < 10; ++k) EXPECT_TRUE(plan.add(Impulse{k, 1.5, 0}));
    EXPECT_FALSE(plan.add(Impulse{20, 1, 0}));
    EXPECT_EQ(plan.size(), 10u);
    ASSERT_NE(plan.at(4), nullptr);
    EXPECT_EQ(plan.at(20), nullptr);
}

// Only zero impulses: every line, sample and position is the flight's
// without any.
TEST(Manoeuvres, ZeroImpulsesChangeNothing) {
    HeadlessFlight plain(NumberSeparators{});
    plain.run(6e24L, 7000, 0, circleInputs(10, 1000));
    RunInputs withZeros = circleInputs(10, 1000);
    withZeros.manoeuvres = planOf({{5, 0, 0}, {500, 0.0, -0.0}});
    HeadlessFlight zero(NumberSeparators{});
    zero.run(6e24L, 7000, 0, withZeros);
    EXPECT_EQ(zero.memoLines(), plain.memoLines());
    EXPECT_EQ(zero.positionsText(), plain.positionsText());
    EXPECT_TRUE(zero.state().impulses.empty());
}

// The impulse comes after sample K: lines 0..K are the plain flight's (K
// shows the speed before it), the positions table has the new speed from
// K + 1 on, and the event says where and how fast.
TEST(Manoeuvres, TheImpulseFollowsItsSample) {
    const std::int32_t K = 50;
    HeadlessFlight plain(NumberSeparators{});
    plain.run(6e24L, 7000, 0, circleInputs(10, 200));
    RunInputs in = circleInputs(10, 200);
    in.manoeuvres = planOf({{K, 0, 300}});
    HeadlessFlight turned(NumberSeparators{});
    turned.run(6e24L, 7000, 0, in);

    const auto& a = plain.memoLines();
    const auto& b = turned.memoLines();
    ASSERT_EQ(a.size(), b.size());
    const std::size_t lineOfK = HeaderLineCount + K;
    for (std::size_t i = 0; i <= lineOfK; ++i) EXPECT_EQ(a[i], b[i]) << "line " << i;
    EXPECT_NE(a[lineOfK + 1], b[lineOfK + 1]);

    const auto events = turned.state().impulses.events();
    ASSERT_EQ(events.size(), 1u);
    const ImpulseEvent& e = events[0];
    const FlightSample& sK = turned.state().samples.samples()[K];
    EXPECT_EQ(e.sample, K);
    EXPECT_EQ(e.t, 500.0);
    EXPECT_EQ(e.x, sK.x);
    EXPECT_DOUBLE_EQ(e.speedBefore, std::hypot(sK.vx, sK.vy));
    // A normal impulse turns the velocity: |v|^2 gains dn^2.
    EXPECT_NEAR(e.speedAfter * e.speedAfter, e.speedBefore * e.speedBefore + 300.0 * 300.0, 1e-6);
    // The velocity after the impulse is the next step's start: its speed is
    // what the next sample's energy carries.
    const FlightSample& next = turned.state().samples.samples()[K + 1];
    const long double energyAfter = e.speedAfter * e.speedAfter / 2.0L - kEarthMu / e.distance();
    EXPECT_NEAR(static_cast<double>(specificEnergy(next, kEarthMu) / energyAfter), 1.0, 1e-9);
}

// A tangential impulse at the perigee of a circle: the ellipse of the
// vis-viva equation, apogee 2a - r0 with 1/a = 2/r0 - v^2/mu.
TEST(Manoeuvres, ATangentialImpulseOnACircleGivesTheVisVivaEllipse) {
    for (double dv : {1000.0, 400.0, -100.0}) {
        RunInputs in = circleInputs(10, 1000);
        in.manoeuvres = planOf({{0, dv, 0}});
        HeadlessFlight flight(NumberSeparators{});
        flight.run(6e24L, 7000, 0, in);
        ASSERT_FALSE(flight.collided()) << dv;
        const long double r0 = 7e6L;
        const long double v = 7561.0L + dv;
        const long double a = 1.0L / (2.0L / r0 - v * v / kEarthMu);
        const auto samples = samplesAfterLastImpulse(flight.state().samples.samples(),
                                                     flight.state().impulses.events());
        const auto range = distanceRange(samples);
        ASSERT_TRUE(range);
        const long double otherApsis = 2.0L * a - r0;  // the apogee, or the perigee when braking
        const double far = dv > 0 ? range->max : range->min;
        EXPECT_NEAR(far / static_cast<double>(otherApsis), 1.0, 1e-4) << dv;
        const auto period = measuredPeriod(samples);
        ASSERT_TRUE(period) << dv;
        const long double T = 2.0L * 3.14159265358979323846L * std::sqrt(a * a * a / kEarthMu);
        EXPECT_NEAR(*period / static_cast<double>(T), 1.0, 1e-3) << dv;
    }
}

// Every method of the comparison gives the impulses: RK4 is the run's
// flight itself, the others reach the same ellipse.
TEST(Manoeuvres, EveryMethodGivesTheImpulses) {
    RunInputs in = circleInputs(10, 1000);
    in.manoeuvres = planOf({{0, 1000, 0}, {300, 0, -200}});
    HeadlessFlight run(NumberSeparators{});
    run.run(6e24L, 7000, 0, in);
    const RunSettings settings = makeRunSettings(7000, 0, in);
    std::uint8_t error = 0;
    const MethodTrajectory rk4 = methodTrajectory(IntegrationMethod::RK4, 6e24L, settings, 6380, error);
    ASSERT_EQ(error, 0);
    const auto runSamples = run.state().samples.samples();
    ASSERT_EQ(rk4.samples.size(), runSamples.size());
    for (std::size_t i = 0; i < runSamples.size(); ++i) {
        EXPECT_EQ(rk4.samples[i].x, runSamples[i].x) << i;
        EXPECT_EQ(rk4.samples[i].vy, runSamples[i].vy) << i;
    }
    const MethodTrajectory reference =
        methodTrajectory(IntegrationMethod::Reference, 6e24L, settings, 6380, error);
    const MethodTrajectory semi =
        methodTrajectory(IntegrationMethod::SemiImplicitEuler, 6e24L, settings, 6380, error);
    ASSERT_EQ(reference.samples.size(), runSamples.size());
    ASSERT_EQ(semi.samples.size(), runSamples.size());
    const FlightSample& last = runSamples.back();
    EXPECT_NEAR(reference.samples.back().x / last.x, 1.0, 1e-6);
    EXPECT_NEAR(reference.samples.back().vy / last.vy, 1.0, 1e-6);
    // The second impulse turns the velocity in every method alike.
    const FlightSample& after = semi.samples[301];
    const FlightSample& before = semi.samples[300];
    EXPECT_GT(std::fabs(std::atan2(after.vy, after.vx) - std::atan2(before.vy, before.vx)), 0.01);
}

}  // namespace
}  // namespace gravitaria
