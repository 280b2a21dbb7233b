#pragma once

#include "Application/Modes/ApplicationBaseMode.h"

namespace ofx::lumarq {

/// The selected surface's source is chosen from lists.
class SourceSelectionMode : public ApplicationBaseMode {
public:
    static SourceSelectionMode* instance();

    void setup(Application* app) override;
    void draw(Application* app) override;
    void onGuiEvent(Application*, const GuiEvent&) override {}

private:
    SourceSelectionMode() = default;

    static inline SourceSelectionMode* _instance = nullptr;
};

} // namespace ofx::lumarq
