// What the charts' descriptions and the end-of-flight line say, under
// French and C separators: built from small flights whose numbers are
// known, and from the Earth's fall integrated as a run integrates it.
#include "flight_descriptions.h"

#include <gtest/gtest.h>

#include <vector>

#include "orbit_test_flights.h"

namespace gravitaria {
namespace {

const NumberSeparators French{",", "\u202F"};
const NumberSeparators C{".", ","};
const QString NB = QStringLiteral("\u202F");

// A flight along y = 0 away from x = 10 000 km, the speed rising 100 m/s
// each 1 000 s, then slowing down: speeds 1 000, 1 100, 1 200, 900 m/s.
std::vector<FlightSample> straightFlight() {
    return {{0, 10000e3, 0, 1000, 0},
            {1000, 11000e3, 0, 1100, 0},
            {2000, 12100e3, 0, 0, 1200},
            {3000, 12100e3, 1200e3, -900, 0}};
}

TEST(FlightDescriptions, TheEndOfAFlightInOneLine) {
    const std::vector<FlightSample> samples = straightFlight();
    Impact atSurface;
    atSurface.time = 2543.25;
    const struct {
        const char* what;
        FlightEnd end;
        std::optional<Impact> impact;
        std::uint8_t error;
        NumberSeparators seps;
        QString expected;
    } cases[] = {
        {"arrived", FlightEnd::Arrived, {}, 0, French, "Vol terminé à t = 3" + NB + "000 s, sans collision."},
        {"arrived, C", FlightEnd::Arrived, {}, 0, C, "Vol terminé à t = 3,000 s, sans collision."},
        {"collision at the surface", FlightEnd::Collision, atSurface, 0, French,
         "Collision avec l'astre à t = 2" + NB + "543,25 s."},
        {"collision, no time measured: the sample past the surface", FlightEnd::Collision, Impact{}, 0, C,
         "Collision avec l'astre à t = 3,000 s."},
        {"interrupted: the clock's whole seconds",
         FlightEnd::Interrupted,
         {},
         0,
         French,
         "Vol interrompu à t = 3" + NB + "000 s."},
        {"parameters refused",
         FlightEnd::ParameterError,
         {},
         3,
         French,
         "La limite inférieure doit être différente à la valeur initiale."},
        {"an error", FlightEnd::Failed, {}, 0, French, "Vol arrêté par une erreur."},
    };
    for (const auto& c : cases) {
        FlightSummary f;
        f.samples = samples;
        f.end = c.end;
        f.impact = c.impact;
        f.parameterError = c.error;
        EXPECT_EQ(flightEndText(f, c.seps), c.expected) << c.what;
    }
}

TEST(FlightDescriptions, TheMapSaysTheTrajectoryItsPositionsWhereItStartsAndEnds) {
    const std::vector<FlightSample> samples = straightFlight();
    FlightSummary f;
    f.samples = samples;
    f.kind = TrajectoryKind::Hyperbola;
    EXPECT_EQ(mapDescription(f, French),
              "Trajectoire du dernier vol : hyperbole, 4 positions. Départ : X = 10" + NB +
                  "000 km, Y = 0 km. Fin : X = 12" + NB + "100 km, Y = 1" + NB + "200 km à t = 3" + NB +
                  "000 s.");
    // On a collision the last sample lies past the surface: the positions
    // are those before it, and the collision's time is the surface's.
    f.end = FlightEnd::Collision;
    f.impact = Impact{2543.25, 1000.0, 6380e3};
    EXPECT_EQ(mapDescription(f, C),
              "Trajectoire du dernier vol : hyperbole, 3 positions. Départ : X = 10,000 km, Y = 0 km. "
              "Dernière position avant l'impact : X = 12,100 km, Y = 0 km. Collision avec l'astre à "
              "t = 2,543.25 s.");
    f.end = FlightEnd::Interrupted;
    EXPECT_TRUE(
        mapDescription(f, C).endsWith("Fin : X = 12,100 km, Y = 1,200 km. Vol interrompu à t = 3,000 s."));
    // A flight that starts inside the attractor has no position before it.
    const std::vector<FlightSample> inside = {{0, 1000e3, 0, 0, 0}};
    f.samples = inside;
    f.end = FlightEnd::Collision;
    f.impact = Impact{0.0, 0.0, 1000e3};
    EXPECT_EQ(mapDescription(f, C), "Le dernier vol part de l'intérieur de l'astre : collision à t = 0 s.");
    f.samples = {};
    EXPECT_EQ(mapDescription(f, C), noFlightMapDescription());
}

TEST(FlightDescriptions, TheSpeedChartSaysItsLeastAndGreatestSpeedAndWhen) {
    const std::vector<FlightSample> samples = straightFlight();
    EXPECT_EQ(speedChartDescription(samples, French),
              "Vitesse V du dernier vol, de t = 0 s à t = 3" + NB + "000 s : la plus faible 900 m/s à t = 3" +
                  NB + "000 s, la plus forte 1" + NB + "200 m/s à t = 2" + NB + "000 s.");
    EXPECT_EQ(speedChartDescription({}, French), noFlightSpeedDescription());
}

TEST(FlightDescriptions, TheEnergyChartSaysTheRangesOfEcEpAndEm) {
    using testing::EarthMu;
    // A circle of 10 000 km: Ec and Ep constant, Em too.
    const double r = 10000e3;
    const double v = std::sqrt(static_cast<double>(EarthMu) / r);
    const std::vector<FlightSample> circle = {{0, r, 0, 0, v}, {100, 0, r, -v, 0}};
    // Ec = 1/2 m v^2 = 1/2 x 2 x 40 020 000 = 40 020 000 J; Ep = -m mu / r = -80 040 000 J.
    const QString text = energyChartDescription(circle, EarthMu, 2, 0.0000123, C);
    EXPECT_EQ(text,
              QStringLiteral("Énergies du dernier vol pour un satellite de 2 kg, de t = 0 s à t = 100 s : "
                             "cinétique Ec de 4.002E7 J à 4.002E7 J, potentielle Ep de -8.004E7 J à "
                             "-8.004E7 J, mécanique Em de -4.002E7 J à -4.002E7 J. Em s'écarte au plus "
                             "de 0.00123 % de sa valeur de départ."));
    EXPECT_EQ(energyChartDescription(circle, EarthMu, 0, {}, C),
              QStringLiteral("Aucune courbe : la masse du satellite est nulle (page « Système »)."));
    EXPECT_EQ(energyChartDescription({}, EarthMu, 600, {}, C), noFlightEnergyDescription());
}

// The Earth's preset falls straight onto the Earth: the map and the status
// line say so, with the time measured at the surface.
TEST(FlightDescriptions, TheEarthsFall) {
    testing::IntegratedFlight flight;
    flight.radius = 6380e3;
    flight.fly(30000e3, 40000e3, 0, 0, 200, 100);
    ASSERT_TRUE(flight.collided);
    const std::span<const FlightSample> samples = flight.log.samples();
    const FlightMeasures m = measureFlight(samples, testing::EarthMu, 6380e3, true);
    ASSERT_TRUE(m.impact && m.impact->time);
    FlightSummary f;
    f.samples = samples;
    f.end = FlightEnd::Collision;
    f.kind = TrajectoryKind::RadialFall;
    f.impact = m.impact;
    const QString line = flightEndText(f, French);
    EXPECT_TRUE(line.startsWith("Collision avec l'astre à t = 19" + NB)) << line.toStdString();
    EXPECT_LT(*m.impact->time, samples.back().t);
    const QString map = mapDescription(f, French);
    EXPECT_TRUE(map.startsWith("Trajectoire du dernier vol : chute radiale, " +
                               QString::number(samples.size() - 1) + " positions. Départ : X = 30" + NB +
                               "000 km, Y = 40" + NB + "000 km."))
        << map.toStdString();
    EXPECT_TRUE(map.endsWith(line)) << map.toStdString();
}

}  // namespace
}  // namespace gravitaria
