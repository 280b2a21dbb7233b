#pragma once

#include "Application/Application.h"
#include "Types/Vec3.h"

namespace ofx::lumarq {

enum class Mode { Presentation = 0, TextureMapping = 1, ProjectionMapping = 2, SourceSelection = 3 };

} // namespace ofx::lumarq

/// The engine as a host sees it. It needs the window, and is used on the main thread only.
class dizEzavur {
public:
    /// Loads or creates the project; throws std::runtime_error when that fails.
    void setup() { application.setup(); }
    void update() { application.update(); }
    void draw() { application.draw(); }

    void setMode(ofx::lumarq::Mode mode);
    ofx::lumarq::Mode getMode() const;

    void selectNextSurface() { application.selectNextSurface(); }
    void selectNextVertex() { application.selectNextVertex(); }
    void selectVertex(int surface, int vertex) { application.selectVertex(surface, vertex); }
    void deselect() { application.deselect(); }
    /// Both are -1 for none.
    int getSelectedSurface() const { return application.getSurfaceManager()->getSelectedSurfaceIndex(); }
    int getSelectedVertex() const { return application.getSurfaceManager()->getSelectedVertexIndex(); }

    void moveSelection(ofx::lumarq::Vec3 offset) { application.moveSelection(offset); }
    void saveProject() const { application.saveProject(); }

private:
    ofx::lumarq::Application application;
};
