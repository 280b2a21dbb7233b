/*
 * Turns editing requests into commands, after checking that the selection allows them. The checks
 * come first so that a command gets a surface, grid or index that exists. Most act on the selected
 * surface, which the surface manager keeps, while the selected texture coordinate is kept by an
 * editor widget of the GUI. Requests that don't fit the current state end without a command.
 */
#include "Application/Application.h"
#include "Application/Modes/PresentationMode.h"
#include "Application/Modes/ProjectionMappingMode.h"
#include "Application/Modes/SourceSelectionMode.h"
#include "Application/Modes/TextureMappingMode.h"
#include "Commands/GeometryCmds.h"
#include "Commands/GridCmds.h"
#include "Commands/LayerCmds.h"
#include "Commands/SelectionCmds.h"
#include "Commands/SourceCmds.h"
#include "Commands/TexCoordCmds.h"
#include "Commands/ViewCmds.h"
#include "Gui/Gui.h"

namespace ofx::lumarq {

namespace {

constexpr float SCALE_STEP = 0.2F;
/// A little more than one step, so that scaling down never reaches 0.
constexpr float SCALE_DOWN_LIMIT = 0.21F;

TextureEditorWidget* textureEditor() {
    return Gui::instance()->getTextureEditorWidget();
}

} // namespace

void Application::setPresentationMode() {
    cmdManager.exec<SetApplicationModeCmd>(this, PresentationMode::instance());
}

void Application::setTextureMode() {
    cmdManager.exec<SetApplicationModeCmd>(this, TextureMappingMode::instance());
}

void Application::setProjectionMode() {
    cmdManager.exec<SetApplicationModeCmd>(this, ProjectionMappingMode::instance());
}

void Application::setSourceMode() {
    cmdManager.exec<SetApplicationModeCmd>(this, SourceSelectionMode::instance());
}

void Application::selectNextSurface() {
    // With a single surface this still selects it when nothing is selected, but does nothing once
    // it is.
    if (hasUnselectedSurface()) cmdManager.exec<SelNextSurfaceCmd>(&surfaceManager);
}

void Application::selectPrevSurface() {
    if (hasUnselectedSurface()) cmdManager.exec<SelPrevSurfaceCmd>(&surfaceManager);
}

void Application::selectNextVertex() {
    if (selectedSurface()) cmdManager.exec<SelNextVertexCmd>(&surfaceManager);
}

void Application::selectPrevVertex() {
    if (selectedSurface()) cmdManager.exec<SelPrevVertexCmd>(&surfaceManager);
}

void Application::selectVertex(int surfaceIndex, int vertexIndex) {
    // Checked here because the lookup in the next line needs a valid index.
    if (!hasSurface(surfaceIndex)) return;
    // The surface comes first, since the vertex index is meant for the surface that is then
    // selected.
    cmdManager.exec<SelSurfaceCmd>(&surfaceManager, surfaceManager.getSurface(surfaceIndex));
    cmdManager.exec<SelVertexCmd>(&surfaceManager, vertexIndex);
}

void Application::deselect() {
    if (selectedSurface()) cmdManager.exec<DeselectSurfaceCmd>(&surfaceManager);
}

// Modes are shared instances, so comparing pointers tells which one is active. The others match
// neither branch.
void Application::moveSelection(Vec3 offset) {
    if (state == ProjectionMappingMode::instance()) {
        cmdManager.exec<MvSelectionCmd>(&surfaceManager, offset);
    } else if (state == TextureMappingMode::instance()) {
        const int index = textureEditor()->getSelectedTexCoord();
        // The check matters: passed on, a negative index would move all coordinates instead of
        // none. The z of the offset is dropped.
        if (index >= 0) moveTexCoord(index, {offset.x, offset.y});
    }
}

void Application::createSurface(SurfaceType type) {
    cmdManager.exec<AddSurfaceCmd>(&surfaceManager, type);
}

void Application::eraseSurface(int index) {
    if (hasSurface(index)) cmdManager.exec<RmSurfaceCmd>(&surfaceManager, index);
}

void Application::duplicateSurface() {
    if (selectedSurface()) cmdManager.exec<DuplicateSurfaceCmd>(selectedSurface(), &surfaceManager);
}

void Application::moveLayerUp() {
    // The last surface of the preset is the top layer. The preset is touched only when something
    // is selected.
    if (selectedSurface() && selectedSurface() != surfaceManager.getActivePreset()->back()) {
        cmdManager.exec<MvLayerUpCmd>(surfaceManager.getActivePreset(), selectedSurface());
    }
}

void Application::moveLayerDown() {
    // Surface 0 is the bottom layer and cannot go lower.
    if (selectedSurface() && selectedSurface() != surfaceManager.getSurface(0)) {
        cmdManager.exec<MvLayerDnCmd>(surfaceManager.getActivePreset(), selectedSurface());
    }
}

void Application::scaleUp() {
    if (!selectedSurface()) return;
    const float scale = selectedSurface()->getScale();
    // Takes both the old and the new scale, so the command itself need not work out the step.
    cmdManager.exec<ScaleSurfaceFromToCmd>(selectedSurface(), scale, scale + SCALE_STEP);
}

void Application::scaleDown() {
    if (!selectedSurface()) return;
    const float scale = selectedSurface()->getScale();
    // From 1 the scale goes through 0.8, 0.6 and 0.4 to about 0.2 and stops there, even when
    // rounding leaves it slightly above 0.2.
    if (scale > SCALE_DOWN_LIMIT) cmdManager.exec<ScaleSurfaceFromToCmd>(selectedSurface(), scale, scale - SCALE_STEP);
}

void Application::togglePerspective() {
    if (selectedSurface() && selectedSurface()->getType() == SurfaceType::Quad) {
        // The type check above is what makes this cast valid.
        cmdManager.exec<TogglePerspectiveCmd>(static_cast<QuadSurface*>(selectedSurface()));
    }
}

void Application::addGridRow() {
    if (selectedGrid()) cmdManager.exec<AddGridRowCmd>(selectedGrid());
}

void Application::addGridColumn() {
    if (selectedGrid()) cmdManager.exec<AddGridColCmd>(selectedGrid());
}

void Application::removeGridRow() {
    // One row always remains, as a grid without rows would have no cells.
    if (selectedGrid() && selectedGrid()->getGridRows() > 1) {
        cmdManager.exec<RmGridRowCmd>(selectedGrid(), &surfaceManager);
    }
}

void Application::removeGridColumn() {
    if (selectedGrid() && selectedGrid()->getGridCols() > 1) {
        cmdManager.exec<RmGridColCmd>(selectedGrid(), &surfaceManager);
    }
}

void Application::selectNextTexCoord() {
    // The widget works on the selected surface, so without one there is nothing to step through.
    if (selectedSurface()) cmdManager.exec<SelNextTexCoordCmd>(textureEditor());
}

void Application::selectPrevTexCoord() {
    if (selectedSurface()) cmdManager.exec<SelPrevTexCoordCmd>(textureEditor());
}

void Application::moveTexCoord(int index, Vec2 offset) {
    if (index >= 0) {
        cmdManager.exec<MvTexCoordCmd>(index, offset);
    } else {
        // Runs before the move, while the coordinates still have their old values. Unlike the
        // branch for one coordinate, the move itself is then made directly on the widget.
        cmdManager.exec<MvAllTexCoordsCmd>(selectedSurface(), textureEditor());
        textureEditor()->moveSelection(offset);
    }
}

void Application::setNextSource() {
    if (selectedSurface()) {
        cmdManager.exec<SetNextSourceCmd>(selectedSurface(), Gui::instance()->getSourcesEditorWidget());
    } else {
        selectNextSurface();
    }
}

void Application::togglePause() {
    // The source is looked at only when a surface is selected, and one that is not a video has
    // nothing to pause.
    if (selectedSurface() && selectedSurface()->getSource()->getType() == SourceType::Video) {
        cmdManager.exec<ToggleAnimatedSourceCmd>(selectedSurface());
    }
}

GridWarpSurface* Application::selectedGrid() const {
    // A cast of null gives null, so one check by the callers covers both no selection and a
    // surface of another type.
    return dynamic_cast<GridWarpSurface*>(selectedSurface());
}

} // namespace ofx::lumarq
