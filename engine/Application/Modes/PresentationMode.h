#pragma once

#include "Application/Modes/ApplicationBaseMode.h"

namespace ofx::lumarq {

/// Only shows the surfaces.
class PresentationMode : public ApplicationBaseMode {
public:
    static PresentationMode* instance();

    void draw(Application* app) override;
    /// A click anywhere switches to projection mapping.
    void onMousePressed(Application* app, ofMouseEventArgs& args) override;
    void onGuiEvent(Application*, const GuiEvent&) override {}

private:
    PresentationMode() = default;

    static inline PresentationMode* _instance = nullptr;
};

} // namespace ofx::lumarq
