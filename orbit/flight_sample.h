#pragma once
// One sample of a flight, the one shape it has from the integrator to the
// displays and the measures: time, position and velocity in SI units, the
// attractor at the origin. And the log of a run's samples.
#include <array>
#include <cstddef>
#include <span>

namespace gravitaria {

struct FlightSample {
    double t = 0.0;   // s
    double x = 0.0;   // m
    double y = 0.0;   // m
    double vx = 0.0;  // m/s
    double vy = 0.0;  // m/s
};

// The samples of one run, kept as they come: a fixed table of 1001 rows
// (the most a run returns), so recording a sample is O(1) and allocates
// nothing. A sample past the last row is not kept.
class FlightLog {
public:
    static constexpr std::size_t Capacity = 1001;

    void clear() { count_ = 0; }
    void add(const FlightSample& s) {
        if (count_ < Capacity) rows_[count_++] = s;
    }
    std::span<const FlightSample> samples() const { return {rows_.data(), count_}; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

private:
    std::array<FlightSample, Capacity> rows_{};
    std::size_t count_ = 0;
};

// The samples the memo has a line for, which are those the satellite had
// before it struck: a run's samples, without the last one when the run
// ended on a collision (that one lies past the surface; no line is written
// for it).
inline std::span<const FlightSample> memoSamples(std::span<const FlightSample> runSamples,
                                                 bool collided) {
    if (collided && !runSamples.empty()) return runSamples.first(runSamples.size() - 1);
    return runSamples;
}

}  // namespace gravitaria
