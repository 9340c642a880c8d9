// The model of the start conditions: one notification per change, none
// for a value set again, and the values a run and the prediction read.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>
#include <vector>

#include "start_conditions_model.h"

namespace gravitaria {
namespace {

TEST(StartConditionsModel, OneNotificationPerChange) {
    StartConditionsModel model;
    QSignalSpy spy(&model, &StartConditionsModel::changed);
    struct Step {
        const char* what;
        std::function<void()> set;
        int notifications;  // in total after the step
    };
    const std::vector<Step> steps = {
        {"mass", [&] { model.setAttractorMass(6e24L); }, 1},
        {"same mass", [&] { model.setAttractorMass(6e24L); }, 1},
        {"position", [&] { model.setStartPosition(30000, 40000); }, 2},
        {"same position", [&] { model.setStartPosition(30000, 40000); }, 2},
        {"velocity", [&] { model.setStartVelocity(0, 2000); }, 3},
        {"dt", [&] { model.setTimeStep(200); }, 4},
        {"N", [&] { model.setPositions(100); }, 5},
        {"radius", [&] { model.setRadius(6380); }, 6},
        {"satellite", [&] { model.setSatelliteMass(1000); }, 7},
        {"same values at once", [&] { model.setValues(model.values()); }, 7},
    };
    for (const Step& step : steps) {
        step.set();
        EXPECT_EQ(spy.count(), step.notifications) << step.what;
    }
    LaunchValues all = model.values();
    all.startXKm = 7000;
    all.startVy = 7561;
    model.setValues(all);  // two values, one notification
    EXPECT_EQ(spy.count(), 8);
}

TEST(StartConditionsModel, WhatTheRunAndThePredictionRead) {
    StartConditionsModel model;
    model.setValues(LaunchValues{6e24L, 30000, 40000, -5, 2000, 200, 1000, 6380, 1000, {}});
    const RunInputs in = model.runInputs();
    EXPECT_EQ(in.timeStep, 200);
    EXPECT_EQ(in.numberOfPoints, 1000);
    EXPECT_EQ(in.startVx, -5);
    EXPECT_EQ(in.startVy, 2000);
    EXPECT_EQ(in.radiusKm, 6380);
    const StartConditions start = model.orbitStart();
    EXPECT_EQ(start.attractorMassKg, 6e24L);
    EXPECT_EQ(start.xKm, 30000.0L);
    EXPECT_EQ(start.yKm, 40000.0L);
    EXPECT_EQ(start.vx, -5.0L);
    EXPECT_EQ(start.vy, 2000.0L);
    // dt x N beyond the 32-bit integers stays exact.
    model.setTimeStep(2'000'000'000);
    model.setPositions(1000);
    EXPECT_EQ(model.plannedFlightSeconds(), 2e12L);
}

}  // namespace
}  // namespace gravitaria
