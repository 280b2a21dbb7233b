/*
 * Carries out and undoes edits to a surface's shape. Some commands make the change in exec(),
 * while the drag commands only take a snapshot there and leave the moving to the editor. Each
 * undo() tests its surface reference before using it, since the surface may be gone by then.
 */
#include "Commands/GeometryCmds.h"

#include "Utils/Index.h"

namespace ofx::lumarq {

void TogglePerspectiveCmd::exec() {
    logExec("TogglePerspectiveCmd");
    prevPerspectiveWarping = targetSurface->getPerspectiveWarping();
    targetSurface->setPerspectiveWarping(!prevPerspectiveWarping);
}

void TogglePerspectiveCmd::undo() {
    logUndo("TogglePerspectiveCmd");
    if (targetSurface) targetSurface->setPerspectiveWarping(prevPerspectiveWarping);
}

void ScaleSurfaceFromToCmd::exec() {
    logExec("ScaleSurfaceFromToCmd");
    targetSurface->scaleTo(toScale);
}

void ScaleSurfaceFromToCmd::undo() {
    logUndo("ScaleSurfaceFromToCmd");
    if (targetSurface) targetSurface->scaleTo(fromScale);
}

void StartDragSurfaceCmd::exec() {
    logExec("StartDragSurfaceCmd");
    savedVertices = targetSurface->getVertices();
    targetSurface->setMoved(false);
}

void StartDragSurfaceCmd::undo() {
    logUndo("StartDragSurfaceCmd");
    // front() needs a vertex on both sides, so an empty list ends the undo here.
    if (!targetSurface || savedVertices.empty() || targetSurface->getVertices().empty()) return;
    // Shifts the whole surface by the first vertex's drift: saved at (10, 0) and now at (25, 5),
    // it moves by (-15, -5).
    targetSurface->moveBy(savedVertices.front() - targetSurface->getVertices().front());
}

void MvSurfaceVertCmd::exec() {
    logExec("MvSurfaceVertCommand");
    const auto vertices = targetSurface->getVertices();
    if (isIndexOf(vertexIndex, vertices)) savedVertex = vertices[vertexIndex];
}

void MvSurfaceVertCmd::undo() {
    logUndo("MvSurfaceVertCommand");
    if (targetSurface && savedVertex) targetSurface->setVertex(vertexIndex, *savedVertex);
}

} // namespace ofx::lumarq
