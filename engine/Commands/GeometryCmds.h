#pragma once

#include <optional>
#include <vector>

#include "Commands/BaseUndoCmd.h"
#include "Surfaces/QuadSurface.h"
#include "Surfaces/SurfaceRef.h"

namespace ofx::lumarq {

class TogglePerspectiveCmd : public BaseUndoCmd {
public:
    explicit TogglePerspectiveCmd(QuadSurface* quad) : targetSurface(quad) {}
    void exec() override;
    void undo() override;

private:
    SurfaceRef<QuadSurface> targetSurface;
    bool prevPerspectiveWarping = false;
};

class ScaleSurfaceFromToCmd : public BaseUndoCmd {
public:
    ScaleSurfaceFromToCmd(BaseSurface* surface, float fromScale, float toScale)
        : targetSurface(surface), fromScale(fromScale), toScale(toScale) {}
    void exec() override;
    void undo() override;

private:
    SurfaceRef<> targetSurface;
    float fromScale;
    float toScale;
};

/// Only remembers where the surface lies; the editor then drags it.
class StartDragSurfaceCmd : public BaseUndoCmd {
public:
    explicit StartDragSurfaceCmd(BaseSurface* surface) : targetSurface(surface) {}
    void exec() override;
    void undo() override;

private:
    SurfaceRef<> targetSurface;
    std::vector<Vec3> savedVertices;
};

/// Only remembers where the vertex lies; the editor then drags it. With an index that names no vertex it does nothing.
class MvSurfaceVertCmd : public BaseUndoCmd {
public:
    MvSurfaceVertCmd(int vertexIndex, BaseSurface* surface) : vertexIndex(vertexIndex), targetSurface(surface) {}
    void exec() override;
    void undo() override;

private:
    int vertexIndex;
    std::optional<Vec3> savedVertex;
    SurfaceRef<> targetSurface;
};

} // namespace ofx::lumarq
