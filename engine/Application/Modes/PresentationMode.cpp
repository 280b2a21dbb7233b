/*
 * Draws the surfaces without highlight or editor on top, through one instance that is made at the
 * first request and then reused.
 */
#include "Application/Modes/PresentationMode.h"

#include "Application/Application.h"

namespace ofx::lumarq {

PresentationMode* PresentationMode::instance() {
    if (!_instance) _instance = new PresentationMode();
    return _instance;
}

void PresentationMode::draw(Application* app) {
    drawSurfaces(app, OPAQUE_WHITE);
}

void PresentationMode::onMousePressed(Application* app, ofMouseEventArgs&) {
    app->setProjectionMode();
}

} // namespace ofx::lumarq
