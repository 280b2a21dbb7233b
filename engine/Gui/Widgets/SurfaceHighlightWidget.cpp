/*
 * Runs two passes over the surface manager's surfaces, dim lines for the unselected ones and then
 * opaque white for the selected one, so that its outline covers those it crosses.
 */
#include "Gui/Widgets/SurfaceHighlightWidget.h"

#include "graphics/Style.h"

namespace ofx::lumarq {

namespace {

constexpr float LINE_WIDTH = 2;
constexpr ofColor UNSELECTED_COLOR{255, 255, 255, 150};

} // namespace

void SurfaceHighlightWidget::draw() {
    drawAllSurfaceOutlines();
    if (!surfaceManager || !surfaceManager->getSelectedSurface()) return;

    const ScopedStyle style;
    ofSetLineWidth(LINE_WIDTH);
    ofSetColor(OPAQUE_WHITE);
    drawSurfaceOutlines(*surfaceManager->getSelectedSurface());
}

void SurfaceHighlightWidget::drawAllSurfaceOutlines() const {
    if (!surfaceManager) return;

    const ScopedStyle style;
    ofSetLineWidth(LINE_WIDTH);
    ofSetColor(UNSELECTED_COLOR);
    for (int index = 0; index < surfaceManager->size(); ++index) {
        BaseSurface* surface = surfaceManager->getSurface(index);
        // With no selection the comparison is against null, so every surface gets the dim outline.
        if (surface != surfaceManager->getSelectedSurface()) drawSurfaceOutlines(*surface);
    }
}

void SurfaceHighlightWidget::drawSurfaceOutlines(BaseSurface& surface) {
    // The wireframe also shows the mesh's inner edges, which the hit area's outline lacks.
    if (surface.getType() == SurfaceType::GridWarp || surface.getType() == SurfaceType::Hexagon) {
        surface.getMesh().drawWireframe();
    } else {
        surface.getHitArea().draw();
    }
}

} // namespace ofx::lumarq
