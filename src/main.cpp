/*
 * Sets up the window and OpenGL before it constructs the app, then runs it.
 */
#include <memory>

#include "app/RunLoop.h"
#include "ofApp.h"

namespace {

constexpr int WINDOW_WIDTH = 1024;
constexpr int WINDOW_HEIGHT = 768;

} // namespace

int main() {
    ofSetupOpenGL(WINDOW_WIDTH, WINDOW_HEIGHT, ofWindowMode::Windowed);
    return ofRunApp(std::make_unique<ofApp>());
}
