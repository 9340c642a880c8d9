// The flight report's texts under French and C separators: the foreseen
// orbit, the last flight's measures, and the flights' table as the window
// shows it and as the clipboard receives it.
#include "flight_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "orbit_test_flights.h"

namespace gravitaria {
namespace {

const NumberSeparators French{",", "\u202F"};
const NumberSeparators C{".", ","};
const QString NB = QStringLiteral("\u202F");
const QString Dash = QStringLiteral("\u2014");
constexpr long double EarthMass = 6e24L;
const long double Mu = 6.67e-11L * EarthMass;

TEST(FlightReport, EarthPresetPrediction) {
    const OrbitElements o = orbitElements({EarthMass, 30000, 40000, 0, 0});
    const PredictionTexts fr = predictionTexts(o, 6380, 20000, French);
    EXPECT_EQ(fr.distance, "50" + NB + "000 km");
    EXPECT_EQ(fr.speed, "0 m/s");
    EXPECT_EQ(fr.kind, "chute radiale");
    EXPECT_EQ(fr.eccentricity, "1");
    EXPECT_EQ(fr.perigee, "0 km (h = -6" + NB + "380 km)");
    EXPECT_EQ(fr.apogee, "50" + NB + "000 km (h = 43" + NB + "620 km)");
    EXPECT_EQ(fr.semiMajorAxis, "25" + NB + "000 km");
    EXPECT_TRUE(fr.meetsAttractor);
    // sqrt(mu / r0) = 2829,13 m/s, sqrt(2 mu / r0) = 4001,0 m/s; a = 25 000 km,
    // T = 2 pi sqrt(a^3 / mu) = 39 260,1 s, and 20 000 s / T = 0,509423.
    EXPECT_EQ(fr.circularSpeed, "2" + NB + "829,13 m/s");
    EXPECT_EQ(fr.escapeSpeed, "4" + NB + "001 m/s");
    EXPECT_EQ(fr.period, "39" + NB + "260,1 s");
    EXPECT_EQ(fr.flightOverPeriod, "0,509423");
    const PredictionTexts c = predictionTexts(o, 6380, 20000, C);
    EXPECT_EQ(c.circularSpeed, "2,829.13 m/s");
    EXPECT_EQ(c.flightOverPeriod, "0.509423");
}

TEST(FlightReport, WhatDoesNotApplyShowsTheDash) {
    // A parabola: no a, no apogee, no period.
    const long double r = 10000e3L;
    const PredictionTexts p =
        predictionTexts(orbitElements({EarthMass, 10000, 0, 0, std::sqrt(2 * Mu / r)}), 6380, 20000, C);
    EXPECT_EQ(p.kind, "parabole");
    EXPECT_EQ(p.semiMajorAxis, Dash);
    EXPECT_EQ(p.apogee, Dash);
    EXPECT_EQ(p.period, Dash);
    EXPECT_EQ(p.flightOverPeriod, Dash);
    EXPECT_EQ(p.perigee, "10,000 km (h = 3,620 km)");
    EXPECT_FALSE(p.meetsAttractor);
    // At the centre only the start and the kind.
    const PredictionTexts centre = predictionTexts(orbitElements({EarthMass, 0, 0, 300, 0}), 6380, 20000, C);
    EXPECT_EQ(centre.kind, "au centre");
    EXPECT_EQ(centre.distance, "0 km");
    EXPECT_EQ(centre.speed, "300 m/s");
    for (const QString& s : {centre.circularSpeed, centre.escapeSpeed, centre.semiMajorAxis,
                             centre.eccentricity, centre.perigee, centre.apogee, centre.period,
                             centre.flightOverPeriod})
        EXPECT_EQ(s, Dash);
    EXPECT_TRUE(centre.meetsAttractor);
}

TEST(FlightReport, PeriodsInDaysAboveTwoDays) {
    EXPECT_EQ(secondsText(172800, French), "172" + NB + "800 s");
    EXPECT_EQ(secondsText(31557600, French), "31" + NB + "557" + NB + "600 s (365,25 j)");
    EXPECT_EQ(secondsText(5829.4632L, C), "5,829.46 s");
}

TEST(FlightReport, LastFlightTexts) {
    // Samples on a circle of 7000 km, one turn in 12 steps.
    const double r = 7000e3, T = 1200, v = 2 * M_PI * r / T;
    std::vector<FlightSample> s;
    for (int k = 0; k <= 13; ++k) {
        const double a = 2 * M_PI * k / 12;
        s.push_back({k * 100.0, r * std::cos(a), r * std::sin(a), -v * std::sin(a), v * std::cos(a)});
    }
    FlightMeasures m = measureFlight(s, Mu, 6380e3, false);
    LastFlightTexts t = lastFlightTexts(m, s, Mu, 600, French);
    EXPECT_EQ(t.samples, "14");
    EXPECT_EQ(t.minDistance, "7" + NB + "000 km");
    EXPECT_EQ(t.maxDistance, "7" + NB + "000 km");
    EXPECT_EQ(t.period, "1" + NB + "200 s");
    EXPECT_EQ(t.semiMajorAxis, "7" + NB + "000 km");
    EXPECT_EQ(t.periodSquaredOverCube, "4,19825E-6 s²/km³");  // 1200^2 / 7000^3
    // 4 pi^2 / (400 200 km^3/s^2); these made-up samples turn far too fast.
    EXPECT_EQ(t.keplerConstant, "9,86467E-5 s²/km³");
    EXPECT_EQ(t.keplerGap, "-95,7 %");
    EXPECT_TRUE(t.energyDrift.endsWith(" %"));
    EXPECT_TRUE(t.areaDeviation.endsWith(" %"));
    EXPECT_TRUE(t.impact.isEmpty());
    // Ec = m v^2 / 2, Ep = -mu m / r.
    // v = 2 pi 7000 km / 1200 s = 36 651,9 m/s: Ec = 4,0301E11 J, Ep = -3,4303E10 J.
    EXPECT_EQ(t.startEnergies, (std::array<QString, 3>{"4,0301E11", "-3,4303E10", "3,6871E11"}));
    EXPECT_EQ(t.endEnergies, t.startEnergies);

    // Without a satellite mass the energies show the dash, the drifts stay.
    t = lastFlightTexts(m, s, Mu, 0, C);
    EXPECT_EQ(t.startEnergies[0], Dash);
    EXPECT_EQ(t.endEnergies[2], Dash);
    EXPECT_EQ(t.keplerGap, "-95.7 %");
    EXPECT_TRUE(t.energyDrift.endsWith(" %"));

    // A collision.
    m.impact = Impact{19232.46, 8123.456};
    EXPECT_EQ(lastFlightTexts(m, s, Mu, 600, French).impact, "Impact à t = 19" + NB + "232,5 s à 8" + NB + "123,46 m/s");
    m.impact = Impact{std::nullopt, 8123.456};
    EXPECT_EQ(lastFlightTexts(m, s, Mu, 600, C).impact, "Impact à t = " + Dash + " s à 8,123.46 m/s");
}

TEST(FlightReport, DistancesOfAFlightEndedByAnImpact) {
    // The least distance of a collision is the surface, said to be the
    // impact; the greatest is that of the samples before it.
    FlightMeasures m;
    m.distances = DistanceRange{6737.197e3, 50000e3};
    EXPECT_EQ(lastFlightTexts(m, {}, Mu, 600, French).minDistance, "6" + NB + "737,2 km");
    EXPECT_FALSE(lastFlightTexts(m, {}, Mu, 600, French).minIsImpact);
    m.impact = Impact{19234.68, 10461.74, 6380e3};
    const LastFlightTexts t = lastFlightTexts(m, {}, Mu, 600, French);
    EXPECT_EQ(t.minDistance, "6" + NB + "380 km (impact)");
    EXPECT_TRUE(t.minIsImpact);
    EXPECT_EQ(t.maxDistance, "50" + NB + "000 km");
    EXPECT_EQ(t.impact, "Impact à t = 19" + NB + "234,7 s à 10" + NB + "461,7 m/s");
    EXPECT_EQ(lastFlightTexts(m, {}, Mu, 600, C).minDistance, "6,380 km (impact)");
    // A flight that starts inside has no sample before the impact.
    m.distances.reset();
    m.impact = Impact{0.0, 300, 0};
    EXPECT_EQ(lastFlightTexts(m, {}, Mu, 600, C).minDistance, Dash);
    EXPECT_EQ(lastFlightTexts(m, {}, Mu, 600, C).maxDistance, Dash);
}

TEST(FlightReport, FlightsTableAndClipboardText) {
    const StartConditions earth{EarthMass, 30000, 40000, 0, 0};
    const OrbitElements fall = orbitElements(earth);
    FlightMeasures fallMeasures;
    fallMeasures.energyDrift = 1.234567891e-9;
    const FlightRow first = flightRow(1, earth, 200, 100, fall, fallMeasures, true);

    const StartConditions orbit{EarthMass, 7000, 0, 0, 7561};
    const OrbitElements circle = orbitElements(orbit);
    FlightMeasures circleMeasures;
    circleMeasures.period = 5829.123456;
    circleMeasures.periodSquaredOverCube = 9.8641234e-5;
    circleMeasures.energyDrift = 2e-8;
    const FlightRow second = flightRow(2, orbit, 10, 1000, circle, circleMeasures, false);

    EXPECT_EQ(flightTableHeader().join("|"),
              "Vol|M (kg)|X0 (km)|Y0 (km)|Vx0 (m/s)|Vy0 (m/s)|dt (s)|Positions|Trajectoire|a prévu (km)|e|"
              "T prévue (s)|T mesurée (s)|a mesuré (km)|T²/a³ (s²/km³)|Dérive Em (%)|Collision");
    EXPECT_EQ(flightTableHeader()[FlightKindColumn], "Trajectoire");
    EXPECT_EQ(flightTableHeader()[FlightCollisionColumn], "Collision");
    const QString text = flightTableText({first, second}, French);
    const QStringList lines = text.split('\n');
    ASSERT_EQ(lines.size(), 4);  // header, two flights, the empty rest after the last line feed
    EXPECT_EQ(lines[0], flightTableHeader().join('\t'));
    EXPECT_EQ(lines[1], "1\t6E24\t30000\t40000\t0\t0\t200\t100\tchute radiale\t25000\t1\t39260,09\t" +
                            Dash + "\t" + Dash + "\t" + Dash + "\t1,234568E-7\toui");
    const QStringList cells = lines[2].split('\t');
    ASSERT_EQ(cells.size(), 17);
    EXPECT_EQ(cells[0], "2");
    EXPECT_EQ(cells[1], "6E24");
    EXPECT_EQ(cells[2], "7000");
    EXPECT_EQ(cells[5], "7561");
    EXPECT_EQ(cells[8], "cercle");  // 7561 m/s is within 0,2 m/s of the circular speed
    EXPECT_EQ(cells[12], "5829,123");
    EXPECT_EQ(cells[13], Dash);     // no measured a was given
    EXPECT_EQ(cells[14], "9,864123E-5");
    EXPECT_EQ(cells[15], "2E-6");   // below 0,0001: scientific
    EXPECT_EQ(cells[16], "non");
    EXPECT_TRUE(lines[3].isEmpty());

    // The window groups the same numbers; the C locale uses its own marks.
    EXPECT_EQ(flightRowCells(first, true, French)[2], "30" + NB + "000");
    EXPECT_EQ(flightRowCells(second, true, C)[12], "5,829.123");
    EXPECT_EQ(flightTableText({second}, C).split('\n')[1].split('\t')[12], "5829.123");
    EXPECT_EQ(flightTableText({}, C), flightTableHeader().join('\t') + "\n");
}

// The flights' table as a spreadsheet receives it carries what a check of
// the third law needs: the attractor's mass and the measured a beside the
// measured T, so T²/a³ follows from the row's own cells.
TEST(FlightReport, FlightsTableHoldsTheThirdLawsNumbers) {
    struct Case {
        const char* what;
        long double massKg;
        double rKm, speedFactor, dt;
        int positions;
        double radiusKm;
        const char* massCell;
        bool measured;  // a period and a measured a
    };
    const Case cases[] = {
        {"circle of 8000 km", EarthMass, 8000, 1.0, 8, 1000, 6380, "6E24", true},
        {"ellipse from 10 000 km", EarthMass, 10000, 1.2, 40, 1000, 6380, "6E24", true},
        {"circle around ten times the mass", 6e25L, 20000, 1.0, 20, 1000, 6380, "6E25", true},
        {"the Earth around the Sun", 1.989e30L, 149600000, 1.0, 86400, 400, 696000, "1,989E30", true},
        {"radial fall onto the Earth", EarthMass, 50000, 0.0, 200, 100, 6380, "6E24", false},
    };
    const int massColumn = static_cast<int>(flightTableHeader().indexOf("M (kg)"));
    const int periodColumn = static_cast<int>(flightTableHeader().indexOf("T mesurée (s)"));
    const int axisColumn = static_cast<int>(flightTableHeader().indexOf("a mesuré (km)"));
    const int predictedAxisColumn = static_cast<int>(flightTableHeader().indexOf("a prévu (km)"));
    const int lawColumn = static_cast<int>(flightTableHeader().indexOf("T²/a³ (s²/km³)"));
    for (const Case& c : cases) {
        const long double mu = 6.67e-11L * c.massKg;
        const double r = c.rKm * 1000;
        const double v = c.speedFactor * std::sqrt(static_cast<double>(mu) / r);
        testing::IntegratedFlight f;
        f.mass = c.massKg;
        f.radius = c.radiusKm * 1000;
        f.fly(r, 0, 0, v, c.dt, c.positions);
        const StartConditions start{c.massKg, c.rKm, 0, 0, v};
        const FlightMeasures measured = measureFlight(f.log.samples(), mu, f.radius, f.collided);
        const FlightRow row = flightRow(1, start, static_cast<std::int32_t>(c.dt), c.positions,
                                        orbitElements(start), measured, f.collided);
        for (const NumberSeparators& seps : {French, C}) {
            const QStringList cells = flightTableText({row}, seps).split('\n')[1].split('\t');
            ASSERT_EQ(cells.size(), flightTableHeader().size()) << c.what;
            const QString decimal = QString::fromStdString(seps.decimal);
            EXPECT_EQ(cells[massColumn], QString(c.massCell).replace(",", decimal)) << c.what;
            if (!c.measured) {
                for (int col : {periodColumn, axisColumn, lawColumn}) EXPECT_EQ(cells[col], Dash) << c.what;
                continue;
            }
            const auto read = [&](int col) {
                bool ok = false;
                const double value = QString(cells[col]).replace(decimal, ".").toDouble(&ok);
                EXPECT_TRUE(ok) << c.what << ": " << cells[col].toStdString();
                return value;
            };
            const double T = read(periodColumn), a = read(axisColumn);
            // The spreadsheet's check: T²/a³ from the row's T and a is the
            // row's T²/a³ (7 digits each), and 4π²/GM from its M.
            EXPECT_NEAR(T * T / (a * a * a) / read(lawColumn), 1.0, 2e-6) << c.what;
            const double G = 6.67e-11;
            const double constant = 4 * M_PI * M_PI / (G * read(massColumn) / 1e9);
            EXPECT_NEAR(read(lawColumn) / constant, 1.0, 2e-3) << c.what;
            EXPECT_NEAR(a / read(predictedAxisColumn), 1.0, 1e-3) << c.what;
        }
    }
}

}  // namespace
}  // namespace gravitaria

namespace gravitaria {
namespace {

// Impulses: a table with a flight that had some gains the column of the
// jumps of Em (m (v_after^2 - v_before^2) / 2 each), a table without keeps
// its columns; an impulse is told with its time, distance and speeds; the
// last flight says it was measured after the last impulse, with the
// eccentricity of its distances.
TEST(FlightReport, Impulses) {
    const StartConditions orbit{EarthMass, 7000, 0, 0, 7561};
    const OrbitElements circle = orbitElements(orbit);
    ImpulseEvent e;
    e.sample = 45;
    e.t = 5400;
    e.x = 6671e3;
    e.speedBefore = 7726;
    e.speedAfter = 10152.6;
    const ImpulseEvent events[] = {e};
    const FlightRow plain = flightRow(1, orbit, 10, 1000, circle, FlightMeasures{}, false);
    const FlightRow turned = flightRow(2, orbit, 10, 1000, circle, FlightMeasures{}, false, events, 600);
    const FlightRow massless = flightRow(3, orbit, 10, 1000, circle, FlightMeasures{}, false, events, 0);
    ASSERT_EQ(turned.energyJumps.size(), 1u);
    EXPECT_NEAR(static_cast<double>(*turned.energyJumps[0]), 600 * (10152.6 * 10152.6 - 7726.0 * 7726.0) / 2, 1e-3);
    EXPECT_FALSE(massless.energyJumps[0]);

    EXPECT_EQ(flightTableText({plain}, C).split('\n')[0], flightTableHeader().join('\t'));
    const QStringList lines = flightTableText({plain, turned, massless}, C).split('\n');
    EXPECT_EQ(lines[0], flightTableHeader(true).join('\t'));
    EXPECT_EQ(flightTableHeader(true).back(), "Sauts de Em (J)");
    EXPECT_EQ(lines[1].split('\t').back(), Dash);
    EXPECT_EQ(lines[2].split('\t').back(), "13015260000");
    EXPECT_EQ(lines[3].split('\t').back(), Dash);

    EXPECT_EQ(impulseEventText(e, French), "K = 45 : t = 5" + NB + "400 s, r = 6" + NB + "671 km, v = 7" + NB +
                                               "726 → 10" + NB + "152,6 m/s");
    FlightMeasures m;
    m.sampleCount = 900;
    m.distances = DistanceRange{42000e3, 42336e3};
    m.semiMajorAxis = 42168e3;
    LastFlightTexts t = lastFlightTexts(m, {}, Mu, 600, C);
    t.samples = QStringLiteral("946");
    markMeasuredAfterImpulse(t, m, 24360, C);
    EXPECT_EQ(t.samples, "946 (mesures après t = 24,360 s)");
    EXPECT_EQ(t.semiMajorAxis, "42,168 km (e = 0.00398406)");
}

}  // namespace
}  // namespace gravitaria
