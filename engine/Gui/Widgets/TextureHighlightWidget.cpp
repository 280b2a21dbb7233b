/*
 * Keeps a list of the surfaces that share the selected surface's source and draws their texture
 * regions beneath the selected one's. The list is not rebuilt while drawing, so
 * findConsumerSurfaces() has to run after a change of selection or source.
 */
#include "Gui/Widgets/TextureHighlightWidget.h"

#include "graphics/Style.h"

namespace ofx::lumarq {

namespace {

constexpr float LINE_WIDTH = 2;
constexpr ofColor CONSUMER_COLOR{0, 255, 255, 150};
constexpr ofColor SELECTED_COLOR{0, 255, 255, 255};

} // namespace

void TextureHighlightWidget::findConsumerSurfaces() {
    if (!surfaceManager || !surfaceManager->getSelectedSurface()) return;

    const BaseSurface* selected = surfaceManager->getSelectedSurface();
    consumerSurfaces.clear();
    for (const auto& surface : surfaceManager->getActivePreset()->getSurfaces()) {
        if (surface.get() != selected && surface->getSource() == selected->getSource())
            consumerSurfaces.emplace_back(surface.get());
    }
}

void TextureHighlightWidget::draw() {
    if (!surfaceManager || !surfaceManager->getSelectedSurface()) return;

    const ScopedStyle style;
    ofSetLineWidth(LINE_WIDTH);
    ofSetColor(CONSUMER_COLOR);
    for (const auto& surface : consumerSurfaces) {
        // The list can be older than the preset's surfaces, so a reference that has become empty
        // is skipped.
        if (surface) surface->getTextureHitArea().draw();
    }
    ofSetColor(SELECTED_COLOR);
    surfaceManager->getSelectedSurface()->getTextureHitArea().draw();
}

} // namespace ofx::lumarq
