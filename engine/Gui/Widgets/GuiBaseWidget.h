#pragma once

#include "Gui/GuiEvents.h"
#include "core/Events.h"

namespace ofx::lumarq {

/// An on-screen part of the editor. Unless it overrides more, it only draws.
class GuiBaseWidget {
public:
    virtual ~GuiBaseWidget() = default;

    virtual void setup() {}
    virtual void update() {}
    virtual void draw() = 0;
    virtual void onMousePressed(const ofMouseEventArgs&) {}
    virtual void onMouseReleased(const ofMouseEventArgs&) {}
    virtual void onMouseDragged(const ofMouseEventArgs&) {}
    /// Whether the window point lies on the widget.
    virtual bool inside(float /*x*/, float /*y*/) const { return false; }
    virtual float getScale() const { return 0; }

    ofEvent<GuiWidgetEvent> widgetEvent;
};

} // namespace ofx::lumarq
