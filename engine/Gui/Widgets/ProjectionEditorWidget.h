#pragma once

#include <optional>

#include "Surfaces/SurfaceManager.h"
#include "UserInterface/CircleJoint.h"

namespace ofx::lumarq {

/// Mirrors the selected surface's vertices as joints, in window pixels, and writes a selected or dragged joint back.
/// Every change of a vertex rebuilds the joints.
class ProjectionEditorWidget {
public:
    /// Null detaches the widget.
    void setSurfaceManager(SurfaceManager* manager);

    void update();
    void draw();
    void drawJoints() const;

    /// Dragged joints follow the mouse and snap to other surfaces' vertices. The vertex follows at the next update.
    void mouseDragged(const ofMouseEventArgs& args);
    void moveSelectedSurface(Vec3 offset);

    void createJoints();
    void updateJoints();
    void clearJoints() { joints.clear(); }
    void unselectAllJoints();
    void stopDragJoints();
    CircleJoint* hitTestJoints(Vec2 point);
    Joints& getJoints() { return joints; }

private:
    BaseSurface* selectedSurface() const;
    std::optional<Vec2> findSnapTarget(Vec2 mouse) const;

    void onVertexChanged(int index);
    void onVerticesChanged(const std::vector<Vec3>&) { createJoints(); }
    void onSurfaceSelected(int /*index*/) { createJoints(); }
    void onVertexSelected(int index);
    void onVertexUnselected(int /*index*/) { unselectAllJoints(); }

    SurfaceManager* surfaceManager = nullptr;
    Joints joints;
    /// In pixels, measured from the mouse.
    float snapDistance = 10;
    Subscriptions managerEvents;
};

} // namespace ofx::lumarq
