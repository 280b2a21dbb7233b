/*
 * Drags a handle by the point where it was grasped: pressed 3 pixels right of its position, it
 * stays 3 pixels left of the mouse.
 */
#include "UserInterface/BaseJoint.h"

namespace ofx::lumarq {

void BaseJoint::mousePressed(const ofMouseEventArgs& args) {
    const Vec2 mouse(args.x, args.y);
    if (hitTest(mouse)) clickDistance = position - mouse;
}

void BaseJoint::mouseDragged(const ofMouseEventArgs& args) {
    if (dragging) position = Vec2(args.x, args.y) + clickDistance;
}

} // namespace ofx::lumarq
