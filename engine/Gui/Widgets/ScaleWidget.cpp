/*
 * Lets the user scale the selected surface by pulling a handle at the end of a line. A press on
 * the handle starts a drag, each accepted step stores a new scale and fires the event, and a
 * release ends it. Drawing refits the line to the surface's bounding box, so the line follows
 * changes made elsewhere.
 */
#include "Gui/Widgets/ScaleWidget.h"

#include <cmath>

#include "graphics/Shapes.h"
#include "graphics/Style.h"

namespace ofx::lumarq {

namespace {

constexpr float CENTER_MARK_SIZE = 10;
/// Nearer to the centre, the vertices would be rounded to one point, from which no scale brings them back.
constexpr float MIN_LINE_LENGTH = 1;

} // namespace

void ScaleWidget::setSurfaceManager(SurfaceManager* manager) {
    surfaceManager = manager;
    if (selectedSurface()) setRect(selectedSurface()->getBoundingBox());
}

void ScaleWidget::detach() {
    surfaceManager = nullptr;
    // Must come before setRect, which does nothing during a drag.
    dragging = false;
    setRect({});
}

void ScaleWidget::setRect(ofRectangle box) {
    if (!dragging) setLine(box.getCenter(), box.getTopRight());
}

void ScaleWidget::update() {
    // Places the handle anew when the selection changes, not on every update.
    if (!selectedSurface() || selectedSurface() == lastSurface) return;
    lastSurface = selectedSurface();
    setRect(lastSurface->getBoundingBox());
}

void ScaleWidget::draw() {
    if (!surfaceManager) return;
    if (selectedSurface()) refitLine(selectedSurface()->getBoundingBox());

    const ScopedStyle style;
    ofSetColor(OPAQUE_WHITE);
    ofSetLineWidth(1);
    line.draw();

    ofFill();
    ofDrawRectangle(ofRectangle::around(lineStart(), CENTER_MARK_SIZE, CENTER_MARK_SIZE));

    ofNoFill();
    ofSetLineWidth(2);
    ofDrawRectangle(handle);
}

void ScaleWidget::onMousePressed(const ofMouseEventArgs& args) {
    if (!selectedSurface() || !inside(args.x, args.y)) return;
    dragging = true;
    ofNotifyEvent(widgetEvent, {args});
}

void ScaleWidget::onMouseReleased(const ofMouseEventArgs& args) {
    // The flag is cleared after the report, so a listener that calls setRect here still leaves the
    // line alone.
    if (dragging) ofNotifyEvent(widgetEvent, {args});
    dragging = false;
}

void ScaleWidget::onMouseDragged(const ofMouseEventArgs& args) {
    if (!dragging || !selectedSurface()) return;

    const ofVec3f mouse(args.x, args.y, 0);
    const float oldLength = glm::distance(lineStart(), lineEnd());
    const float newLength = glm::distance(lineStart(), mouse);
    // The scale grows with the line: at scale 1.5, pulling it from 50 to 100 pixels gives 1.5 / 50
    // * 100 = 3. An old length of zero gives infinity or NaN, which the next check rejects.
    const float newScale = selectedSurface()->getScale() / oldLength * newLength;
    if (newLength < MIN_LINE_LENGTH || !std::isnormal(newScale)) return;

    // The scale and the line are set before the event, because the listener reads getScale and the
    // next step measures from this line.
    scale = newScale;
    setLine(lineStart(), mouse);
    ofNotifyEvent(widgetEvent, {args});
}

BaseSurface* ScaleWidget::selectedSurface() const {
    return surfaceManager ? surfaceManager->getSelectedSurface() : nullptr;
}

void ScaleWidget::setLine(ofVec3f start, ofVec3f end) {
    // The line always holds exactly two points, on which lineStart and lineEnd rely.
    line.getVertices() = {start, end};
    handle = ofRectangle::around(end, HANDLE_SIZE, HANDLE_SIZE);
}

/// The line keeps the direction of the last drag, if it has one, and takes the length of the box's half-diagonal.
void ScaleWidget::refitLine(const ofRectangle& box) {
    const ofVec3f center = box.getCenter();
    // A box of 60 by 80 has a half-diagonal of 50, so a line of length 100 is stretched by 0.5. A
    // line of length zero gives a value that is not finite, and the corner is used instead.
    const float stretch = glm::distance(center, box.getTopRight()) / glm::distance(lineStart(), lineEnd());
    setLine(center, std::isfinite(stretch) ? center + (lineEnd() - lineStart()) * stretch : box.getTopRight());
}

} // namespace ofx::lumarq
