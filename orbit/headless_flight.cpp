/*
 * HeadlessFlight is the FlightDisplay of the FlightRun it owns, so every display call of a run
 * lands in its overrides: memo lines go into a vector, showSample keeps the clock text and
 * showCollision marks the run as struck. run() loads the mass and start position into the shared
 * state before flying, and endRun puts the start back in km, because PosX and PosY hold metres
 * while a run goes on.
 */
#include "headless_flight.h"

#include "positions_table.h"

namespace gravitaria {

// state_ is declared before flight_, so it is built before flight_ is handed a reference to it.
HeadlessFlight::HeadlessFlight(NumberSeparators seps) : flight_(state_, *this, std::move(seps)) {
    // Room for the header lines, one line per table row and one more.
    memo_.reserve(HeaderLineCount + OrbitState::TableRows + 1);
}

std::uint8_t HeadlessFlight::run(long double attractorMassKg, long double startXKm,
                                 long double startYKm, const RunInputs& inputs) {
    state_.AttractorMass = attractorMassKg;
    startXKm_ = startXKm;
    startYKm_ = startYKm;
    state_.PosX = startXKm;
    state_.PosY = startYKm;
    return flight_.fly(inputs);
}

void HeadlessFlight::beginRun() { collided_ = false; }

void HeadlessFlight::clearMemo() { memo_.clear(); }

void HeadlessFlight::appendMemoLine(const std::string& line) { memo_.push_back(line); }

void HeadlessFlight::showSample(const SampleRecord& rec) { clock_ = rec.clockText; }

void HeadlessFlight::showCollision(const SampleRecord&) { collided_ = true; }

std::span<const FlightSample> HeadlessFlight::memoSamples() const {
    // After a collision the last logged sample is dropped.
    return gravitaria::memoSamples(state_.samples.samples(), collided_);
}

std::string HeadlessFlight::positionsText() const {
    return positionsTableText(memoSamples(), flight_.separators());
}

// The start fields still hold the start position: back to it in km.
void HeadlessFlight::endRun() {
    state_.PosX = startXKm_;
    state_.PosY = startYKm_;
}

}  // namespace gravitaria
