/*
 * Undoable commands that add or remove one column or row of a warp grid. Each holds a GridResize,
 * which does the resizing and keeps what is needed to reverse it. An exec() goes to apply() and an
 * undo() to revert(), so one object serves one exec() and its undo.
 */
#pragma once

#include <vector>

#include "Commands/BaseUndoCmd.h"
#include "Commands/SelectionCmds.h"
#include "Surfaces/GridWarpSurface.h"
#include "Surfaces/SurfaceRef.h"

namespace ofx::lumarq {

/// A change of a grid's size. It resets the warp, so the whole grid is kept for the way back.
class GridResize {
public:
    explicit GridResize(GridWarpSurface* grid) : targetSurface(grid) {}

    /// Skipped when it would remove the last row or column.
    void apply(int moreCols, int moreRows);
    // Needs an earlier apply(). Does nothing if that was skipped or the grid has been destroyed.
    void revert() const;

private:
    SurfaceRef<GridWarpSurface> targetSurface;
    // Filled by apply() just before the resize, and left empty when it is skipped.
    std::vector<Vec3> savedVertices;
    std::vector<Vec2> savedTexCoords;
    int savedCols = 0;
    int savedRows = 0;
    bool skipped = false;
};

class AddGridColCmd : public BaseUndoCmd {
public:
    explicit AddGridColCmd(GridWarpSurface* grid) : resize(grid) {}
    void exec() override { resize.apply(+1, 0); }
    void undo() override;

private:
    GridResize resize;
};

class AddGridRowCmd : public BaseUndoCmd {
public:
    explicit AddGridRowCmd(GridWarpSurface* grid) : resize(grid) {}
    void exec() override { resize.apply(0, +1); }
    void undo() override;

private:
    GridResize resize;
};

// Unlike the adding commands, this one saves the selection, as a selected vertex may not exist in
// the smaller grid.
class RmGridColCmd : public BaseUndoCmd {
public:
    RmGridColCmd(GridWarpSurface* grid, SurfaceManager* surfaceManager)
        : resize(grid), surfaceManager(surfaceManager) {}
    void exec() override;
    void undo() override;

private:
    GridResize resize;
    // Not owned, and used again by undo(), so it must outlive the command.
    SurfaceManager* surfaceManager;
    SavedSelection saved;
};

class RmGridRowCmd : public BaseUndoCmd {
public:
    RmGridRowCmd(GridWarpSurface* grid, SurfaceManager* surfaceManager)
        : resize(grid), surfaceManager(surfaceManager) {}
    void exec() override;
    void undo() override;

private:
    GridResize resize;
    SurfaceManager* surfaceManager;
    SavedSelection saved;
};

} // namespace ofx::lumarq
