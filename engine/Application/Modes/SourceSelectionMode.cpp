/*
 * Draws the sources editor over the surfaces and the highlight after it; the mode itself handles
 * no input.
 */
#include "Application/Modes/SourceSelectionMode.h"

#include "Application/Application.h"
#include "Gui/Gui.h"

namespace ofx::lumarq {

SourceSelectionMode* SourceSelectionMode::instance() {
    if (!_instance) _instance = new SourceSelectionMode();
    return _instance;
}

void SourceSelectionMode::setup(Application* app) {
    SourcesEditorWidget* editor = Gui::instance()->getSourcesEditorWidget();
    editor->setSurfaceManager(app->getSurfaceManager());
    editor->setMediaServer(app->getMediaServer());
    // The editor's own setup runs last, when the surfaces, the media server and the command
    // manager are all in place.
    editor->setCmdManager(app->getCmdManager());
    editor->setup();
}

void SourceSelectionMode::draw(Application* app) {
    drawSurfaces(app, OPAQUE_WHITE);
    Gui::instance()->getSourcesEditorWidget()->draw();
    drawSurfaceHighlights(app);
}

} // namespace ofx::lumarq
