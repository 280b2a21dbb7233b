#pragma once

#include "Gui/Widgets/GuiBaseWidget.h"
#include "Surfaces/SurfaceManager.h"

namespace ofx::lumarq {

/// A line from the centre of the selected surface to a handle. Dragging the handle computes a scale from the change in
/// the line's length and fires widgetEvent; the listener applies it.
class ScaleWidget : public GuiBaseWidget {
public:
    void setSurfaceManager(SurfaceManager* manager);
    void detach();
    /// Lays the line from the box's centre to its top-right corner, unless a drag is under way.
    void setRect(ofRectangle box);

    void update() override;
    void draw() override;
    void onMousePressed(const ofMouseEventArgs& args) override;
    void onMouseReleased(const ofMouseEventArgs& args) override;
    /// A step to within a pixel of the centre, or to a scale that is zero or not finite, is ignored.
    void onMouseDragged(const ofMouseEventArgs& args) override;
    bool inside(float x, float y) const override { return handle.inside(x, y); }
    float getScale() const override { return scale; }

private:
    static constexpr float HANDLE_SIZE = 20;

    BaseSurface* selectedSurface() const;
    ofVec3f lineStart() const { return line.getVertices()[0]; }
    ofVec3f lineEnd() const { return line.getVertices()[1]; }
    void setLine(ofVec3f start, ofVec3f end);
    void refitLine(const ofRectangle& box);

    ofRectangle handle{0, 0, HANDLE_SIZE, HANDLE_SIZE};
    ofPolyline line{{{0, 0, 0}, {0, 0, 0}}};
    float scale = 1;
    bool dragging = false;
    /// The surface for which the handle was last placed.
    SurfaceRef<> lastSurface;
    SurfaceManager* surfaceManager = nullptr;
};

} // namespace ofx::lumarq
