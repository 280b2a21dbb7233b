#pragma once

/// Seconds since the program started, on a monotonic clock. Main thread only.
float ofGetElapsedTimef();

/// While one lives, ofGetElapsedTimef() stands still at the time set here, so that tests of timed rules need not wait.
class ManualClock {
public:
    ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
    ~ManualClock();

    float seconds = 0;
};
