#include "dizEzavur.h"

#include "Application/Modes/PresentationMode.h"
#include "Application/Modes/ProjectionMappingMode.h"
#include "Application/Modes/TextureMappingMode.h"
#include "core/Log.h"

using namespace ofx::lumarq;

void dizEzavur::setMode(Mode mode) {
    switch (mode) {
        case Mode::Presentation: application.setPresentationMode(); break;
        case Mode::TextureMapping: application.setTextureMode(); break;
        case Mode::ProjectionMapping: application.setProjectionMode(); break;
        case Mode::SourceSelection: application.setSourceMode(); break;
        default: ofLogWarning("dizEzavur::setMode") << "Please specify valid mode";
    }
}

Mode dizEzavur::getMode() const {
    const ApplicationBaseMode* state = application.getState();
    if (state == PresentationMode::instance()) return Mode::Presentation;
    if (state == TextureMappingMode::instance()) return Mode::TextureMapping;
    if (state == ProjectionMappingMode::instance()) return Mode::ProjectionMapping;
    return Mode::SourceSelection;
}
