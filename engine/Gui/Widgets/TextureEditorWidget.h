#pragma once

#include <optional>

#include "Gui/Widgets/GuiBaseWidget.h"
#include "Surfaces/SurfaceRef.h"
#include "UserInterface/CircleJoint.h"

namespace ofx::lumarq {

/// Edits one surface's texture coordinates through handles. Positions, offsets and mouse events are in pixels of the
/// source's texture, and indices are those of the handles.
///
/// A grid has handles on its corners only and is spread evenly between them. Four handles always form a rectangle.
class TextureEditorWidget : public GuiBaseWidget {
public:
    /// The texture coordinate that this handle stands for on that surface, if it has such a handle.
    static std::optional<Vec2> texCoordOfHandle(const BaseSurface& surface, int index);

    /// Null forgets the surface but leaves its handles, which are then neither drawn nor written back.
    void setSurface(BaseSurface* newSurface);
    void clear();

    /// Writes the first dragged or selected handle back.
    void update() override;
    void draw() override;
    void drawJoints() const;
    void onMousePressed(const ofMouseEventArgs& args) override;
    void onMouseDragged(const ofMouseEventArgs& args) override;

    /// While the source has no picture yet there are no handles, nothing is written, and update() tries again.
    void createJoints();
    void clearJoints() { joints.clear(); }
    void unselectAllJoints();
    void stopDragJoints();
    /// Makes the two edges that meet at this handle follow it.
    void constrainJointsToQuad(int index);
    CircleJoint* hitTestJoints(Vec2 point) { return findJointAt(joints, point); }
    Joints& getJoints() { return joints; }

    /// A negative index only unselects.
    void selectTexCoord(int index);
    /// -1 for none.
    int getSelectedTexCoord() const;
    void selectNextTexCoord();
    void selectPrevTexCoord();

    /// Moves the selected handle, whose coordinate follows at the next update, or else all of them.
    void moveSelection(Vec2 offset);
    void moveTexCoords(Vec2 offset);
    /// Takes a normalised coordinate.
    void moveTexCoordTo(int index, Vec2 texCoord);

private:
    bool canWrite() const;
    Vec2 normalizedPositionOf(int index) const;
    void writeAllTexCoords();

    SurfaceRef<> surface;
    Joints joints;
    bool jointsPending = false;
};

} // namespace ofx::lumarq
