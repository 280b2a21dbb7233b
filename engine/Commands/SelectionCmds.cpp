/*
 * Changes the selected surface or vertex, or moves the selection, and reverses it. Each exec()
 * records the old state before it acts, since the surface manager holds just the current
 * selection. Commands that change the surface save surface and vertex together; those that step
 * through vertices save the index alone. Undoing newest first makes sure that the index meets the
 * surface it was taken from.
 */
#include "Commands/SelectionCmds.h"

namespace ofx::lumarq {

SavedSelection SavedSelection::of(const SurfaceManager& surfaceManager) {
    return {surfaceManager.getSelectedSurface(), surfaceManager.getSelectedVertexIndex()};
}

void SavedSelection::restore(SurfaceManager& surfaceManager) const {
    // The surface goes first, because a vertex index has meaning only for the selected surface.
    surfaceManager.selectSurface(prevSelectedSurface);
    surfaceManager.selectVertex(prevSelectedVertex);
}

void SavedSelection::restoreVertex(SurfaceManager& surfaceManager) const {
    // With a saved vertex of 2 both surface and vertex come back; with -1, or a surface destroyed
    // since, the current selection stays as it is.
    if (prevSelectedSurface && prevSelectedVertex >= 0) restore(surfaceManager);
}

void SelSurfaceCmd::exec() {
    saved = SavedSelection::of(*surfaceManager);
    surfaceManager->selectSurface(surfaceToSelect);
}

void SelSurfaceCmd::undo() {
    logUndo("SelSurfaceCmd");
    // The full restore() is used, not restoreVertex(), so that a selection without a vertex comes
    // back too.
    saved.restore(*surfaceManager);
}

void SelNextSurfaceCmd::exec() {
    logExec("SelNextSurfaceCmd");
    saved = SavedSelection::of(*surfaceManager);
    surfaceManager->selectNextSurface();
}

void SelNextSurfaceCmd::undo() {
    logUndo("SelNextSurfaceCmd");
    saved.restore(*surfaceManager);
}

void SelPrevSurfaceCmd::exec() {
    saved = SavedSelection::of(*surfaceManager);
    surfaceManager->selectPrevSurface();
}

void SelPrevSurfaceCmd::undo() {
    logUndo("SelPrevSurfaceCmd");
    saved.restore(*surfaceManager);
}

void DeselectSurfaceCmd::exec() {
    logExec("DeselectSurfaceCmd");
    saved = SavedSelection::of(*surfaceManager);
    surfaceManager->deselectSurface();
}

void DeselectSurfaceCmd::undo() {
    logUndo("DeselectSurfaceCmd");
    saved.restore(*surfaceManager);
}

void SelVertexCmd::exec() {
    // Read before the call below replaces it. The surface is not saved, as this command leaves it
    // alone.
    prevSelectedVertex = surfaceManager->getSelectedVertexIndex();
    surfaceManager->selectVertex(vertexIndex);
}

void SelVertexCmd::undo() {
    logUndo("SelVertexCmd");
    surfaceManager->selectVertex(prevSelectedVertex);
}

void SelNextVertexCmd::exec() {
    prevSelectedVertex = surfaceManager->getSelectedVertexIndex();
    surfaceManager->selectNextVertex();
}

void SelNextVertexCmd::undo() {
    logUndo("SelNextVertexCmd");
    surfaceManager->selectVertex(prevSelectedVertex);
}

void SelPrevVertexCmd::exec() {
    prevSelectedVertex = surfaceManager->getSelectedVertexIndex();
    surfaceManager->selectPrevVertex();
}

void SelPrevVertexCmd::undo() {
    logUndo("SelPrevVertexCmd");
    surfaceManager->selectVertex(prevSelectedVertex);
}

void MvSelectionCmd::exec() {
    logExec("MvSelectionCmd");
    // Keeps whether anything moved, so that undo() does not shift a selection that exec() left in
    // place.
    moved = surfaceManager->moveSelectionBy(translation);
}

void MvSelectionCmd::undo() {
    logUndo("MvSelectionCmd");
    // A translation of (5, -3, 0) is undone by (-5, 3, 0), applied to the current selection. That
    // must be the one exec() moved, so newer selection changes have to be undone before this.
    if (moved) surfaceManager->moveSelectionBy(-translation);
}

} // namespace ofx::lumarq
