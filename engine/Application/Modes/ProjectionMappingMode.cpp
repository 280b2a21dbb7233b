/*
 * Turns keys, mouse records and widget events into changes to the surfaces, largely through the
 * application and its command manager. A press goes to the Gui first, is then tested against the
 * scale handle, the joints and the surfaces in that order, and is announced as an event. The
 * handlers for those events execute the commands, while the drag steps that follow move joints or
 * the selected surface directly. The release ends the drag.
 */
#include "Application/Modes/ProjectionMappingMode.h"

#include "Application/Application.h"
#include "Commands/GeometryCmds.h"
#include "Commands/SelectionCmds.h"
#include "Gui/Gui.h"

namespace ofx::lumarq {

namespace {

ProjectionEditorWidget& editor() {
    return *Gui::instance()->getProjectionEditorWidget();
}

ScaleWidget& scaleWidget() {
    return *Gui::instance()->getScaleWidget();
}

// Searches from the highest index down, so where surfaces overlap the later one wins: with hits at
// 0 and 2 the result is surface 2. Null means that no surface lies under the point, as with an
// empty manager.
BaseSurface* topSurfaceAt(const SurfaceManager& surfaces, Vec2 point) {
    for (int index = surfaces.size() - 1; index >= 0; --index) {
        if (surfaces.getSurface(index)->hitTest(point)) return surfaces.getSurface(index);
    }
    return nullptr;
}

} // namespace

ProjectionMappingMode* ProjectionMappingMode::instance() {
    if (!_instance) _instance = new ProjectionMappingMode();
    return _instance;
}

void ProjectionMappingMode::setup(Application* app) {
    *this = ProjectionMappingMode(); // nothing carries over from an earlier engine
    // The widgets are reached through the one Gui, so they must be pointed at the surfaces of the
    // application now being set up.
    Gui::instance()->getSurfaceHighlightWidget()->setSurfaceManager(app->getSurfaceManager());
    Gui::instance()->getLayerPanelWidget()->setSurfaceManager(app->getSurfaceManager());
    editor().setSurfaceManager(app->getSurfaceManager());
}

void ProjectionMappingMode::update(Application*) {
    editor().update();
    scaleWidget().update();
}

void ProjectionMappingMode::draw(Application* app) {
    drawSurfaces(app, OPAQUE_WHITE);
    editor().draw();
    // Without a selected surface there is nothing to scale, and onGuiEvent ignores the handle as
    // well.
    if (app->getSurfaceManager()->getSelectedSurface()) scaleWidget().draw();
    if (drawLayerPanel) Gui::instance()->getLayerPanelWidget()->draw();
    drawSurfaceHighlights(app);
}

void ProjectionMappingMode::onKeyPressed(Application* app, const ofKeyEventArgs& args) {
    switch (args.key) {
        case 't': app->createSurface(SurfaceType::Triangle); break;
        case 'q': app->createSurface(SurfaceType::Quad); break;
        case 'g': app->createSurface(SurfaceType::GridWarp); break;
        case 'h': app->createSurface(SurfaceType::Hexagon); break;
        case 'c': app->createSurface(SurfaceType::Circle); break;
        case 'd': app->duplicateSurface(); break;
        case OF_KEY_DEL: app->eraseSurface(app->getSurfaceManager()->getSelectedSurfaceIndex()); break;
        case ',': app->selectPrevSurface(); break;
        case '.': app->selectNextSurface(); break;
        case '<': app->selectPrevVertex(); break;
        case '>': app->selectNextVertex(); break;
        case '+': app->scaleUp(); break;
        case '-': app->scaleDown(); break;
        case '0': app->moveLayerUp(); break;
        case '9': app->moveLayerDown(); break;
        case '[': app->removeGridColumn(); break;
        case ']': app->addGridColumn(); break;
        case '{': app->removeGridRow(); break;
        case '}': app->addGridRow(); break;
        case 'p': app->togglePerspective(); break;
        case 'l': toggleLayerPanel(); break;
        case OF_KEY_TAB: app->setNextSource(); break;
        case ' ': app->togglePause(); break;
        default:
            // Only the four arrows yield a step, so a key without a case above does nothing. Shift
            // with the right arrow moves the selection by (10, 0, 0).
            if (const auto step = arrowStep(app, args.key)) app->moveSelection({step->x, step->y, 0});
    }
}

void ProjectionMappingMode::onMousePressed(Application* app, ofMouseEventArgs& args) {
    Gui::instance()->onMousePressed(args);
    // The Gui has already had the press. Going on would also select or deselect whatever lies
    // beneath the scale handle.
    if (scaleWidget().inside(args.x, args.y)) return;

    const Vec2 mouse(args.x, args.y);
    // Joints come before surfaces, since a joint may lie on a surface and could then not be
    // grasped.
    if (CircleJoint* joint = editor().hitTestJoints(mouse)) {
        joint->select();
        joint->startDrag();
        Gui::instance()->notifyJointPressed(args, indexOfJoint(editor().getJoints(), *joint));
    } else if (BaseSurface* surface = topSurfaceAt(*app->getSurfaceManager(), mouse)) {
        // The reference point for the first step in onMouseDragged.
        clickPosition = mouse;
        surfaceDragging = true;
        Gui::instance()->notifySurfacePressed(args, surface);
    } else {
        Gui::instance()->notifyBackgroundPressed(args);
    }
}

void ProjectionMappingMode::onMouseReleased(Application*, ofMouseEventArgs& args) {
    Gui::instance()->onMouseReleased(args);
    // Both kinds of drag are ended without asking which one was running, so none outlives the
    // release.
    surfaceDragging = false;
    editor().stopDragJoints();
}

void ProjectionMappingMode::onMouseDragged(Application*, ofMouseEventArgs& args) {
    Gui::instance()->onMouseDragged(args);
    editor().mouseDragged(args);
    if (!surfaceDragging) return;
    // Moves by the travel since the last step, not since the press. After a press at x 100, drags
    // to 104 and 110 move by 4 and 6; if clickPosition stayed at 100, the second would add 10 and
    // the surface would run ahead of the mouse.
    editor().moveSelectedSurface({args.x - clickPosition.x, args.y - clickPosition.y, 0});
    clickPosition = {args.x, args.y};
}

void ProjectionMappingMode::onJointPressed(Application* app, const GuiJointEvent& event) {
    SurfaceManager* surfaces = app->getSurfaceManager();
    // The joint's index in the editor is used as the vertex index, so the joints must stand in
    // vertex order.
    app->getCmdManager()->exec<SelVertexCmd>(surfaces, event.jointIndex);
    app->getCmdManager()->exec<MvSurfaceVertCmd>(event.jointIndex, surfaces->getSelectedSurface());
}

void ProjectionMappingMode::onSurfacePressed(Application* app, const GuiSurfaceEvent& event) {
    SurfaceManager* surfaces = app->getSurfaceManager();
    // Pressing the surface that is already selected adds no selection command. Otherwise the
    // selection has to change first, because the drag moves the editor's selected surface, not the
    // pressed one.
    if (surfaces->getSelectedSurface() != event.pressedSurface)
        app->getCmdManager()->exec<SelSurfaceCmd>(surfaces, event.pressedSurface);
    app->getCmdManager()->exec<StartDragSurfaceCmd>(event.pressedSurface);
}

void ProjectionMappingMode::onBackgroundPressed(Application* app, const GuiBackgroundEvent&) {
    app->deselect();
}

void ProjectionMappingMode::onGuiEvent(Application* app, const GuiEvent& event) {
    BaseSurface* surface = app->getSurfaceManager()->getSelectedSurface();
    if (event.widget != &scaleWidget() || !surface) return;

    switch (event.args.type) {
        // The drag overwrites the surface's scale, so the old value could not be read at the
        // release.
        case ofMouseEventArgs::Type::Pressed: scaleBeforeTransform = surface->getScale(); break;
        case ofMouseEventArgs::Type::Dragged: surface->scaleTo(event.widget->getScale()); break;
        case ofMouseEventArgs::Type::Released:
            // A drag from 1 to 1.5 gives one command that holds both values, however many steps it
            // took; a click that leaves the scale alone gives none.
            if (scaleBeforeTransform != surface->getScale()) {
                app->getCmdManager()->exec<ScaleSurfaceFromToCmd>(surface, scaleBeforeTransform, surface->getScale());
            }
            break;
    }
}

} // namespace ofx::lumarq
