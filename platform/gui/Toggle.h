#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/AppEvents.h"
#include "graphics/Color.h"
#include "graphics/Rectangle.h"
#include "gui/Parameter.h"

/// A named box on the screen.
class ofxBaseGui {
public:
    static constexpr float defaultWidth = 200;
    static constexpr float defaultHeight = 18;

    void setName(const std::string& newName) { name = newName; }
    /// The top-left corner, in window pixels.
    void setPosition(float x, float y) { bounds = {x, y, bounds.width, bounds.height}; }

protected:
    void drawBox(const ofColor& background, float textIndent) const;

    std::string name;
    ofRectangle bounds{0, 0, defaultWidth, defaultHeight};
};

/// A check box, off at first, that flips its value when clicked.
class ofxToggle : public ofxBaseGui {
public:
    ofParameter<bool>& getParameter() { return value; }

    /// From now on it reacts to the mouse, but only when it was drawn in this frame or the one before.
    void registerMouseEvents();
    void draw();

private:
    void onMousePressed(const ofMouseEventArgs& args);

    ofParameter<bool> value;
    std::optional<std::uint64_t> lastFrameDrawn;
    Subscriptions mouseEvents;
};

/// A title bar above a column of toggles, which it does not own.
class ofxGuiGroup : public ofxBaseGui {
public:
    void add(ofxToggle* toggle) { toggles.push_back(toggle); }
    void clear() { toggles.clear(); }
    void draw();

private:
    std::vector<ofxToggle*> toggles;
};
