/*
 * Switches the application mode, pans the canvas and sets the draw mode of texture mapping, each
 * with a way back. Both directions of a mode switch go through enter, which keeps the widgets and
 * the cursor matched to the mode.
 */
#include "Commands/ViewCmds.h"

#include "Application/Application.h"
#include "Application/Modes/PresentationMode.h"
#include "Application/Modes/SourceSelectionMode.h"
#include "Application/Modes/TextureMappingMode.h"
#include "Gui/Gui.h"
#include "app/Window.h"

namespace ofx::lumarq {

void SetApplicationModeCmd::exec() {
    // Has to be read before enter replaces the current state.
    prevMode = application->getState();
    enter(newMode, {0, 0, 0});
    prevTranslation = prevMode->getTranslation();
    Gui::instance()->getTextureHighlightWidget()->findConsumerSurfaces();
}

void SetApplicationModeCmd::undo() {
    logUndo("SetApplicationModeCmd");
    enter(prevMode, prevTranslation);
}

void SetApplicationModeCmd::enter(ApplicationBaseMode* mode, const ofVec3f& translation) {
    application->setState(mode);
    mode->setTranslation(translation);
    // The texture editor is handed the current selection at each switch, whichever mode is
    // entered.
    Gui::instance()->getTextureEditorWidget()->setSurface(application->getSurfaceManager()->getSelectedSurface());

    if (mode == PresentationMode::instance()) {
        ofHideCursor();
    } else {
        ofShowCursor();
    }
    // The source lists take input in this one mode. Even here enable does nothing but log when no
    // surface is selected.
    if (mode == SourceSelectionMode::instance()) {
        Gui::instance()->getSourcesEditorWidget()->enable();
    } else {
        Gui::instance()->getSourcesEditorWidget()->disable();
    }
}

void TranslateCanvasCmd::exec() {
    logExec("TranslateCanvasCmd");
    // Acts on the mode that is current when the command runs, not on one stored at construction.
    application->getState()->setTranslation(toTranslation);
}

void TranslateCanvasCmd::undo() {
    logUndo("TranslateCanvasCmd");
    application->getState()->setTranslation(fromTranslation);
}

void SetTexMapDrawModeCmd::exec() {
    logExec("SetTexMapDrawModeCmd");
    oldDrawMode = textureMappingMode->getDrawMode();
    textureMappingMode->setDrawMode(newDrawMode);
}

void SetTexMapDrawModeCmd::undo() {
    logUndo("SetTexMapDrawModeCmd");
    textureMappingMode->setDrawMode(oldDrawMode);
}

} // namespace ofx::lumarq
