// The real examples: each flies its whole orbit within the fields' bounds
// and measures the published period; the transfer ends on the
// geostationary circle; the impulse rules refuse what a flight cannot have.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "flight_measures.h"
#include "headless_flight.h"
#include "lesson_examples.h"
#include "manoeuvre_rules.h"

namespace gravitaria {
namespace {

// Keeps one example's flight and its measured samples together; measured is a non-owning span
// built from the flight's own samples, so it is read only while this struct is in scope.
struct ExampleFlight {
    HeadlessFlight flight{NumberSeparators{}};
    std::span<const FlightSample> measured;  // after the last impulse
};

// Runs the lesson's mass, start position and inputs through the headless flight, then narrows the
// samples to those after the last impulse, so the period and distance measures see only the final
// orbit.
void fly(const LessonExample& e, ExampleFlight& out) {
    const Lesson& l = e.lesson;
    const std::uint8_t code = out.flight.run(lessonMassKg(l), lessonStartXKm(l), lessonStartYKm(l), lessonRunInputs(l));
    // An ASSERT in a void helper returns from fly only, not from the test; the caller then goes on
    // with measured left empty.
    ASSERT_EQ(code, 0) << e.name.toStdString();
    ASSERT_FALSE(out.flight.collided()) << e.name.toStdString();
    // For a lesson with several impulses, only the samples after the last impulse describe the
    // orbit whose period is published.
    out.measured = samplesAfterLastImpulse(out.flight.state().samples.samples(),
                                           out.flight.state().impulses.events());
}

TEST(Examples, EachMeasuresItsPublishedPeriodWithinOnePercent) {
    // The published periods (s) the pupils' texts give.
    const std::map<QString, double> published = {
        {QStringLiteral("iss"), 92.7 * 60},
        {QStringLiteral("gps"), 11 * 3600 + 58 * 60},
        {QStringLiteral("geostationnaire"), 86164},
        {QStringLiteral("lune"), 27.32 * 86400},
        {QStringLiteral("terre-soleil"), 365.26 * 86400},
        {QStringLiteral("mars-soleil"), 686.98 * 86400},
        {QStringLiteral("hohmann-geo"), 86164},
    };
    // Every file in the resources reads: none is silently left out.
    ASSERT_EQ(lessonExamples().size(), published.size());
    // The size check and the name lookup together tie each example to one published period. The
    // pointer comparison also catches two examples sharing a name, because the lookup can return
    // only one of them.
    for (const LessonExample& e : lessonExamples()) {
        SCOPED_TRACE(e.name.toStdString());
        ASSERT_TRUE(published.count(e.name));
        EXPECT_EQ(lessonExampleNamed(e.name), &e);
        const Lesson& l = e.lesson;
        // The mass text is the mass fields' value.
        EXPECT_NEAR(static_cast<double>(lessonMassKg(l) / (l.massMantissa * std::pow(10.0L, l.massExponent))), 1.0,
                    1e-15);
        ExampleFlight f;
        fly(e, f);
        const auto period = measuredPeriod(f.measured);
        ASSERT_TRUE(period) << "less than a turn after the last impulse";
        // The tolerance is relative. For gps, 11 × 3600 + 58 × 60 = 43080 s, so a measured period
        // between about 42649 and 43511 s passes.
        EXPECT_NEAR(*period / published.at(e.name), 1.0, 0.01);
        EXPECT_FALSE(l.title.isEmpty());
        EXPECT_TRUE(l.text.contains(QStringLiteral("Période réelle")));
    }
}

TEST(Examples, TheTransferEndsOnTheGeostationaryCircle) {
    const LessonExample* e = lessonExampleNamed(QStringLiteral("hohmann-geo"));
    ASSERT_NE(e, nullptr);
    ExampleFlight f;
    fly(*e, f);
    const auto events = f.flight.state().impulses.events();
    ASSERT_EQ(events.size(), 2u);
    // The second impulse is at the transfer orbit's apogee: the farthest
    // point between the two impulses.
    const auto samples = f.flight.state().samples.samples();
    double farthest = 0;
    std::int32_t atFarthest = 0;
    // The scan runs from just after the first impulse up to and including the second impulse's
    // sample. The strict > keeps the first sample of the greatest distance.
    for (std::int32_t k = events[0].sample + 1; k <= events[1].sample; ++k) {
        const double r = std::hypot(samples[static_cast<std::size_t>(k)].x, samples[static_cast<std::size_t>(k)].y);
        if (r > farthest) {
            farthest = r;
            atFarthest = k;
        }
    }
    // One sample of slack allows for an apogee that falls between two samples.
    EXPECT_LE(std::abs(atFarthest - events[1].sample), 1);
    const auto range = distanceRange(f.measured);
    ASSERT_TRUE(range);
    // 42164e3 m is the geostationary radius. Both the closest and the farthest distance must be
    // within 1% of it, so the final orbit is close to a circle and not merely an ellipse crossing
    // it.
    EXPECT_NEAR(range->min / 42164e3, 1.0, 0.01);
    EXPECT_NEAR(range->max / 42164e3, 1.0, 0.01);
    // The low orbit before: a circle 300 km up.
    const auto before = samples.first(static_cast<std::size_t>(events[0].sample) + 1);
    const auto low = distanceRange(before);
    ASSERT_TRUE(low);
    // 6671e3 m is the Earth's 6371 km radius plus 300 km. A 0.1% tolerance is about 6.7 km either
    // way.
    EXPECT_NEAR(low->min / 6671e3, 1.0, 0.001);
    EXPECT_NEAR(low->max / 6671e3, 1.0, 0.001);
}

TEST(ManoeuvreRules, RefuseWhatAFlightCannotHave) {
    struct Case {
        const char* what;
        std::vector<Impulse> impulses;
        std::int32_t positions;
        const char* message;  // empty: accepted
    };
    // Each Impulse reads {K, tangential Δv, normal Δv}. Manœuvre numbers in the messages count
    // from 1 in list order. The two zero impulses at K = 7 pass, so zero impulses are set aside
    // before the same-sample check. The eleven identical impulses at K = 1 report the count rather
    // than a duplicate, so the count is checked first.
    const std::vector<Case> cases = {
        {"none", {}, 100, ""},
        {"first and last sample", {{0, 1, 0}, {99, -1, 2.5}}, 100, ""},
        {"a zero impulse is none, wherever it is", {{7, 0, 0}, {7, 5, 0}, {7, 0, 0}}, 100, ""},
        {"two at one sample", {{3, 1, 0}, {7, 5, 0}, {7, 0, -1}}, 100,
         "Manœuvre n° 2 et n° 3 : deux manœuvres au même échantillon K = 7."},
        {"at N", {{100, 1, 0}}, 100,
         "Manœuvre n° 1 : l'échantillon K = 100 doit être compris entre 0 et 99 (le nombre de "
         "positions moins un)."},
        {"negative K", {{5, 1, 0}, {-1, 1, 0}}, 100,
         "Manœuvre n° 2 : l'échantillon K = -1 doit être compris entre 0 et 99 (le nombre de "
         "positions moins un)."},
        {"too fast", {{5, 100000, 0}}, 100,
         "Manœuvre n° 1 : un Δv doit être compris entre -99999,9 et 99999,9 m/s."},
        {"not a number", {{5, 1, std::nan("")}}, 100,
         "Manœuvre n° 1 : un Δv doit être compris entre -99999,9 et 99999,9 m/s."},
        {"eleven", std::vector<Impulse>(11, Impulse{1, 1, 0}), 100, "Au plus 10 manœuvres par vol."},
    };
    for (const Case& c : cases) {
        const auto problem = manoeuvreProblem(c.impulses, c.positions);
        // value_or("") turns an accepted list, an empty optional, into the empty message the case
        // expects.
        EXPECT_EQ(problem.value_or(""), c.message) << c.what;
    }
}

}  // namespace
}  // namespace gravitaria
