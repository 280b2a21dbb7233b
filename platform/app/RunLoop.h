#pragma once

#include <cstdint>
#include <memory>

class ofBaseApp {
public:
    virtual ~ofBaseApp() = default;

    virtual void setup() {}
    virtual void update() {}
    virtual void draw() {}
};

enum class ofWindowMode { Windowed = 0 };

/// Opens the window. From here on SIGINT and SIGTERM ask the run loop to end, SIGPIPE is ignored, and an exception that
/// nothing catches is logged and ends the process with status 1.
void ofSetupOpenGL(int width, int height, ofWindowMode mode);

/// Sets the application up and runs frames until Escape, a closed window, a signal, ofExit() or an exception. Destroys
/// the application, then the window, and returns the status for the process.
int ofRunApp(std::unique_ptr<ofBaseApp> app);

/// One turn of the run loop without its pause: input, update, the update event, draw.
void runFrame(ofBaseApp& app);

/// Returns to the caller; no further update runs, and ofRunApp() returns the status.
void ofExit(int status);

/// The number of frames finished so far.
std::uint64_t ofGetFrameNum();

/// Clears the window now and at the start of every frame. Both values are 0 to 255.
void ofBackground(int grey, int alpha);
