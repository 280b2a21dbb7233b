#pragma once

#include "Types/Vec2.h"
#include "app/AppEvents.h"
#include "graphics/Color.h"

namespace ofx::lumarq {

/// A handle on a point that the user may move.
class BaseJoint {
public:
    virtual ~BaseJoint() = default;

    virtual void update() {}
    virtual void draw() const {}
    virtual bool hitTest(Vec2 /*point*/) const { return false; }

    /// Notes where the handle was grasped. The caller selects it and starts the drag.
    void mousePressed(const ofMouseEventArgs& args);
    void mouseDragged(const ofMouseEventArgs& args);
    void setClickDistance(Vec2 distance) { clickDistance = distance; }

    void startDrag() { dragging = true; }
    void stopDrag() { dragging = false; }
    bool isDragged() const { return dragging; }
    void select() { selected = true; }
    void unselect() { selected = false; }
    bool isSelected() const { return selected; }

    /// In the owning editor's space: window pixels or texture pixels.
    Vec2 position{20, 20};
    bool enabled = true;
    bool visible = true;

protected:
    bool selected = false;
    // Both fills are transparent, so a handle shows as a ring.
    ofColor fillColor{0, 255, 255, 0};
    ofColor strokeColor{255, 255, 255, 255};
    ofColor fillColorSelected{255, 255, 0, 0};
    ofColor strokeColorSelected{255, 0, 0, 255};
    float strokeWidth = 1.5F;

private:
    /// From the mouse to the position.
    Vec2 clickDistance;
    bool dragging = false;
};

} // namespace ofx::lumarq
