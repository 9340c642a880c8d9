/*
 * Checks the attractor and duration preset tables. Each attractor's stored mass must match fixed
 * bytes exactly and must equal what the mass fields compute from the preset's mantissa and
 * exponent texts. Chosen rows must carry their map, start and duration choices. Each duration row
 * must give its planned flight time while staying inside the dt and point bounds. Lookups outside
 * either table return null, and the name lists line up with the indices.
 */
#include "presets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "parameter_rules.h"

namespace gravitaria {
namespace {

TEST(AttractorPresets, StoredMassesAreTheFieldMassesBitForBit) {
    // Expected bytes of each mass, by preset index: the two bytes after the first eight as a word,
    // and the first eight as a significand. The comparison is exact, so any change in how a mass
    // is written or rounded shows up here.
    const std::uint16_t words[] = {0x4051, 0x4063, 0x404A, 0x4044};
    const std::uint64_t significands[] = {0x9ED194DB19B238C0ULL, 0xC8F04B5A127626CBULL,
                                          0xF907167644F6AF00ULL, 0xD8D726B7177A8000ULL};
    for (int i = 0; i < kAttractorCount; ++i) {
        const AttractorPreset& p = *attractorPreset(i);
        std::uint64_t significand = 0;
        std::uint16_t word = 0;
        // Ten bytes are read out of the mass, so its type must be at least that wide, and the
        // bytes are compared in the machine's own order.
        std::memcpy(&significand, &p.mass, 8);
        std::memcpy(&word, reinterpret_cast<const char*>(&p.mass) + 8, 2);
        EXPECT_EQ(word, words[i]) << i;
        EXPECT_EQ(significand, significands[i]) << i;
        // The mass fields recompute the same value from the preset's texts.
        const QString mantissa = QString::number(p.mantissa, 'f', 2);
        // The mantissa is written with two decimals and '.' is passed as the separator, so for the
        // Moon "7.35" and "22" must rebuild the stored mass bit for bit, not just nearly.
        EXPECT_EQ(attractorMassFromTexts(mantissa, p.exponentText, QChar(u'.')), p.mass) << i;
    }
}

TEST(AttractorPresets, Table) {
    const AttractorPreset& sun = *attractorPreset(1);
    EXPECT_EQ(sun.unite, kUniteMillionsKm);
    ASSERT_TRUE(sun.start);
    EXPECT_EQ(sun.start->mapHalfRange, 2.0e8);
    EXPECT_EQ(sun.start->y, 150);
    EXPECT_EQ(sun.start->vx, 22000);
    EXPECT_TRUE(sun.durationFirst);
    EXPECT_EQ(sun.durationIndex, 2);
    // Published radii and masses, not diameters: the Sun's radius stands
    // above the radius field's bound as a preset text.
    EXPECT_EQ(sun.radiusText, QStringLiteral("696000"));

    const AttractorPreset& moon = *attractorPreset(2);
    EXPECT_EQ(moon.radiusText, QStringLiteral("1737"));
    EXPECT_EQ(moon.exponentText, QStringLiteral("22"));
    EXPECT_EQ(moon.mantissa, 7.35);
    // Compared as a double with a tolerance of 1e8 kg, about one part in 7e14 of the mass.
    EXPECT_NEAR(static_cast<double>(moon.mass), 7.35e22, 1e8);
    ASSERT_TRUE(moon.start);
    EXPECT_EQ(moon.start->dt, 500);
    EXPECT_EQ(moon.start->mapHalfRange, 10000.0);
    EXPECT_FALSE(moon.durationFirst);

    const AttractorPreset& other = *attractorPreset(3);
    EXPECT_FALSE(other.start);   // map and start values kept
    EXPECT_EQ(other.unite, kUniteKm);
    EXPECT_EQ(other.durationIndex, kDurationUnadjusted);

    // Indices below 0, or at 4 and above, give null rather than a row, so callers must check the
    // pointer.
    EXPECT_EQ(attractorPreset(-1), nullptr);
    EXPECT_EQ(attractorPreset(4), nullptr);
    const auto names = attractorNames();
    EXPECT_EQ(names[0], QStringLiteral("Terre"));
    EXPECT_EQ(names[3], QStringLiteral("Autre"));
}

TEST(DurationPresets, PlannedFlightTimes) {
    // Seconds expected from each row's dt and point count, in row order; the row at index 4 is the
    // one whose name says it is not adjusted.
    const std::int32_t planned[kDurationCount] = {86400, 86100, 31536000, 315360000, 20000};
    for (int i = 0; i < kDurationCount; ++i) {
        const DurationPreset& d = *durationPreset(i);
        EXPECT_EQ(plannedFlightSeconds(d.dt, d.points), planned[i]) << i;
        // Every row lies inside the fields' bounds.
        EXPECT_GE(d.dt, 1);
        EXPECT_LE(d.dt, 864000);
        EXPECT_GE(d.points, 100);
        EXPECT_LE(d.points, 1000);
    }
    // The planned array has five entries and index 5 gives null, so the valid indices are 0 to 4.
    EXPECT_EQ(durationPreset(5), nullptr);
    EXPECT_EQ(durationPreset(-1), nullptr);
    EXPECT_EQ(durationNames()[1], QStringLiteral("à une journée sidérale"));
    EXPECT_EQ(durationNames()[4], QStringLiteral("non ajustée"));
}

}  // namespace
}  // namespace gravitaria
