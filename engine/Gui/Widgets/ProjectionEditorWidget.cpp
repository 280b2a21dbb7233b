/*
 * Keeps a set of draggable joints in step with the vertices of the selected surface, in both
 * directions. Manager events rebuild or reselect the joints, and update writes the active joint
 * back to its vertex. That write triggers a vertex event, which rebuilds the joints again, so
 * references into them do not outlast it.
 */
#include "Gui/Widgets/ProjectionEditorWidget.h"

#include "Utils/Index.h"
#include "core/Log.h"

namespace ofx::lumarq {

void ProjectionEditorWidget::setSurfaceManager(SurfaceManager* manager) {
    // The old manager's subscriptions go first, so that it can no longer call into this widget.
    managerEvents.clear();
    clearJoints();
    surfaceManager = manager;
    if (!manager) return;

    managerEvents.add(manager->vertexChangedEvent, this, &ProjectionEditorWidget::onVertexChanged);
    managerEvents.add(manager->verticesChangedEvent, this, &ProjectionEditorWidget::onVerticesChanged);
    managerEvents.add(manager->surfaceSelectedEvent, this, &ProjectionEditorWidget::onSurfaceSelected);
    managerEvents.add(manager->vertexSelectedEvent, this, &ProjectionEditorWidget::onVertexSelected);
    managerEvents.add(manager->vertexUnselectedEvent, this, &ProjectionEditorWidget::onVertexUnselected);
}

void ProjectionEditorWidget::update() {
    const int index = findActiveJoint(joints);
    if (index < 0) return;

    if (BaseSurface* surface = selectedSurface()) {
        const Vec2 position = joints[index].position; // a copy, since setVertex comes back here and rebuilds the joints
        surface->setVertex(index, {position.x, position.y, 0});
    } else {
        // An active joint without a surface is a leftover, so the whole set is dropped.
        clearJoints();
    }
}

void ProjectionEditorWidget::draw() {
    if (!selectedSurface()) return;
    // Fills the set on demand when no event has done so yet.
    if (joints.empty()) createJoints();
    drawJoints();
}

void ProjectionEditorWidget::drawJoints() const {
    for (const CircleJoint& joint : joints) joint.draw();
}

void ProjectionEditorWidget::mouseDragged(const ofMouseEventArgs& args) {
    const Vec2 mouse(args.x, args.y);
    // Searched once per mouse event, from the mouse and not from each joint.
    const auto snapTarget = findSnapTarget(mouse);
    for (CircleJoint& joint : joints) {
        joint.mouseDragged(args);
        if (joint.isDragged() && snapTarget) {
            // Overrides the position that mouseDragged has just set. The stored distance is
            // brought in line with it: with the mouse at (100, 100) and a vertex at (105, 105) it
            // becomes (5, 5).
            joint.position = *snapTarget;
            joint.setClickDistance(*snapTarget - mouse);
        }
    }
}

void ProjectionEditorWidget::moveSelectedSurface(Vec3 offset) {
    if (!selectedSurface()) return;
    selectedSurface()->moveBy(offset);
    updateJoints();
}

void ProjectionEditorWidget::createJoints() {
    if (!surfaceManager) return;
    // Clearing before the resize makes every joint a new one, so selection and drag state are
    // lost. It also leaves no stale joints behind when nothing is selected.
    clearJoints();
    if (!selectedSurface()) {
        ofLogWarning() << "Trying to create joints while no surface selected.";
        return;
    }
    joints.resize(selectedSurface()->getMesh().vertices.size());
    updateJoints();
}

void ProjectionEditorWidget::updateJoints() {
    if (!selectedSurface()) return;
    const auto& vertices = selectedSurface()->getMesh().vertices;
    // Writes positions in place and keeps the joints' other state. Both sizes are checked because
    // the mesh may have changed since the joints were made.
    for (std::size_t i = 0; i < vertices.size() && i < joints.size(); ++i)
        joints[i].position = {vertices[i].x, vertices[i].y};
}

void ProjectionEditorWidget::unselectAllJoints() {
    for (CircleJoint& joint : joints) joint.unselect();
}

void ProjectionEditorWidget::stopDragJoints() {
    for (CircleJoint& joint : joints) joint.stopDrag();
}

// The result refers to a joint in the set, so use it before the next rebuild.
CircleJoint* ProjectionEditorWidget::hitTestJoints(Vec2 point) {
    return selectedSurface() ? findJointAt(joints, point) : nullptr;
}

BaseSurface* ProjectionEditorWidget::selectedSurface() const {
    return surfaceManager ? surfaceManager->getSelectedSurface() : nullptr;
}

/// The first vertex within reach, not the nearest.
std::optional<Vec2> ProjectionEditorWidget::findSnapTarget(Vec2 mouse) const {
    for (int index = 0; surfaceManager && index < surfaceManager->size(); ++index) {
        const BaseSurface* surface = surfaceManager->getSurface(index);
        // Without this, a dragged vertex would snap to itself or to its neighbours.
        if (surface == selectedSurface()) continue;
        for (const Vec3& vertex : surface->getVertices()) {
            const Vec2 candidate(vertex.x, vertex.y);
            // A vertex exactly snapDistance away does not count.
            if (candidate.distance(mouse) < snapDistance) return candidate;
        }
    }
    return std::nullopt;
}

// The vertex may belong to a surface that is not selected, so its index need not name a joint.
void ProjectionEditorWidget::onVertexChanged(int index) {
    // Must be read before createJoints, which discards the drag state. Otherwise a drag would end
    // at the first vertex it moved.
    const bool wasDragged = isIndexOf(index, joints) && joints[index].isDragged();
    createJoints();
    if (!isIndexOf(index, joints)) return;
    joints[index].select();
    if (wasDragged) joints[index].startDrag();
}

void ProjectionEditorWidget::onVertexSelected(int index) {
    unselectAllJoints();
    // An index without a joint leaves nothing selected.
    if (isIndexOf(index, joints)) joints[index].select();
}

} // namespace ofx::lumarq
