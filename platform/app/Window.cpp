#include "app/Window.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>

#include <algorithm>
#include <span>
#include <string>

#include "app/AppEvents.h"
#include "core/Log.h"

namespace {

constexpr const char* TITLE = "dizEzavur";

// Plain values, so that nothing is torn down behind a running thread when a library ends the process.
GLFWwindow* window = nullptr;
int windowWidth = 0;
int windowHeight = 0;
int refreshRate = 0;

[[noreturn]] void exitBecause(const std::string& problem) {
    const char* reason = nullptr;
    glfwGetError(&reason);
    exitWithFatalError("ofSetupOpenGL", reason ? problem + ": " + reason : problem);
}

void readRefreshRate() {
    int count = 0;
    GLFWmonitor** monitors = glfwGetMonitors(&count);
    refreshRate = 0;
    for (GLFWmonitor* monitor : std::span(monitors, count)) {
        if (const GLFWvidmode* mode = glfwGetVideoMode(monitor)) refreshRate = std::max(refreshRate, mode->refreshRate);
    }
}

void onResize(GLFWwindow*, int width, int height) {
    if (width <= 0 || height <= 0) return; // minimised
    windowWidth = width;
    windowHeight = height;
}

void onKey(GLFWwindow*, int key, int /*scancode*/, int action, int /*modifiers*/) {
    if (key == GLFW_KEY_ESCAPE && action == GLFW_PRESS) glfwSetWindowShouldClose(window, GLFW_TRUE);
}

void onMouseButton(GLFWwindow*, int button, int action, int /*modifiers*/) {
    if (action != GLFW_PRESS) return;
    double x = 0;
    double y = 0;
    glfwGetCursorPos(window, &x, &y);
    ofNotifyEvent(ofEvents().mousePressed, {.x = static_cast<float>(x), .y = static_cast<float>(y), .button = button});
}

} // namespace

void openWindow(int width, int height) {
    if (!glfwInit()) exitBecause("no display to open a window on");

    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 1);
    glfwWindowHint(GLFW_DEPTH_BITS, 0);
    glfwWindowHint(GLFW_STENCIL_BITS, 0);
    window = glfwCreateWindow(width, height, TITLE, nullptr, nullptr);
    if (!window) exitBecause("could not create a window with an OpenGL 2.1 context");

    glfwMakeContextCurrent(window);
    if (glewInit() != GLEW_OK || !GLEW_ARB_framebuffer_object) exitBecause("OpenGL lacks framebuffer objects");
    glfwSwapInterval(1);

    glfwGetFramebufferSize(window, &windowWidth, &windowHeight);
    readRefreshRate();
    glfwSetFramebufferSizeCallback(window, onResize);
    glfwSetKeyCallback(window, onKey);
    glfwSetMouseButtonCallback(window, onMouseButton);
    glfwSetMonitorCallback([](GLFWmonitor*, int) { readRefreshRate(); });
}

void closeWindow() {
    glfwTerminate();
    window = nullptr;
}

void pollWindowEvents() {
    glfwPollEvents();
}

bool isWindowCloseRequested() {
    return glfwWindowShouldClose(window) == GLFW_TRUE;
}

void swapWindowBuffers() {
    glfwSwapBuffers(window);
}

int getDisplayRefreshRate() {
    return refreshRate;
}

int ofGetWidth() {
    return windowWidth;
}

int ofGetHeight() {
    return windowHeight;
}

void ofHideCursor() {
    glfwSetInputMode(window, GLFW_CURSOR, GLFW_CURSOR_HIDDEN);
}

void ofShowCursor() {
    glfwSetInputMode(window, GLFW_CURSOR, GLFW_CURSOR_NORMAL);
}
