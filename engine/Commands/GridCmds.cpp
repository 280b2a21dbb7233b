/*
 * Changes the column or row count of a warp grid and puts the old grid back on undo. The commands
 * pass a step of one to GridResize, which saves the grid before resizing it. The removing commands
 * also save the selection and bring back a selected vertex once the grid has its old size.
 */
#include "Commands/GridCmds.h"

namespace ofx::lumarq {

namespace {

// Leaves an unchanged dimension alone, because setting a size resets the warp.
void setSize(GridWarpSurface& grid, int cols, int rows) {
    if (cols != grid.getGridCols()) grid.setGridCols(cols);
    if (rows != grid.getGridRows()) grid.setGridRows(rows);
}

} // namespace

void GridResize::apply(int moreCols, int moreRows) {
    savedCols = targetSurface->getGridCols();
    savedRows = targetSurface->getGridRows();
    // With 1 column, a step of -1 is skipped; with 2 columns it goes ahead and leaves 1. The flag
    // also tells revert() that no vertices were saved.
    skipped = (moreCols < 0 && savedCols < 2) || (moreRows < 0 && savedRows < 2);
    if (skipped) return;

    savedVertices = targetSurface->getVertices();
    savedTexCoords = targetSurface->getTexCoords();
    setSize(*targetSurface, savedCols + moreCols, savedRows + moreRows);
}

void GridResize::revert() const {
    if (skipped || !targetSurface) return;
    // The size must come first: setting it resets the warp and would overwrite vertices restored
    // earlier.
    setSize(*targetSurface, savedCols, savedRows);
    targetSurface->setVertices(savedVertices);
    targetSurface->setTexCoords(savedTexCoords);
}

void AddGridColCmd::undo() {
    logUndo("AddGridColCmd");
    resize.revert();
}

void AddGridRowCmd::undo() {
    logUndo("AddGridRowCmd");
    resize.revert();
}

void RmGridColCmd::exec() {
    saved = SavedSelection::of(*surfaceManager);
    resize.apply(-1, 0);
}

void RmGridColCmd::undo() {
    logUndo("RmGridColCmd");
    resize.revert();
    // The saved index dates from the larger grid, so it is selected only after that grid is back.
    saved.restoreVertex(*surfaceManager);
}

void RmGridRowCmd::exec() {
    saved = SavedSelection::of(*surfaceManager);
    resize.apply(0, -1);
}

void RmGridRowCmd::undo() {
    logUndo("RmGridRowCmd");
    resize.revert();
    saved.restoreVertex(*surfaceManager);
}

} // namespace ofx::lumarq
