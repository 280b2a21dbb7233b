/*
 * Helpers that the modes share: a forwarded state change, tinted drawing of the surfaces, the
 * highlight and the arrow-key offsets. The drawing helpers ask the application for its surface
 * manager at each call, so no mode has to keep one.
 */
#include "Application/Modes/ApplicationBaseMode.h"

#include "Application/Application.h"
#include "Gui/Gui.h"
#include "graphics/Style.h"

namespace ofx::lumarq {

namespace {

constexpr float FINE_STEP = 1;
constexpr float COARSE_STEP = 10;

} // namespace

void ApplicationBaseMode::setState(Application* app, ApplicationBaseMode* mode) {
    app->setState(mode);
}

void ApplicationBaseMode::drawSurfaces(Application* app, const ofColor& tint) {
    const ScopedStyle style;
    ofSetColor(tint);
    app->getSurfaceManager()->draw();
}

void ApplicationBaseMode::drawSurfaceHighlights(Application* app) {
    SurfaceHighlightWidget* highlight = Gui::instance()->getSurfaceHighlightWidget();
    highlight->setSurfaceManager(app->getSurfaceManager());
    highlight->draw();
}

// Shift sets the step for both axes: Shift with the left arrow gives (-10, 0), the up arrow alone
// (0, -1).
std::optional<Vec2> ApplicationBaseMode::arrowStep(const Application* app, int key) {
    const float step = app->isShiftKeyDown() ? COARSE_STEP : FINE_STEP;
    switch (key) {
        case OF_KEY_LEFT: return Vec2(-step, 0);
        case OF_KEY_UP: return Vec2(0, -step);
        case OF_KEY_RIGHT: return Vec2(step, 0);
        case OF_KEY_DOWN: return Vec2(0, step);
        default: return std::nullopt;
    }
}

} // namespace ofx::lumarq
