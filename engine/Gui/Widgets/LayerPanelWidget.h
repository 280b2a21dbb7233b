#pragma once

#include "Gui/Widgets/GuiBaseWidget.h"
#include "Surfaces/SurfaceManager.h"

namespace ofx::lumarq {

/// The layers as a column of boxes at the right edge, top layer first, the selected one filled.
class LayerPanelWidget : public GuiBaseWidget {
public:
    void setSurfaceManager(SurfaceManager* manager) { surfaceManager = manager; }
    void draw() override;

private:
    SurfaceManager* surfaceManager = nullptr;
};

} // namespace ofx::lumarq
