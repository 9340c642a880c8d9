#include "examples.h"

#include <array>
#include <charconv>

#include "decimal_scaling.h"
#include "manoeuvre_rules.h"

namespace gravitaria {

namespace {

// Published constants, with the program's G = 6.67e-11:
//  - Earth: mass 5.972e24 kg, volumetric mean radius 6371 km (NASA Earth
//    Fact Sheet); the mass fields keep two decimals: 5.97e24.
//  - Sun: mass 1.989e30 kg (NASA Sun Fact Sheet), 1.99e30 as the "Soleil"
//    item sets it, with its radius of 696 000 km.
//  - ISS: about 415 km up, 92.7 min a turn (NASA, ISS facts and figures).
//  - GPS: 20 200 km up, 11 h 58 min a turn, half a sidereal day (gps.gov,
//    space segment).
//  - Geostationary orbit: 42 164 km from the centre, one sidereal day,
//    86 164 s (IERS: the sidereal day 86 164.09 s).
//  - Moon: semi-major axis 384 400 km, sidereal period 27.32 d (NASA Moon
//    Fact Sheet). The program neglects the Moon's own mass: the measured
//    period comes out 0.5 % long.
//  - Earth around the Sun: 149.6 million km, sidereal year 365.26 d (NASA
//    Earth Fact Sheet); the start field counts whole millions of km, so
//    the flight starts at 150 million km and its year is 0.4 % long.
//  - Mars: semi-major axis 227.9 million km (228 here), sidereal period
//    686.98 d (NASA Mars Fact Sheet).
// Start speeds are the circular speeds sqrt(G M / r), to the m/s.
//
// The transfer: a circular orbit 300 km up (r1 = 6671 km, 7726 m/s,
// 5425 s a turn), one turn of it, then the Hohmann transfer to r2 =
// 42 164 km: dv1 = sqrt(mu (2/r1 - 2/(r1 + r2))) - sqrt(mu/r1) = 2426.6 m/s
// at the perigee (sample 45, t = 5400 s), half the transfer orbit (18 996 s,
// 158 samples) to its apogee, dv2 = sqrt(mu/r2) - (that speed) r1/r2 =
// 1466.8 m/s there (sample 203), then one turn of the geostationary orbit.
const std::array<Example, 7> kExamples{{
    {"iss", "La Station spatiale internationale (ISS)",
     "L'ISS tourne autour de la Terre à environ 415 km d'altitude, sur une orbite presque circulaire.",
     "Période réelle : 92,7 min", 92.7 * 60, 0, "5.97E24", 5.97, 24, 6371, 10000.0, 6786, 0, 0,
     7660, 10, 600, {}},
    {"gps", "Un satellite GPS",
     "Les satellites GPS tournent à 20 200 km d'altitude et font deux tours par jour sidéral.",
     "Période réelle : 11 h 58 min", 11 * 3600 + 58 * 60, 0, "5.97E24", 5.97, 24, 6371, 30000.0,
     26571, 0, 0, 3871, 60, 800, {}},
    {"geostationnaire", "Un satellite géostationnaire",
     "Un satellite géostationnaire fait un tour en un jour sidéral : vu de la Terre, il reste "
     "immobile au-dessus de l'équateur.",
     "Période réelle : 86 164 s (un jour sidéral)", 86164, 0, "5.97E24", 5.97, 24, 6371, 50000.0,
     42164, 0, 0, 3073, 120, 800, {}},
    {"lune", "La Lune autour de la Terre",
     "La Lune tourne autour de la Terre à 384 400 km en moyenne.",
     "Période réelle : 27,32 j", 27.32 * 86400, 0, "5.97E24", 5.97, 24, 6371, 500000.0, 384400, 0,
     0, 1018, 3600, 700, {}},
    {"terre-soleil", "La Terre autour du Soleil",
     "La Terre tourne autour du Soleil à 150 millions de km (149,6 en moyenne) en une année.",
     "Période réelle : 365,26 j (une année sidérale)", 365.26 * 86400, 1, "1.99E30", 1.99, 30,
     696000, 2.0e8, 150, 0, 0, 29747, 86400, 400, {}},
    {"mars-soleil", "Mars autour du Soleil",
     "Mars tourne autour du Soleil à 228 millions de km en moyenne, plus loin et plus lentement "
     "que la Terre.",
     "Période réelle : 686,98 j", 686.98 * 86400, 1, "1.99E30", 1.99, 30, 696000, 2.5e8, 228, 0, 0,
     24128, 86400, 750, {}},
    {"hohmann-geo", "Transfert vers l'orbite géostationnaire",
     "Un tour d'orbite basse à 300 km, une poussée au périgée de l'orbite de transfert, une "
     "seconde à son apogée, puis un tour de l'orbite géostationnaire.",
     "Période réelle de l'orbite finale : 86 164 s (un jour sidéral)", 86164, 0, "5.97E24", 5.97,
     24, 6371, 50000.0, 6671, 0, 0, 7726, 120, 945, {{{45, 2426.6, 0.0}, {203, 1466.8, 0.0}}}},
}};

}  // namespace

std::span<const Example> examples() { return kExamples; }

const Example* exampleNamed(std::string_view name) {
    for (const Example& e : kExamples)
        if (e.name == name) return &e;
    return nullptr;
}

long double exampleUnitKm(const Example& e) { return e.attractorIndex == 1 ? 1000000.0L : 1.0L; }

long double exampleMassKg(const Example& e) {
    long double mass = 0.0L;
    decimalTextValue(e.massText, mass);  // the texts above all convert
    return mass;
}

RunInputs exampleRunInputs(const Example& e) {
    RunInputs in;
    in.timeStep = e.dt;
    in.numberOfPoints = e.n;
    in.startVx = e.vx;
    in.startVy = e.vy;
    in.radiusKm = e.radiusKm;
    in.manoeuvres = planOf(e.impulses);
    return in;
}

}  // namespace gravitaria
