#pragma once

#include <vector>

#include "Gui/Widgets/GuiBaseWidget.h"
#include "Surfaces/SurfaceManager.h"

namespace ofx::lumarq {

/// Outlines, in texture pixels, the regions that the selected surface and others take from the same source.
class TextureHighlightWidget : public GuiBaseWidget {
public:
    void setSurfaceManager(SurfaceManager* manager) { surfaceManager = manager; }
    /// Keeps the earlier list when nothing is selected.
    void findConsumerSurfaces();
    void draw() override;

private:
    SurfaceManager* surfaceManager = nullptr;
    std::vector<SurfaceRef<>> consumerSurfaces;
};

} // namespace ofx::lumarq
