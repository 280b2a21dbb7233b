/*
 * Adds, removes, duplicates and reorders surfaces, and reverses each of these. Commands that
 * change the set of surfaces save the selection first, because they select another surface or take
 * one away. Ownership passes between the surface manager and the command, while the reordering
 * commands only remember an index in the stack.
 */
#include "Commands/LayerCmds.h"

#include <stdexcept>

#include "Surfaces/SurfaceFactory.h"

namespace ofx::lumarq {

namespace {

// A duplicate of a surface with a corner at (100, 50) gets that corner at (110, 60).
constexpr Vec3 DUPLICATE_OFFSET(10, 10, 0);

} // namespace

void AddSurfaceCmd::exec() {
    saved = SavedSelection::of(*surfaceManager);
    auto surface = SurfaceFactory::instance()->createSurface(surfaceType);
    // Taken before the move below, which leaves the local pointer empty.
    addedSurface = surface.get();
    surfaceManager->addSurface(std::move(surface));
    surfaceManager->selectSurface(addedSurface);
}

void AddSurfaceCmd::undo() {
    logUndo("AddSurfaceCmd");
    surfaceManager->deleteSurface(addedSurface).reset();
    // Needed besides restoreVertex(), which does nothing when no vertex was selected.
    surfaceManager->selectSurface(saved.prevSelectedSurface);
    saved.restoreVertex(*surfaceManager);
}

void RmSurfaceCmd::exec() {
    surfaceManager->getSurface(surfaceIndex); // throws for an index that names no surface
    saved = SavedSelection::of(*surfaceManager);
    removedSurface = surfaceManager->removeSurface(surfaceIndex);
}

void RmSurfaceCmd::undo() {
    logUndo("RmSurfaceCmd");
    // Empty before exec() has run and again after an undo has handed the surface back.
    if (!removedSurface) {
        ofLogError("RmSurfaceCmd") << "No surface stored";
        return;
    }
    BaseSurface* surface = removedSurface.get();
    surfaceManager->addSurface(std::move(removedSurface));
    surfaceManager->selectSurface(surface);
    saved.restoreVertex(*surfaceManager);
}

void DuplicateSurfaceCmd::exec() {
    logExec("DuplicateSurfaceCmd");
    saved = SavedSelection::of(*surfaceManager);
    auto copy = targetSurface->clone();
    duplicate = copy.get();
    surfaceManager->addSurface(std::move(copy));
    duplicate->moveBy(DUPLICATE_OFFSET);
    surfaceManager->selectSurface(duplicate);
}

void DuplicateSurfaceCmd::undo() {
    logUndo("DuplicateSurfaceCmd");
    // The original gets the selection even if another surface had it before exec(). Only a saved
    // vertex brings back the surface saved with it.
    surfaceManager->selectSurface(targetSurface);
    saved.restoreVertex(*surfaceManager);
    undoneDuplicate = surfaceManager->deleteSurface(duplicate);
}

void MvLayerUpCmd::exec() {
    logExec("MvLayerUpCmd");
    surfaceIndex = surfaceStack->indexOf(targetSurface);
    if (surfaceIndex < 0) throw std::runtime_error("MvLayerUpCmd used with no surface selected");
    // In a stack of 3 the top index is 2, so 2 throws, while 1 swaps with 2.
    if (surfaceIndex == surfaceStack->size() - 1) {
        throw std::runtime_error("Check if selected surface is not top before using MvLayerUpCmd");
    }
    surfaceStack->swap(surfaceIndex, surfaceIndex + 1);
}

void MvLayerUpCmd::undo() {
    logUndo("MvLayerUoCmd");
    // Swapping the same two positions again reverses the move. It goes by index, not by surface,
    // so later reorderings must have been undone first.
    if (surfaceStack) surfaceStack->swap(surfaceIndex, surfaceIndex + 1);
}

void MvLayerDnCmd::exec() {
    logExec("MvLayerDnCmd");
    surfaceIndex = surfaceStack->indexOf(targetSurface);
    if (surfaceIndex < 0) throw std::runtime_error("MvLayerDnCmd used with no surface selected");
    if (surfaceIndex == 0)
        throw std::runtime_error("Check if selected surface is not bottom before using MvLayerDnCmd");
    // Index 2 changes places with 1; the check above keeps the lower index from becoming -1.
    surfaceStack->swap(surfaceIndex, surfaceIndex - 1);
}

void MvLayerDnCmd::undo() {
    logUndo("MvLayerDnCmd");
    if (surfaceStack) surfaceStack->swap(surfaceIndex, surfaceIndex - 1);
}

} // namespace ofx::lumarq
