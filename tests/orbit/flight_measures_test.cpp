// What a flight's samples show: measured period, semi-major axis and third
// law, drifts of the conserved quantities, swept areas and the impact, on
// flights integrated by the program's integrator and on made-up samples.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "flight_measures.h"
#include "flight_run.h"
#include "headless_flight.h"
#include "orbit_elements.h"
#include "orbit_test_flights.h"

namespace gravitaria {
namespace {

using testing::EarthMu;
using testing::IntegratedFlight;
constexpr double Pi = std::numbers::pi;

// Samples on a circle of radius r, n per turn, one turn every `period` s.
std::vector<FlightSample> circleSamples(double r, double period, int perTurn, int count,
                                        int direction = 1) {
    std::vector<FlightSample> s;
    const double w = direction * 2 * Pi / period;
    for (int k = 0; k < count; ++k) {
        const double t = k * period / perTurn;
        s.push_back({t, r * std::cos(w * t), r * std::sin(w * t), -r * w * std::sin(w * t),
                     r * w * std::cos(w * t)});
    }
    return s;
}

TEST(FlightMeasures, CircularOrbitOverAThousandPositions) {
    const double r = 7000e3;
    const double v = std::sqrt(static_cast<double>(EarthMu) / r);
    const double foreseen = 2 * Pi * std::sqrt(r * r * r / static_cast<double>(EarthMu));
    IntegratedFlight f;
    f.fly(r, 0, 0, v, 10, 1000);
    ASSERT_EQ(f.log.size(), 1001u);
    const FlightMeasures m = measureFlight(f.log.samples(), EarthMu, 6380e3, false);
    ASSERT_TRUE(m.period);
    EXPECT_NEAR(*m.period / foreseen, 1.0, 1e-3);
    ASSERT_TRUE(m.energyDrift);
    EXPECT_LT(*m.energyDrift * 100, 1e-4);  // in %
    EXPECT_LT(*m.momentumDrift * 100, 1e-4);
    EXPECT_LT(*m.areaDeviation, 1e-6);
    EXPECT_NEAR(*m.semiMajorAxis / r, 1.0, 1e-6);
    EXPECT_FALSE(m.impact);
    EXPECT_EQ(m.sampleCount, 1001u);
}

TEST(FlightMeasures, ThirdLawOnOrbitsOfThreeSizes) {
    // Two circles and an ellipse: T^2/a^3 measured on each flight equals
    // 4 pi^2 / mu, whatever the size.
    const double mu = static_cast<double>(EarthMu);
    const double constant = static_cast<double>(keplerThirdLawConstant(EarthMu));
    EXPECT_NEAR(constant, 4 * Pi * Pi / (mu / 1e9), 1e-12 * constant);
    struct Orbit {
        double r, speedFactor, dt;
    };
    for (const Orbit& o : {Orbit{8000e3, 1.0, 8}, Orbit{42000e3, 1.0, 100}, Orbit{10000e3, 1.2, 40}}) {
        const double v = o.speedFactor * std::sqrt(mu / o.r);
        IntegratedFlight f;
        f.fly(o.r, 0, 0, v, o.dt, 1000);
        const FlightMeasures m = measureFlight(f.log.samples(), EarthMu, 6380e3, false);
        ASSERT_TRUE(m.periodSquaredOverCube) << o.r;
        EXPECT_NEAR(*m.periodSquaredOverCube / constant, 1.0, 2e-3) << o.r;
        // The foreseen elements give it exactly.
        const OrbitElements e = orbitElements({testing::EarthMass, o.r / 1000, 0, 0, v});
        const long double aKm = *e.semiMajorAxis / 1000;
        EXPECT_NEAR(static_cast<double>(*e.period * *e.period / (aKm * aKm * aKm)) / constant, 1.0,
                    1e-12);
        EXPECT_NEAR(*m.period / static_cast<double>(*e.period), 1.0, 1e-3) << o.r;
    }
}

TEST(FlightMeasures, EarthPresetFallsAndStrikes) {
    // The Earth preset through the very run the window uses: a radial fall
    // from rest at 50 000 km onto a body of 6380 km, dt 200 s.
    struct Recorder : FlightDisplay {
        FlightLog log;
        bool collided = false;
        void clearMemo() override {}
        void appendMemoLine(const std::string&) override {}
        void showSample(const SampleRecord& r) override { log.add(r.sample); }
        void showCollision(const SampleRecord&) override { collided = true; }
    } rec;
    OrbitState state;
    state.AttractorMass = 6e24L;
    state.PosX = 30000;
    state.PosY = 40000;
    FlightRun run(state, rec, NumberSeparators{});
    run.fly(RunInputs{200, 100, 0, 0, 6380, {}});
    ASSERT_TRUE(rec.collided);
    ASSERT_EQ(rec.log.size(), 98u);  // t = 0 .. 19400 s
    const long double mu = 6.67e-11L * 6e24L;
    const FlightMeasures m = measureFlight(rec.log.samples(), mu, 6380e3, true);
    ASSERT_TRUE(m.impact);
    ASSERT_TRUE(m.impact->time);
    // The fall in closed form: from rest at r0 the body reaches R after
    // sqrt(r0^3 / 2mu) (sqrt(x (1 - x)) + acos(sqrt(x))), x = R / r0
    // (19 234,69 s), at the speed sqrt(2 mu (1/R - 1/r0)) (10 461,67 m/s).
    // The page shows 19 234,7 s and 10 461,7 m/s; the last sample before the
    // impact (t = 19 200 s, 357 km up) has 10 138,9 m/s, and a time
    // interpolated linearly along the last step is 19 231,7 s.
    const long double r0 = 50000e3L, R = 6380e3L, x = R / r0;
    const long double fallTime =
        std::sqrt(r0 * r0 * r0 / (2 * mu)) * (std::sqrt(x * (1 - x)) + std::acos(std::sqrt(x)));
    const long double fallSpeed = std::sqrt(2 * mu * (1 / R - 1 / r0));
    EXPECT_NEAR(*m.impact->time, static_cast<double>(fallTime), 0.05);
    EXPECT_NEAR(m.impact->speed, static_cast<double>(fallSpeed), 0.1);
    EXPECT_EQ(m.impact->distance, 6380e3);
    // The distances are those before the impact: the last sample above the
    // ground is the nearest, the start the farthest.
    const FlightSample& before = rec.log.samples()[96];
    ASSERT_TRUE(m.distances);
    EXPECT_DOUBLE_EQ(m.distances->min, std::hypot(before.x, before.y));
    EXPECT_GT(m.distances->min, 6380e3);
    EXPECT_NEAR(m.distances->max, 50000e3, 1e-3);
    EXPECT_FALSE(m.period);
    EXPECT_FALSE(m.semiMajorAxis);
    EXPECT_FALSE(m.periodSquaredOverCube);
    EXPECT_FALSE(m.momentumDrift);  // h0 = 0
    EXPECT_FALSE(m.areaDeviation);  // no area is swept
    ASSERT_TRUE(m.energyDrift);
}

TEST(FlightMeasures, PeriodByTheUnwrappedAngle) {
    const double T = 1000;
    // Either way round, interpolated between the samples around the turn.
    EXPECT_NEAR(*measuredPeriod(circleSamples(1e7, T, 7, 20)), T, 1e-6);
    EXPECT_NEAR(*measuredPeriod(circleSamples(1e7, T, 7, 20, -1)), T, 1e-6);
    // Exactly one turn in the samples, and just short of it.
    EXPECT_NEAR(*measuredPeriod(circleSamples(1e7, T, 10, 11)), T, 1e-6);
    EXPECT_FALSE(measuredPeriod(circleSamples(1e7, T, 10, 10)));
    EXPECT_FALSE(measuredPeriod({}));
    EXPECT_FALSE(measuredPeriod(circleSamples(1e7, T, 10, 1)));
    // Starting part way round the circle, at a later time (the part of a
    // flight after an impulse), changes nothing: the period counts from the
    // first sample given.
    const auto s = circleSamples(1e7, T, 8, 30);
    EXPECT_NEAR(*measuredPeriod(std::span(s).subspan(3)), T, 1e-6);
}

TEST(FlightMeasures, DriftsAreRelativeToTheFirstSample) {
    const long double mu = 4e14L;
    // E0 = -mu / r on a sample at rest; the second sample has 1 % more.
    std::vector<FlightSample> s = {{0, 1e7, 0, 0, 0}, {1, 1e7, 0, 0, 0}};
    s[1].vx = std::sqrt(2 * 0.01 * 4e14 / 1e7);
    EXPECT_NEAR(*energyDrift(s, mu), 0.01, 1e-12);
    EXPECT_FALSE(angularMomentumDrift(s));  // h0 = 0
    std::vector<FlightSample> h = {{0, 1e7, 0, 0, 100}, {1, 1e7, 0, 0, 98}, {2, 1e7, 0, 0, 103}};
    EXPECT_NEAR(*angularMomentumDrift(h), 0.03, 1e-12);
    // A sample at the centre has no energy.
    EXPECT_FALSE(energyDrift(std::vector<FlightSample>{{0, 0, 0, 1, 0}}, mu));
    EXPECT_FALSE(energyDrift({}, mu));
    EXPECT_FALSE(energyDrift(s, 0));  // E0 = 0
}

TEST(FlightMeasures, SweptAreas) {
    // Equal steps on a circle sweep equal areas.
    EXPECT_NEAR(*sweptAreaDeviation(circleSamples(1e7, 1000, 12, 30)), 0.0, 1e-9);
    // Areas 1, 1, 4: mean 2, largest deviation 2 / 2.
    const std::vector<FlightSample> s = {{0, 1, 0}, {1, 1, 2}, {2, 0, 2}, {3, -4, 2}};
    EXPECT_NEAR(*sweptAreaDeviation(s), 1.0, 1e-12);
    EXPECT_FALSE(sweptAreaDeviation(std::vector<FlightSample>{{0, 1, 0}}));
    EXPECT_FALSE(sweptAreaDeviation(std::vector<FlightSample>{{0, 1, 0}, {1, 2, 0}}));  // radial
}

TEST(FlightMeasures, ImpactTimeAndSpeed) {
    // Without gravity the speed stays and the time is where the segment
    // meets the surface: along y = 3000 km at 1000 m/s toward a body of
    // 5000 km, the surface is at x = 4000 km, 2000 km and so 2000 s after
    // the sample at x = 6000 km.
    const std::vector<FlightSample> line = {{0, 8e6, 3e6, -1000, 0}, {2000, 6e6, 3e6, -1000, 0},
                                            {6000, 2e6, 3e6, -1000, 0}};
    auto impact = impactOnRadius(line, 0, 5e6);
    ASSERT_TRUE(impact && impact->time);
    EXPECT_NEAR(*impact->time, 4000, 1e-9);
    EXPECT_NEAR(impact->speed, 1000, 1e-9);
    EXPECT_EQ(impact->distance, 5e6);
    const long double mu = 4e14L;
    // Never later than the collision's sample, however slow the approach.
    const std::vector<FlightSample> slow = {{0, 7e6, 0, 0, 0}, {10, 5e6, 0, 0, 0}};
    EXPECT_EQ(*impactOnRadius(slow, 1, 6e6)->time, 10);
    // A flight that starts inside strikes at once, at its start speed.
    const std::vector<FlightSample> inside = {{0, 1e6, 0, 0, 700}};
    EXPECT_EQ(*impactOnRadius(inside, mu, 6e6)->time, 0);
    EXPECT_EQ(impactOnRadius(inside, mu, 6e6)->speed, 700);
    EXPECT_EQ(impactOnRadius(inside, mu, 6e6)->distance, 1e6);
    // A collision whose last segment never reaches the radius keeps only
    // the speed at the surface: the time is not made up.
    const std::vector<FlightSample> pass = {{0, 7e6, 0, 0, 0}, {10, 8e6, 0, 0, 0}};
    EXPECT_FALSE(impactOnRadius(pass, mu, 6e6)->time);
    EXPECT_NEAR(impactOnRadius(pass, mu, 6e6)->speed, std::sqrt(2 * 4e14 * (1 / 6e6 - 1 / 7e6)), 1e-6);
    EXPECT_FALSE(impactOnRadius({}, mu, 6e6));
    // Measured on a collision, the distances leave out the collision's
    // sample, and a flight with no sample before the impact has none.
    const std::vector<FlightSample> fall = {{0, 9e6, 0, -1000, 0}, {100, 6.5e6, 0, -3000, 0},
                                            {300, 5e6, 0, -5000, 0}};
    EXPECT_EQ(measureFlight(fall, mu, 6e6, true).distances->min, 6.5e6);
    EXPECT_EQ(measureFlight(fall, mu, 6e6, false).distances->min, 5e6);
    EXPECT_FALSE(measureFlight(inside, mu, 6e6, true).distances);
}

// The impact of flights run by the program at their usual coarse steps,
// against the same flight at a step small enough to be exact (or the
// radial fall's closed form): straight, oblique and grazing impacts.
TEST(FlightMeasures, ImpactWhereTheTrajectoryMeetsTheSurface) {
    struct Case {
        const char* what;
        long double massKg;
        double xKm, yKm;
        std::int32_t vy, radiusKm, coarseDt, fineDt, positions;
        double timeTolerance;  // s
    };
    const Case cases[] = {
        // A chord from the last sample meets the surface 18 s early.
        {"oblique: 5000 m/s at 7000 km", 6e24L, 7000, 0, 5000, 6380, 200, 1, 1000, 0.1},
        {"steep: 2000 m/s at 20 000 km", 6e24L, 20000, 0, 2000, 6380, 200, 10, 1000, 0.1},
        // A chord meets the surface 64 s early.
        {"grazing: 7200 m/s at 7000 km", 6e24L, 7000, 0, 7200, 6380, 200, 2, 1000, 0.1},
        // The mean of the end speeds would come 24 000 s early.
        {"fall onto the Sun, a day a step", 1.99e30L, 0, 150000000, 0, 1392000, 86400, 0, 365, 1.0},
    };
    for (const Case& c : cases) {
        const long double mu = 6.67e-11L * c.massKg;
        const double R = c.radiusKm * 1e3;
        HeadlessFlight coarse(NumberSeparators{});
        coarse.run(c.massKg, c.xKm, c.yKm, RunInputs{c.coarseDt, c.positions, 0, c.vy, c.radiusKm, {}});
        ASSERT_TRUE(coarse.collided()) << c.what;
        const auto impact = impactOnRadius(coarse.state().samples.samples(), mu, R);
        ASSERT_TRUE(impact && impact->time) << c.what;
        double time = 0, speed = 0;
        if (c.fineDt > 0) {
            HeadlessFlight fine(NumberSeparators{});
            fine.run(c.massKg, c.xKm, c.yKm, RunInputs{c.fineDt, c.positions, 0, c.vy, c.radiusKm, {}});
            ASSERT_TRUE(fine.collided()) << c.what;
            const auto reference = impactOnRadius(fine.state().samples.samples(), mu, R);
            ASSERT_TRUE(reference && reference->time) << c.what;
            time = *reference->time;
            speed = reference->speed;
        } else {  // from rest at r0: the closed form of the radial fall
            const long double r0 = std::hypot(c.xKm, c.yKm) * 1e3L, x = R / r0;
            time = static_cast<double>(std::sqrt(r0 * r0 * r0 / (2 * mu)) *
                                       (std::sqrt(x * (1 - x)) + std::acos(std::sqrt(x))));
            speed = static_cast<double>(std::sqrt(2 * mu * (1 / static_cast<long double>(R) - 1 / r0)));
        }
        EXPECT_NEAR(*impact->time, time, c.timeTolerance) << c.what;
        EXPECT_NEAR(impact->speed / speed, 1.0, 1e-4) << c.what;
        // Never after the collision's sample.
        EXPECT_LE(*impact->time, coarse.state().samples.samples().back().t) << c.what;
    }
}

TEST(FlightMeasures, LogAndSectorGroups) {
    FlightLog log;
    EXPECT_TRUE(log.empty());
    for (int k = 0; k < 1005; ++k) log.add({static_cast<double>(k), 1, 0, 0, 0});
    EXPECT_EQ(log.size(), FlightLog::Capacity);
    EXPECT_EQ(log.samples().back().t, 1000);
    log.clear();
    EXPECT_EQ(log.size(), 0u);

    EXPECT_EQ(sectorGroupSize(1200.0, 10, 5000), 10u);
    EXPECT_EQ(sectorGroupSize(std::nullopt, 10, 2400), 20u);  // a twelfth of the flight
    EXPECT_EQ(sectorGroupSize(60.0, 10, 5000), 1u);           // at least one
    EXPECT_EQ(sectorGroupSize(1200.0, 0, 5000), 1u);
}

}  // namespace
}  // namespace gravitaria
