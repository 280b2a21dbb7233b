/*
 * Shows the selected surface's texture on the canvas and turns input into changes of its texture
 * coordinates. A press chooses between three drags: one handle, the whole texture area or, outside
 * both, the canvas itself. The drag and release handlers then act on the flags and positions that
 * the press stored. Mouse records arrive in window pixels and are shifted in place, so it matters
 * in each handler what is read before the shift and what after it.
 */
#include "Application/Modes/TextureMappingMode.h"

#include "Application/Application.h"
#include "Commands/TexCoordCmds.h"
#include "Commands/ViewCmds.h"
#include "Gui/Gui.h"
#include "Utils/Index.h"
#include "graphics/Screen.h"
#include "graphics/Style.h"

namespace ofx::lumarq {

namespace {

// An alpha of 150 out of 255 is about 59 % opacity, so the texture drawn beforehand shows through
// the surfaces.
constexpr ofColor TRANSLUCENT_WHITE{255, 255, 255, 150};

TextureEditorWidget& editor() {
    return *Gui::instance()->getTextureEditorWidget();
}

BaseSurface* selectedSurface(Application* app) {
    return app->getSurfaceManager()->getSelectedSurface();
}

void deselectTexCoord(Application* app) {
    // A negative index means that no handle is selected; repeated presses on the background then
    // add no empty commands.
    if (editor().getSelectedTexCoord() >= 0) app->getCmdManager()->exec<DeselectTexCoordCmd>(&editor());
}

} // namespace

TextureMappingMode* TextureMappingMode::instance() {
    if (!_instance) _instance = new TextureMappingMode();
    return _instance;
}

void TextureMappingMode::setup(Application* app) {
    *this = TextureMappingMode(); // nothing carries over from an earlier engine
    Gui::instance()->getTextureHighlightWidget()->setSurfaceManager(app->getSurfaceManager());
}

void TextureMappingMode::update(Application*) {
    editor().update();
}

void TextureMappingMode::draw(Application* app) {
    if (drawMode >= 0 && drawMode < DRAW_MODE_COUNT) {
        drawCanvas(app);
        if (drawMode != TEXTURE_ONLY) drawSurfaces(app, drawMode == OPAQUE_SURFACES ? OPAQUE_WHITE : TRANSLUCENT_WHITE);
    } else {
        // In this frame neither texture nor surfaces appear. After setDrawMode(7), for example,
        // the next frame is drawn in mode 0.
        drawMode = TRANSLUCENT_SURFACES;
    }
    if (drawMode != TEXTURE_ONLY) drawSurfaceHighlights(app);

    // The handles are placed in texture pixels and need the same shift as the texture in
    // drawCanvas. The surfaces above are drawn without it.
    const ScopedMatrix canvas;
    ofTranslate(canvasTranslate);
    Gui::instance()->getTextureHighlightWidget()->draw();
    editor().draw();
}

void TextureMappingMode::drawTexture(Application* app) {
    if (!selectedSurface(app)) return;
    // Both scopes end with the method, so neither the colour nor the normalized coordinates reach
    // later drawing.
    const ScopedStyle style;
    const ScopedNormalizedTexCoords normalized;
    ofSetColor(OPAQUE_WHITE);
    selectedSurface(app)->drawTexture({0, 0, 0});
}

void TextureMappingMode::onKeyPressed(Application* app, const ofKeyEventArgs& args) {
    switch (args.key) {
        case OF_KEY_TAB: app->setNextSource(); break;
        case ' ': app->togglePause(); break;
        case '0': app->getCmdManager()->exec<SetTexMapDrawModeCmd>(this, getNextDrawMode()); break;
        case '9': app->getCmdManager()->exec<SetTexMapDrawModeCmd>(this, getPrevDrawMode()); break;
        case '<': app->selectPrevTexCoord(); break;
        case '>': app->selectNextTexCoord(); break;
        default:
            if (const auto step = arrowStep(app, args.key)) moveSelectedTexCoord(app, *step);
    }
}

void TextureMappingMode::onMousePressed(Application* app, ofMouseEventArgs& args) {
    BaseSurface* surface = selectedSurface(app);
    if (!surface) return;
    // Taken before the shift, since a pan is measured in window pixels: in texture space the
    // reference would move along with the canvas.
    clickPosition = {args.x, args.y, 0};
    canvasTranslateAtClick = canvasTranslate;
    toTextureSpace(args);

    if (CircleJoint* handle = editor().hitTestJoints({args.x, args.y})) {
        const int index = indexOfJoint(editor().getJoints(), *handle);
        handle->mousePressed(args);
        // A handle that is already selected can be dragged again without another selection
        // command.
        if (!handle->isSelected()) app->getCmdManager()->exec<SelTexCoordCmd>(&editor(), index);
        handle->startDrag();
        // The handles may be left over from a surface that has more of them.
        texCoordAtClick = TextureEditorWidget::texCoordOfHandle(*surface, index).value_or(texCoordAtClick);
    } else if (surface->getTextureHitArea().inside(args.x, args.y)) {
        // The record has been shifted by now, so this replaces the window position. With a pan of
        // 30, a press at window x 130 is stored first as 130 and here as 100.
        clickPosition = {args.x, args.y, 0};
        dragTexCoordArea = true;
        // The drag moves the whole area, so no single handle stays selected.
        deselectTexCoord(app);
        app->getCmdManager()->exec<MvAllTexCoordsCmd>(surface, &editor());
    } else {
        Gui::instance()->notifyBackgroundPressed(args);
    }
}

void TextureMappingMode::onMouseReleased(Application* app, ofMouseEventArgs& args) {
    translatingCanvas = false;
    // The drag has already moved the canvas. The command gets the pan before and after it, and a
    // pan that ends where it began adds none.
    if (canvasTranslateAtClick != canvasTranslate)
        app->getCmdManager()->exec<TranslateCanvasCmd>(app, canvasTranslateAtClick, canvasTranslate);
    if (const BaseSurface* surface = selectedSurface(app)) {
        const int index = editor().getSelectedTexCoord();
        const auto texCoord = TextureEditorWidget::texCoordOfHandle(*surface, index);
        // Nothing is recorded for a handle without a coordinate or for one that has not moved. The
        // command needs only the old position, as the surface already holds the new one.
        if (texCoord && *texCoord != texCoordAtClick)
            app->getCmdManager()->exec<SaveTexCoordPosCmd>(index, texCoordAtClick);
    }
    // The next pan starts from here; with the former base the canvas would jump back at its first
    // step.
    canvasTranslateBase = canvasTranslate;
    toTextureSpace(args);
    dragTexCoordArea = false;
    editor().stopDragJoints();
}

void TextureMappingMode::onMouseDragged(Application*, ofMouseEventArgs& args) {
    if (translatingCanvas) {
        // Adds the whole travel since the press to a fixed base, so clickPosition must not follow
        // the mouse here. With a base of 20, a press at x 100 and the mouse at 130, the pan is 50.
        canvasTranslate = canvasTranslateBase + (ofVec3f(args.x, args.y, 0) - clickPosition);
        return;
    }
    toTextureSpace(args);
    editor().onMouseDragged(args);
    if (!dragTexCoordArea) return;
    // Unlike the pan, this adds up single steps, so the reference has to be renewed after each.
    editor().moveTexCoords({args.x - clickPosition.x, args.y - clickPosition.y});
    clickPosition = {args.x, args.y, 0};
}

void TextureMappingMode::onBackgroundPressed(Application* app, const GuiBackgroundEvent&) {
    deselectTexCoord(app);
    // Only sets the flag: onMouseDragged does the panning, and the release clears it.
    translatingCanvas = true;
}

int TextureMappingMode::getNextDrawMode() const {
    return nextIndex(drawMode, DRAW_MODE_COUNT);
}

int TextureMappingMode::getPrevDrawMode() const {
    return prevIndex(drawMode, DRAW_MODE_COUNT);
}

void TextureMappingMode::moveSelectedTexCoord(Application* app, Vec2 offset) {
    if (selectedSurface(app)) app->moveTexCoord(editor().getSelectedTexCoord(), offset);
}

void TextureMappingMode::drawCanvas(Application* app) const {
    const ScopedMatrix canvas;
    ofTranslate(canvasTranslate);
    drawTexture(app);
}

// Changes the record itself, so a second call on the same record would subtract the pan twice.
// With a pan of (30, 10), the window point (130, 60) becomes (100, 50).
void TextureMappingMode::toTextureSpace(ofMouseEventArgs& args) const {
    args.x -= canvasTranslate.x;
    args.y -= canvasTranslate.y;
}

} // namespace ofx::lumarq
