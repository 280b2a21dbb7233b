#pragma once

#include "Gui/Widgets/GuiBaseWidget.h"
#include "Surfaces/SurfaceManager.h"

namespace ofx::lumarq {

/// Outlines every surface, the selected one brighter and on top.
class SurfaceHighlightWidget : public GuiBaseWidget {
public:
    void setSurfaceManager(SurfaceManager* manager) { surfaceManager = manager; }
    void draw() override;
    /// All but the selected one.
    void drawAllSurfaceOutlines() const;
    /// In the current colour and line width.
    static void drawSurfaceOutlines(BaseSurface& surface);

private:
    SurfaceManager* surfaceManager = nullptr;
};

} // namespace ofx::lumarq
