#include "app/RunLoop.h"

#include <malloc.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>

#include "app/AppEvents.h"
#include "app/FramePacer.h"
#include "app/Window.h"
#include "core/Log.h"
#include "graphics/Screen.h"
#include "graphics/Style.h"

namespace {

std::atomic<bool> exitRequested{false};
int exitStatus = EXIT_SUCCESS;
std::uint64_t frameNumber = 0;
ofColor background{0, 0, 0};

bool isRunning() {
    return !exitRequested && !isWindowCloseRequested();
}

/// Mesa's software renderer allocates a block for every change of texture and frees them all after the frame. Left to
/// itself, glibc would return them to the kernel and fault them in again, sixty times a second. Setting one threshold
/// stops it from adapting the other, so both are set to the most that it would adapt them to.
void keepFreedMemoryForNextFrame() {
    constexpr int MEGABYTE = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 64 * MEGABYTE);
    mallopt(M_MMAP_THRESHOLD, 32 * MEGABYTE);
}

std::string describeCurrentException() {
    try {
        if (const auto exception = std::current_exception()) std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
    }
    return "unknown error";
}

} // namespace

void ofSetupOpenGL(int width, int height, ofWindowMode) {
    std::set_terminate([] { exitWithFatalError("ofRunApp", describeCurrentException()); });
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { exitRequested = true; });
    std::signal(SIGPIPE, SIG_IGN);
    keepFreedMemoryForNextFrame();

    openWindow(width, height);
    setUpScreen(ofGetWidth(), ofGetHeight());
    ofSetStyle({});
}

int ofRunApp(std::unique_ptr<ofBaseApp> app) {
    try {
        app->setup();
        FramePacer pacer;
        while (isRunning()) {
            runFrame(*app);
            const auto now = std::chrono::steady_clock::now();
            std::this_thread::sleep_until(pacer.nextFrameStart(now, getDisplayRefreshRate()));
        }
    } catch (...) {
        ofLogFatalError("ofRunApp") << describeCurrentException();
        exitStatus = EXIT_FAILURE;
    }
    app.reset();
    closeWindow();
    return exitStatus;
}

void runFrame(ofBaseApp& app) {
    pollWindowEvents();
    app.update();
    ofNotifyEvent(ofEvents().update, {});

    setUpScreen(ofGetWidth(), ofGetHeight());
    ofClear(background);
    app.draw();
    swapWindowBuffers();
    ++frameNumber;
}

void ofExit(int status) {
    exitStatus = status;
    exitRequested = true;
}

std::uint64_t ofGetFrameNum() {
    return frameNumber;
}

void ofBackground(int grey, int alpha) {
    const auto level = static_cast<std::uint8_t>(grey);
    background = {level, level, level, static_cast<std::uint8_t>(alpha)};
    ofClear(background);
}
