/*
 * Creates the single hub on demand and turns widget and mouse reports into events for listeners.
 * Presses arrive through the notify methods, scale reports through a listener on the scale widget.
 */
#include "Gui/Gui.h"

namespace ofx::lumarq {

Gui* Gui::instance() {
    if (!_instance) _instance = new Gui();
    return _instance;
}

Gui::Gui() {
    ofAddListener(scaleWidget.widgetEvent, this, &Gui::onScaleWidgetEvent);
}

void Gui::detach() {
    // Besides dropping its manager, this ends a drag that is under way.
    scaleWidget.detach();
    layerPanelWidget.setSurfaceManager(nullptr);
    surfaceHighlightWidget.setSurfaceManager(nullptr);
    textureHighlightWidget.setSurfaceManager(nullptr);
    textureEditorWidget.clear();
    projectionEditorWidget.setSurfaceManager(nullptr);
    sourcesEditorWidget.detach();
}

void Gui::notifyJointPressed(const ofMouseEventArgs& args, int jointIndex) const {
    ofNotifyEvent(jointPressedEvent, {args, jointIndex});
}

void Gui::notifySurfacePressed(const ofMouseEventArgs& args, BaseSurface* surface) const {
    ofNotifyEvent(surfacePressedEvent, {args, surface});
}

void Gui::notifyBackgroundPressed(const ofMouseEventArgs& args) const {
    ofNotifyEvent(backgroundPressedEvent, {args});
}

void Gui::onScaleWidgetEvent(const GuiWidgetEvent& event) {
    // The widget's address goes along so that a listener can tell the sender and read its
    // getScale.
    ofNotifyEvent(guiEvent, {event.args, &scaleWidget});
}

} // namespace ofx::lumarq
