#pragma once

#include "Application/Modes/ApplicationBaseMode.h"

namespace ofx::lumarq {

/// Surfaces are created, placed, scaled and layered.
class ProjectionMappingMode : public ApplicationBaseMode {
public:
    static ProjectionMappingMode* instance();

    void setup(Application* app) override;
    void update(Application* app) override;
    void draw(Application* app) override;

    void onKeyPressed(Application* app, const ofKeyEventArgs& args) override;
    void onMousePressed(Application* app, ofMouseEventArgs& args) override;
    void onMouseReleased(Application* app, ofMouseEventArgs& args) override;
    void onMouseDragged(Application* app, ofMouseEventArgs& args) override;

    void onJointPressed(Application* app, const GuiJointEvent& event) override;
    void onSurfacePressed(Application* app, const GuiSurfaceEvent& event) override;
    void onBackgroundPressed(Application* app, const GuiBackgroundEvent& event) override;
    /// Scales the surface at every step of a drag of the scale handle, and records one command at its end.
    void onGuiEvent(Application* app, const GuiEvent& event) override;

    void toggleLayerPanel() { drawLayerPanel = !drawLayerPanel; }

private:
    ProjectionMappingMode() = default;

    static inline ProjectionMappingMode* _instance = nullptr;
    float scaleBeforeTransform = 1;
    /// Of the press on a surface, or of the last step of its drag.
    Vec2 clickPosition;
    bool surfaceDragging = false;
    bool drawLayerPanel = true;
};

} // namespace ofx::lumarq
