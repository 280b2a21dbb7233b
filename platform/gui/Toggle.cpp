/*
 * Draws check boxes under a title bar and flips one when it is clicked. The group's draw() places
 * its toggles from its own corner at every call, and a toggle's draw() notes the frame number that
 * onMousePressed() consults. A toggle that is no longer drawn thus ignores the mouse, though it
 * stays subscribed.
 */
#include "gui/Toggle.h"

#include "app/RunLoop.h"
#include "graphics/BitmapText.h"
#include "graphics/Shapes.h"
#include "graphics/Style.h"

namespace {

constexpr ofColor TITLE_BACKGROUND{70, 70, 70, 230};
constexpr ofColor TOGGLE_BACKGROUND{20, 20, 20, 230};
constexpr float BASELINE = 12;
constexpr float PADDING = 4;
constexpr float ROW_GAP = 1;

} // namespace

void ofxBaseGui::drawBox(const ofColor& background, float textIndent) const {
    const ScopedStyle style;
    ofSetStyle({.color = background});
    ofDrawRectangle(bounds);
    ofSetColor(OPAQUE_WHITE);
    ofDrawBitmapString(name, bounds.x + textIndent, bounds.y + BASELINE);
}

void ofxToggle::registerMouseEvents() {
    mouseEvents.add(ofEvents().mousePressed, this, &ofxToggle::onMousePressed);
}

void ofxToggle::draw() {
    lastFrameDrawn = ofGetFrameNum();
    drawBox(TOGGLE_BACKGROUND, bounds.height + PADDING);

    const ScopedStyle style;
    ofSetStyle({.fill = value.get()});
    // At the default height of 18 this leaves a mark of 10 by 10 pixels.
    const float markSize = bounds.height - 2 * PADDING;
    ofDrawRectangle({bounds.x + PADDING, bounds.y + PADDING, markSize, markSize});
}

void ofxToggle::onMousePressed(const ofMouseEventArgs& args) {
    // Drawn last in frame 7, it reacts in frames 7 and 8 but not in 9.
    const bool onScreen = lastFrameDrawn && ofGetFrameNum() - *lastFrameDrawn <= 1;
    if (onScreen && bounds.inside(args.x, args.y)) value.set(!value.get());
}

void ofxGuiGroup::draw() {
    drawBox(TITLE_BACKGROUND, PADDING);
    float y = bounds.y;
    for (ofxToggle* toggle : toggles) {
        y += defaultHeight + ROW_GAP;
        toggle->setPosition(bounds.x, y);
        toggle->draw();
    }
}
