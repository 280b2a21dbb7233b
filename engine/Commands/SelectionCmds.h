/*
 * Undoable commands for selecting surfaces and vertices and for moving what is selected. They work
 * through a surface manager that they do not own, which must outlive them. SavedSelection is the
 * shared means of going back: a command fills it in exec() and applies it in undo(). Commands
 * elsewhere that add or remove surfaces or grid lines use it as well.
 */
#pragma once

#include "Commands/BaseUndoCmd.h"
#include "Surfaces/SurfaceManager.h"

namespace ofx::lumarq {

/// The selection that a command replaced.
struct SavedSelection {
    // Takes a snapshot and changes nothing; call it before altering the selection.
    static SavedSelection of(const SurfaceManager& surfaceManager);
    // Applies the saved values even when they are a null surface and -1.
    void restore(SurfaceManager& surfaceManager) const;
    /// Only if it was a vertex. The undo of that vertex's move would otherwise shift a whole surface.
    void restoreVertex(SurfaceManager& surfaceManager) const;

    // A reference, not ownership: it tests as null once the surface has been destroyed.
    SurfaceRef<> prevSelectedSurface;
    // Negative when no vertex was selected.
    int prevSelectedVertex = -1;
};

// Saves the vertex too, so undo() returns to the exact vertex and not just to its surface.
class SelSurfaceCmd : public BaseUndoCmd {
public:
    SelSurfaceCmd(SurfaceManager* surfaceManager, BaseSurface* surface)
        : surfaceToSelect(surface), surfaceManager(surfaceManager) {}
    void exec() override;
    void undo() override;

private:
    SurfaceRef<> surfaceToSelect;
    SurfaceManager* surfaceManager;
    SavedSelection saved;
};

// The surface that exec() reaches depends on the selection at that time, so undo() goes back to
// the saved one instead of stepping backwards.
class SelNextSurfaceCmd : public BaseUndoCmd {
public:
    explicit SelNextSurfaceCmd(SurfaceManager* surfaceManager) : surfaceManager(surfaceManager) {}
    void exec() override;
    void undo() override;

private:
    SurfaceManager* surfaceManager;
    SavedSelection saved;
};

class SelPrevSurfaceCmd : public BaseUndoCmd {
public:
    explicit SelPrevSurfaceCmd(SurfaceManager* surfaceManager) : surfaceManager(surfaceManager) {}
    void exec() override;
    void undo() override;

private:
    SurfaceManager* surfaceManager;
    SavedSelection saved;
};

// Here the snapshot is the sole record of what was selected.
class DeselectSurfaceCmd : public BaseUndoCmd {
public:
    explicit DeselectSurfaceCmd(SurfaceManager* surfaceManager) : surfaceManager(surfaceManager) {}
    void exec() override;
    void undo() override;

private:
    SurfaceManager* surfaceManager;
    SavedSelection saved;
};

// Saves an index without its surface, so undo() expects the same surface to be selected as in
// exec().
class SelVertexCmd : public BaseUndoCmd {
public:
    SelVertexCmd(SurfaceManager* surfaceManager, int vertexIndex)
        : surfaceManager(surfaceManager), vertexIndex(vertexIndex) {}
    void exec() override;
    void undo() override;

private:
    SurfaceManager* surfaceManager;
    int vertexIndex;
    int prevSelectedVertex = -1;
};

// Undo selects the saved index; stepping back could end elsewhere if no vertex was selected
// before.
class SelNextVertexCmd : public BaseUndoCmd {
public:
    explicit SelNextVertexCmd(SurfaceManager* surfaceManager) : surfaceManager(surfaceManager) {}
    void exec() override;
    void undo() override;

private:
    SurfaceManager* surfaceManager;
    int prevSelectedVertex = -1;
};

class SelPrevVertexCmd : public BaseUndoCmd {
public:
    explicit SelPrevVertexCmd(SurfaceManager* surfaceManager) : surfaceManager(surfaceManager) {}
    void exec() override;
    void undo() override;

private:
    SurfaceManager* surfaceManager;
    int prevSelectedVertex = -1;
};

/// Its undo moves back whatever is selected then.
class MvSelectionCmd : public BaseUndoCmd {
public:
    MvSelectionCmd(SurfaceManager* surfaceManager, Vec3 translation)
        : surfaceManager(surfaceManager), translation(translation) {}
    void exec() override;
    void undo() override;

private:
    SurfaceManager* surfaceManager;
    // Kept as given; undo() applies its negative.
    Vec3 translation;
    // Stays false until exec() has really moved something, and undo() does nothing while it is
    // false.
    bool moved = false;
};

} // namespace ofx::lumarq
