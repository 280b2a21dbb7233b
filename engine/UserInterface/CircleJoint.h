#pragma once

#include <vector>

#include "UserInterface/BaseJoint.h"

namespace ofx::lumarq {

class CircleJoint : public BaseJoint {
public:
    /// Leaves alpha blending enabled.
    void draw() const override;
    bool hitTest(Vec2 point) const override { return position.distance(point) < radius; }

private:
    float radius = 10;
};

/// An editor's handles. A pointer to one lasts until the editor rebuilds them.
using Joints = std::vector<CircleJoint>;

/// The first one under the point, or null.
CircleJoint* findJointAt(Joints& joints, Vec2 point);
/// The first one that is dragged or selected, or -1.
int findActiveJoint(const Joints& joints);
int indexOfJoint(const Joints& joints, const CircleJoint& joint);

} // namespace ofx::lumarq
