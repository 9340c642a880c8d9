// The comparison of the four methods from a run's fields: its measures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gravity.h"
#include "method_comparison.h"
#include "comparison_fixture.h"

namespace gravitaria {
namespace {

using testing::circle;
using testing::earth;
using testing::inputs;

const MethodMeasures& row(const MethodComparison& c, ComparedMethod m) { return c.measure(m); }

TEST(MethodComparison, MeasuresOnACircle) {
    const MethodComparison c = circle();
    ASSERT_EQ(c.error, 0);
    const auto& euler = row(c, ComparedMethod::Euler);
    const auto& semi = row(c, ComparedMethod::SemiImplicitEuler);
    const auto& rk4 = row(c, ComparedMethod::RK4);
    const auto& ref = row(c, ComparedMethod::Reference);

    EXPECT_EQ(euler.accelerationEvaluations, 2000);
    EXPECT_EQ(semi.accelerationEvaluations, 2000);
    EXPECT_EQ(rk4.accelerationEvaluations, 8004);
    EXPECT_GT(ref.accelerationEvaluations, 0);

    // Distances to the reference, at the last sample (t = 60000 s).
    EXPECT_EQ(ref.finalGapKm, 0.0);
    EXPECT_EQ(ref.maxGapKm, 0.0);
    EXPECT_EQ(euler.lastCommonTime, 60000.0);
    EXPECT_GT(euler.finalGapKm, semi.finalGapKm);
    EXPECT_GT(semi.finalGapKm, rk4.finalGapKm);
    EXPECT_GE(euler.maxGapKm, euler.finalGapKm);
    EXPECT_LT(rk4.maxGapKm, 10.0);

    // Drifts: Euler far above RK4; the reference keeps both to 1e-9 %.
    ASSERT_TRUE(euler.energyDriftPercent && rk4.energyDriftPercent && ref.energyDriftPercent);
    EXPECT_GT(*euler.energyDriftPercent, 1e4 * *rk4.energyDriftPercent);
    EXPECT_LT(*ref.energyDriftPercent, 1e-8);
    ASSERT_TRUE(ref.momentumDriftPercent);
    EXPECT_LT(*ref.momentumDriftPercent, 1e-8);
    EXPECT_GT(*euler.momentumDriftPercent, *semi.momentumDriftPercent);

    // One turn closes to within metres for the reference and RK4 (the radius
    // interpolated on the start direction), by kilometres for Euler.
    ASSERT_TRUE(ref.closureKm && rk4.closureKm && euler.closureKm);
    EXPECT_LT(*ref.closureKm, 0.05);
    EXPECT_LT(*rk4.closureKm, 0.05);
    EXPECT_GT(*euler.closureKm, 100.0);
    for (const MethodMeasures& m : c.measures) EXPECT_FALSE(m.collision);
}

TEST(MethodComparison, RadialFallOfTheEarthDefaults) {
    // At rest at 50000 km: every method falls; no angular momentum and no
    // turn, so those columns do not apply.
    const MethodComparison c = compareMethods(earth(30000, 40000), inputs(200, 100, 0, 0));
    ASSERT_EQ(c.error, 0);
    EXPECT_TRUE(row(c, ComparedMethod::RK4).collision);
    EXPECT_EQ(row(c, ComparedMethod::RK4).collisionTime, 19400.0);
    EXPECT_TRUE(row(c, ComparedMethod::Reference).collision);
    for (const MethodMeasures& m : c.measures) {
        EXPECT_FALSE(m.momentumDriftPercent);
        EXPECT_FALSE(m.closureKm);
    }
}


}  // namespace
}  // namespace gravitaria
