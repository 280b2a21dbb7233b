/*
 * Turns a surface's texture coordinates into draggable handles and writes the moved handles back.
 * createJoints() scales the normalised coordinates up to texture pixels, mouse events and
 * selection calls change only the handles, and update() then divides by the texture size and
 * stores the result. Four handles take a separate path that first restores the rectangle and then
 * writes all of them. The handles are a copy, so a coordinate changed elsewhere shows up only once
 * they are created again.
 */
#include "Gui/Widgets/TextureEditorWidget.h"

#include <algorithm>
#include <numeric>

#include "Surfaces/GridWarpSurface.h"
#include "Utils/Index.h"
#include "core/Log.h"
#include "graphics/Style.h"

namespace ofx::lumarq {

namespace {

// These values are handle indices, clockwise from the top left. The lookup tables in
// constrainJointsToQuad() and the corner reads in writeAllTexCoords() depend on this order.
enum Corner { TOP_LEFT, TOP_RIGHT, BOTTOM_RIGHT, BOTTOM_LEFT, CORNER_COUNT };

/// For each handle, the index of its texture coordinate.
std::vector<int> editableTexCoords(const BaseSurface& surface) {
    // A grid offers only its corners, so handle index and coordinate index differ there; for other
    // surfaces the list is 0, 1, 2 and so on, and the two are equal.
    if (const auto* grid = dynamic_cast<const GridWarpSurface*>(&surface)) return grid->getCornerIndices();
    std::vector<int> indices(surface.getTexCoords().size());
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

} // namespace

std::optional<Vec2> TextureEditorWidget::texCoordOfHandle(const BaseSurface& surface, int index) {
    const auto editable = editableTexCoords(surface);
    if (!isIndexOf(index, editable)) return std::nullopt;
    return surface.getTexCoords()[editable[index]];
}

void TextureEditorWidget::setSurface(BaseSurface* newSurface) {
    surface = newSurface;
    createJoints();
}

void TextureEditorWidget::clear() {
    surface = nullptr;
    clearJoints();
}

void TextureEditorWidget::update() {
    // Creating the handles needs the texture's size, so the attempt is repeated each update until
    // the source has a texture.
    if (jointsPending) createJoints();
    const int active = findActiveJoint(joints);
    if (!canWrite() || active < 0) return;

    // Moving one of four handles also shifts its neighbours, so all are written. With any other
    // count only the active one has changed, and its index is the coordinate's own, since the
    // surface is then no grid.
    if (joints.size() == CORNER_COUNT) {
        constrainJointsToQuad(active);
        writeAllTexCoords();
    } else {
        surface->setTexCoord(active, normalizedPositionOf(active));
    }
}

void TextureEditorWidget::draw() {
    if (!surface) return;
    const ScopedStyle style;
    ofSetColor(OPAQUE_WHITE);
    drawJoints();
}

void TextureEditorWidget::drawJoints() const {
    for (const CircleJoint& joint : joints) joint.draw();
}

void TextureEditorWidget::onMousePressed(const ofMouseEventArgs& args) {
    for (CircleJoint& joint : joints) joint.mousePressed(args);
}

void TextureEditorWidget::onMouseDragged(const ofMouseEventArgs& args) {
    for (CircleJoint& joint : joints) joint.mouseDragged(args);
}

void TextureEditorWidget::createJoints() {
    if (!surface) return;
    clearJoints();
    // Set after the old handles are gone, so a surface that is still waiting for its texture has
    // none left from before.
    jointsPending = !surface->getSource()->hasAllocatedTexture();
    if (jointsPending) return;

    const auto texCoords = surface->getTexCoords();
    for (const int index : editableTexCoords(*surface))
        joints.emplace_back().position = texCoords[index] * surface->getTextureSize();
}

void TextureEditorWidget::unselectAllJoints() {
    for (CircleJoint& joint : joints) joint.unselect();
}

void TextureEditorWidget::stopDragJoints() {
    for (CircleJoint& joint : joints) joint.stopDrag();
}

void TextureEditorWidget::constrainJointsToQuad(int index) {
    if (joints.size() != CORNER_COUNT || !isIndexOf(index, joints)) return;

    // The corner beside a given one, and the one above or below it.
    static constexpr std::array BESIDE{TOP_RIGHT, TOP_LEFT, BOTTOM_LEFT, BOTTOM_RIGHT};
    static constexpr std::array ABOVE_OR_BELOW{BOTTOM_LEFT, BOTTOM_RIGHT, TOP_RIGHT, TOP_LEFT};
    const Vec2 moved = joints[index].position;
    Vec2& beside = joints[BESIDE[index]].position;
    Vec2& aboveOrBelow = joints[ABOVE_OR_BELOW[index]].position;
    // For TOP_LEFT, the corner beside it is TOP_RIGHT, and the one below that is BOTTOM_RIGHT.
    Vec2& opposite = joints[ABOVE_OR_BELOW[BESIDE[index]]].position;

    // With corners (0,0), (10,0), (10,5) and (0,5), moving the top left to (2,1) gives the top
    // right y = 1 and the bottom left x = 2, while the opposite corner stays at (10,5).
    beside.y = moved.y;
    aboveOrBelow.x = moved.x;
    opposite = {beside.x, aboveOrBelow.y};
}

void TextureEditorWidget::selectTexCoord(int index) {
    if (joints.empty()) return;
    // The signed size lets -1 pass this test and reach the unselecting below; an unsigned
    // comparison would turn it into a huge index.
    if (index >= std::ssize(joints)) {
        ofLogError("TextureEditorWidget::selectTexCoord") << "Attempt to select non existent tex coord";
        return;
    }
    unselectAllJoints();
    if (index >= 0) joints[index].select();
}

int TextureEditorWidget::getSelectedTexCoord() const {
    const auto selected = std::ranges::find_if(joints, &CircleJoint::isSelected);
    return selected == joints.end() ? -1 : indexOfJoint(joints, *selected);
}

void TextureEditorWidget::selectNextTexCoord() {
    selectTexCoord(nextIndex(getSelectedTexCoord(), static_cast<int>(joints.size())));
}

void TextureEditorWidget::selectPrevTexCoord() {
    selectTexCoord(prevIndex(getSelectedTexCoord(), static_cast<int>(joints.size())));
}

void TextureEditorWidget::moveSelection(Vec2 offset) {
    if (const int selected = getSelectedTexCoord(); selected >= 0) {
        // Only the handle moves here. Being selected, it can be picked up by update(), which
        // applies the rectangle rule before writing.
        joints[selected].position += offset;
    } else {
        moveTexCoords(offset);
    }
}

void TextureEditorWidget::moveTexCoords(Vec2 offset) {
    if (!canWrite()) return;
    for (CircleJoint& joint : joints) joint.position += offset;
    writeAllTexCoords();
}

void TextureEditorWidget::moveTexCoordTo(int index, Vec2 texCoord) {
    if (!surface) return;
    ofLogNotice("TextureEditorWidget::moveTexCoordTo") << index << ", " << texCoord.x << ", " << texCoord.y;
    if (!canWrite()) return;

    const auto editable = editableTexCoords(*surface);
    // A handle index is translated to its coordinate, which matters for grids. An index without a
    // handle is used directly as a coordinate index.
    surface->setTexCoord(isIndexOf(index, editable) ? editable[index] : index, texCoord);
    if (isIndexOf(index, joints)) joints[index].position = texCoord * surface->getTextureSize();
}

// Guards the division by texture size in normalizedPositionOf(), and also covers a forgotten
// surface whose handles are still there.
bool TextureEditorWidget::canWrite() const {
    return surface && !joints.empty() && surface->getSource()->hasAllocatedTexture();
}

// The inverse of the scaling in createJoints(): pixel (320,120) on a 640 by 480 texture gives
// (0.5,0.25).
Vec2 TextureEditorWidget::normalizedPositionOf(int index) const {
    return joints[index].position / surface->getTextureSize();
}

void TextureEditorWidget::writeAllTexCoords() {
    // A grid has more coordinates than handles, so it gets two opposite corners and fills in the
    // rest itself. In a rectangle, the top right's x and the bottom right's y together make the
    // bottom right corner.
    if (auto* grid = dynamic_cast<GridWarpSurface*>(&*surface)) {
        grid->spreadTexCoords(normalizedPositionOf(TOP_LEFT),
                              {normalizedPositionOf(TOP_RIGHT).x, normalizedPositionOf(BOTTOM_RIGHT).y});
        return;
    }
    for (int index = 0; index < std::ssize(joints); ++index) surface->setTexCoord(index, normalizedPositionOf(index));
}

} // namespace ofx::lumarq
