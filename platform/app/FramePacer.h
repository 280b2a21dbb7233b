#pragma once

#include <chrono>

/// Keeps the run loop from spinning where swapping buffers does not wait for the display.
///
/// It holds 60 frames a second where no display reports a refresh rate. Otherwise its limit lies just above that rate,
/// so a display that does sync is always the slower of the two and is never held back.
class FramePacer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    /// When the next frame may start, given the time at which this one ended and the refresh rate in hertz (0:
    /// unknown).
    TimePoint nextFrameStart(TimePoint now, int refreshRate);

private:
    TimePoint deadline;
};
