/*
 * Gives the editor one shared access point to its widgets and to the events they cause. Callers
 * reach a widget through its getter, and window mouse events enter through the onMouse methods.
 * Presses on joints, surfaces and the background are reported through the notify methods and leave
 * as events with the mouse data attached.
 */
#pragma once

#include "Gui/GuiEvents.h"
#include "Gui/Widgets/LayerPanelWidget.h"
#include "Gui/Widgets/ProjectionEditorWidget.h"
#include "Gui/Widgets/ScaleWidget.h"
#include "Gui/Widgets/SourcesEditorWidget.h"
#include "Gui/Widgets/SurfaceHighlightWidget.h"
#include "Gui/Widgets/TextureEditorWidget.h"
#include "Gui/Widgets/TextureHighlightWidget.h"

namespace ofx::lumarq {

/// The editor's hub: it owns the widgets, and its events carry presses to the current mode.
class Gui {
public:
    // Builds the hub on the first call and returns the same one afterwards.
    static Gui* instance();

    /// The hub outlives the engine, so the engine calls this as it goes: no widget keeps a pointer into it.
    void detach();

    // The widgets are members held by value, so these pointers are not null and stay the same as
    // long as the hub lives.
    ScaleWidget* getScaleWidget() { return &scaleWidget; }
    LayerPanelWidget* getLayerPanelWidget() { return &layerPanelWidget; }
    SurfaceHighlightWidget* getSurfaceHighlightWidget() { return &surfaceHighlightWidget; }
    TextureHighlightWidget* getTextureHighlightWidget() { return &textureHighlightWidget; }
    TextureEditorWidget* getTextureEditorWidget() { return &textureEditorWidget; }
    ProjectionEditorWidget* getProjectionEditorWidget() { return &projectionEditorWidget; }
    SourcesEditorWidget* getSourcesEditorWidget() { return &sourcesEditorWidget; }

    void notifyJointPressed(const ofMouseEventArgs& args, int jointIndex) const;
    void notifySurfacePressed(const ofMouseEventArgs& args, BaseSurface* surface) const;
    void notifyBackgroundPressed(const ofMouseEventArgs& args) const;

    // Of the widgets here, the scale widget alone gets its mouse input this way.
    void onMousePressed(const ofMouseEventArgs& args) { scaleWidget.onMousePressed(args); }
    void onMouseReleased(const ofMouseEventArgs& args) { scaleWidget.onMouseReleased(args); }
    void onMouseDragged(const ofMouseEventArgs& args) { scaleWidget.onMouseDragged(args); }

    ofEvent<GuiJointEvent> jointPressedEvent;
    ofEvent<GuiSurfaceEvent> surfacePressedEvent;
    ofEvent<GuiBackgroundEvent> backgroundPressedEvent;
    // Fired when the scale widget reports a press, a drag step or a release.
    ofEvent<GuiEvent> guiEvent;

private:
    Gui();
    void onScaleWidgetEvent(const GuiWidgetEvent& event);

    static inline Gui* _instance = nullptr;
    ScaleWidget scaleWidget;
    LayerPanelWidget layerPanelWidget;
    SurfaceHighlightWidget surfaceHighlightWidget;
    TextureHighlightWidget textureHighlightWidget;
    TextureEditorWidget textureEditorWidget;
    ProjectionEditorWidget projectionEditorWidget;
    SourcesEditorWidget sourcesEditorWidget;
};

} // namespace ofx::lumarq
