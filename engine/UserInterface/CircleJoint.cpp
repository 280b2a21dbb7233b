/*
 * Draws round handles and searches an editor's list of them by position or by state. The searches
 * go from the front of the list, so the lower index wins when handles overlap.
 */
#include "UserInterface/CircleJoint.h"

#include <algorithm>

#include "graphics/Shapes.h"
#include "graphics/Style.h"

namespace ofx::lumarq {

void CircleJoint::draw() const {
    if (!visible || !enabled) return;
    ofEnableAlphaBlending();

    const ScopedStyle style;
    ofFill();
    ofSetColor(selected ? fillColorSelected : fillColor);
    // The fill and the outline are two passes over the same circle, as each needs its own colour.
    ofDrawCircle(position.x, position.y, radius);

    ofNoFill();
    ofSetColor(selected ? strokeColorSelected : strokeColor);
    ofSetLineWidth(strokeWidth);
    ofDrawCircle(position.x, position.y, radius);
}

CircleJoint* findJointAt(Joints& joints, Vec2 point) {
    const auto found = std::ranges::find_if(joints, [&](const auto& joint) { return joint.hitTest(point); });
    return found == joints.end() ? nullptr : &*found;
}

int findActiveJoint(const Joints& joints) {
    const auto found =
        std::ranges::find_if(joints, [](const auto& joint) { return joint.isDragged() || joint.isSelected(); });
    return found == joints.end() ? -1 : indexOfJoint(joints, *found);
}

int indexOfJoint(const Joints& joints, const CircleJoint& joint) {
    // Pointer arithmetic, so the joint must be an element of this very list; a copy of one gives a
    // meaningless number.
    return static_cast<int>(&joint - joints.data());
}

} // namespace ofx::lumarq
