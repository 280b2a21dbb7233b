#pragma once

#include <optional>

#include "Gui/GuiEvents.h"
#include "Types/Vec2.h"
#include "graphics/Color.h"

namespace ofx::lumarq {

class Application;

/// One state of the application. Each mode is a single instance, so modes are compared by address.
class ApplicationBaseMode {
public:
    virtual ~ApplicationBaseMode() = default;

    virtual void setup(Application*) {}
    virtual void update(Application*) {}
    virtual void draw(Application*) {}
    virtual void setState(Application* app, ApplicationBaseMode* mode);

    virtual void onKeyPressed(Application*, const ofKeyEventArgs&) {}
    /// A mode may shift the record's position into the space of its canvas.
    virtual void onMousePressed(Application*, ofMouseEventArgs&) {}
    virtual void onMouseReleased(Application*, ofMouseEventArgs&) {}
    virtual void onMouseDragged(Application*, ofMouseEventArgs&) {}

    virtual void onJointPressed(Application*, const GuiJointEvent&) {}
    virtual void onSurfacePressed(Application*, const GuiSurfaceEvent&) {}
    virtual void onBackgroundPressed(Application*, const GuiBackgroundEvent&) {}
    virtual void onGuiEvent(Application*, const GuiEvent&) = 0;

    /// The pan of the mode's canvas, for a mode that has one.
    virtual ofVec3f getTranslation() const { return {0, 0, 0}; }
    virtual void setTranslation(ofVec3f /*translation*/) {}

protected:
    static void drawSurfaces(Application* app, const ofColor& tint);
    static void drawSurfaceHighlights(Application* app);
    /// The offset in pixels that an arrow key stands for; nothing for any other key.
    static std::optional<Vec2> arrowStep(const Application* app, int key);
};

} // namespace ofx::lumarq
