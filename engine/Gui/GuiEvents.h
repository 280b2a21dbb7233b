#pragma once

#include "app/AppEvents.h"

namespace ofx::lumarq {

class BaseSurface;
class GuiBaseWidget;

// What the user pressed, with the mouse event that caused it. Listeners keep no reference to these records.

struct GuiJointEvent {
    ofMouseEventArgs args;
    /// Also the index of the vertex in the selected surface.
    int jointIndex = 0;
};

struct GuiSurfaceEvent {
    ofMouseEventArgs args;
    BaseSurface* pressedSurface = nullptr;
};

struct GuiBackgroundEvent {
    ofMouseEventArgs args;
};

/// A widget's report as the hub passes it on.
struct GuiEvent {
    ofMouseEventArgs args;
    GuiBaseWidget* widget = nullptr;
};

/// A widget was pressed, dragged or released.
struct GuiWidgetEvent {
    ofMouseEventArgs args;
};

} // namespace ofx::lumarq
