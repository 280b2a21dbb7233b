/*
 * Draws one box per surface below a title, reading the surface manager afresh at each draw and
 * keeping no layer state of its own.
 */
#include "Gui/Widgets/LayerPanelWidget.h"

#include "app/Window.h"
#include "graphics/BitmapText.h"
#include "graphics/Shapes.h"
#include "graphics/Style.h"

namespace ofx::lumarq {

namespace {

constexpr float BOX_WIDTH = 45;
constexpr float BOX_HEIGHT = 20;
constexpr float RIGHT_MARGIN = 20;
constexpr float TOP = 40;
constexpr float SPACING = 10;
constexpr float TITLE_FROM_RIGHT = 66;
constexpr float TITLE_Y = 30;

} // namespace

void LayerPanelWidget::draw() {
    if (!surfaceManager || surfaceManager->size() == 0) return;

    const auto right = static_cast<float>(ofGetWidth());
    const ScopedStyle style;
    ofSetColor(OPAQUE_WHITE);
    ofDrawBitmapString("Layers", right - TITLE_FROM_RIGHT, TITLE_Y);

    // In a window 800 wide the boxes start at x = 800 - 20 - 45 = 735. The first is at y = 40, the
    // next at 40 + 20 + 10 = 70.
    ofRectangle box{right - RIGHT_MARGIN - BOX_WIDTH, TOP, BOX_WIDTH, BOX_HEIGHT};
    // Counts down because the top layer has the highest index.
    for (int index = surfaceManager->size() - 1; index >= 0; --index) {
        if (surfaceManager->getSurface(index) == surfaceManager->getSelectedSurface()) {
            ofFill();
        } else {
            ofNoFill();
        }
        ofDrawRectangle(box);
        box.y += BOX_HEIGHT + SPACING;
    }
}

} // namespace ofx::lumarq
