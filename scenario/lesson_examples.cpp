#include "lesson_examples.h"

#include <array>

#include "lesson_file.h"

namespace gravitaria {

namespace {

// The published constants behind each file, with the program's G =
// 6.67e-11:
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
constexpr std::array<const char*, 7> kNames{"iss",          "gps",         "geostationnaire", "lune",
                                            "terre-soleil", "mars-soleil", "hohmann-geo"};

}  // namespace

QString lessonExamplePath(const QString& name) {
    return QStringLiteral(":/lessons/") + name + kLessonExtension;
}

const std::vector<LessonExample>& lessonExamples() {
    static const std::vector<LessonExample> list = [] {
        std::vector<LessonExample> out;
        for (const char* name : kNames) {
            const QString n = QString::fromLatin1(name);
            LessonRead read = readLessonFile(lessonExamplePath(n));
            if (read.lesson) out.push_back({n, std::move(*read.lesson)});
        }
        return out;
    }();
    return list;
}

const LessonExample* lessonExampleNamed(const QString& name) {
    for (const LessonExample& e : lessonExamples())
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace gravitaria
