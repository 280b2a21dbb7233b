#pragma once

#include <memory>

#include "Commands/BaseUndoCmd.h"
#include "Commands/SelectionCmds.h"
#include "Surfaces/SurfaceManager.h"

namespace ofx::lumarq {

// Commands that change which surfaces the active preset holds, and in what order.

/// Its undo destroys the surface that it added, wherever that lies by then.
class AddSurfaceCmd : public BaseUndoCmd {
public:
    AddSurfaceCmd(SurfaceManager* surfaceManager, SurfaceType type)
        : surfaceManager(surfaceManager), surfaceType(type) {}
    void exec() override;
    void undo() override;

private:
    SurfaceManager* surfaceManager;
    SurfaceType surfaceType;
    SavedSelection saved;
    SurfaceRef<> addedSurface;
};

/// Owns the removed surface until its undo puts it back, as the top layer.
class RmSurfaceCmd : public BaseUndoCmd {
public:
    RmSurfaceCmd(SurfaceManager* surfaceManager, int surfaceIndex)
        : surfaceManager(surfaceManager), surfaceIndex(surfaceIndex) {}
    void exec() override;
    void undo() override;

private:
    SurfaceManager* surfaceManager;
    std::unique_ptr<BaseSurface> removedSurface;
    int surfaceIndex;
    SavedSelection saved;
};

/// Owns the duplicate once its undo has taken it out.
class DuplicateSurfaceCmd : public BaseUndoCmd {
public:
    DuplicateSurfaceCmd(BaseSurface* surface, SurfaceManager* surfaceManager)
        : targetSurface(surface), surfaceManager(surfaceManager) {}
    void exec() override;
    void undo() override;

private:
    SurfaceRef<> targetSurface;
    SurfaceRef<> duplicate;
    SurfaceManager* surfaceManager;
    std::unique_ptr<BaseSurface> undoneDuplicate;
    SavedSelection saved;
};

/// Throws std::runtime_error when the surface is the top layer or not in the stack.
class MvLayerUpCmd : public BaseUndoCmd {
public:
    MvLayerUpCmd(SurfaceStack* surfaceStack, BaseSurface* surface)
        : surfaceStack(surfaceStack), targetSurface(surface) {}
    void exec() override;
    void undo() override;

private:
    SurfaceRef<SurfaceStack> surfaceStack;
    SurfaceRef<> targetSurface;
    int surfaceIndex = -1;
};

/// Throws std::runtime_error when the surface is the bottom layer or not in the stack.
class MvLayerDnCmd : public BaseUndoCmd {
public:
    MvLayerDnCmd(SurfaceStack* surfaceStack, BaseSurface* surface)
        : surfaceStack(surfaceStack), targetSurface(surface) {}
    void exec() override;
    void undo() override;

private:
    SurfaceRef<SurfaceStack> surfaceStack;
    SurfaceRef<> targetSurface;
    int surfaceIndex = -1;
};

} // namespace ofx::lumarq
