#pragma once

#include <string>

#include "Application/Modes/ApplicationBaseMode.h"
#include "Commands/CmdManager.h"
#include "Info/Info.h"
#include "MediaServer/MediaServer.h"
#include "Surfaces/SurfaceManager.h"

namespace ofx::lumarq {

class GridWarpSurface;

/// The engine's core. It needs the window, lives on the main thread, and only one may exist at a time.
class Application {
public:
    Application();
    ~Application();

    /// Loads the project, creating it when it is missing. Throws std::runtime_error when that fails; a file that exists
    /// is never replaced.
    void setup();
    void update();
    /// Always the presentation view, whatever the mode.
    void draw();

    void saveProject() const;
    bool loadXmlSettings(const std::string& path);

    void setState(ApplicationBaseMode* mode) { state = mode; }
    ApplicationBaseMode* getState() const { return state; }
    SurfaceManager* getSurfaceManager() { return &surfaceManager; }
    const SurfaceManager* getSurfaceManager() const { return &surfaceManager; }
    CmdManager* getCmdManager() { return &cmdManager; }
    MediaServer* getMediaServer() { return &mediaServer; }
    bool isShiftKeyDown() const { return shiftKeyDown; }

    // Editing. Each operation runs as a command, or silently does nothing when the selection does not allow it.

    void setPresentationMode();
    void setTextureMode();
    void setProjectionMode();
    void setSourceMode();

    void selectNextSurface();
    void selectPrevSurface();
    void selectNextVertex();
    void selectPrevVertex();
    /// Takes any indices: a bad surface changes nothing, a bad vertex leaves just the surface selected.
    void selectVertex(int surfaceIndex, int vertexIndex);
    void deselect();
    /// Moves geometry in projection mapping, the selected texture coordinate in texture mapping, and else nothing.
    void moveSelection(Vec3 offset);

    void createSurface(SurfaceType type);
    void eraseSurface(int index);
    void duplicateSurface();
    void moveLayerUp();
    void moveLayerDown();
    void scaleUp();
    void scaleDown();
    void togglePerspective();

    void addGridRow();
    void addGridColumn();
    void removeGridRow();
    void removeGridColumn();

    void selectNextTexCoord();
    void selectPrevTexCoord();
    /// A negative index moves all coordinates. Only while a surface is selected.
    void moveTexCoord(int index, Vec2 offset);

    /// With nothing selected, it selects the first surface instead.
    void setNextSource();
    void togglePause();

private:
    void loadOrCreateProject();
    void autosave();

    BaseSurface* selectedSurface() const { return surfaceManager.getSelectedSurface(); }
    GridWarpSurface* selectedGrid() const;
    bool hasSurface(int index) const { return index >= 0 && index < surfaceManager.size(); }
    bool hasUnselectedSurface() const { return surfaceManager.size() > (selectedSurface() ? 1 : 0); }

    void onJointPressed(const GuiJointEvent& event) { state->onJointPressed(this, event); }
    void onSurfacePressed(const GuiSurfaceEvent& event) { state->onSurfacePressed(this, event); }
    void onBackgroundPressed(const GuiBackgroundEvent& event) { state->onBackgroundPressed(this, event); }
    void onGuiEvent(const GuiEvent& event) { state->onGuiEvent(this, event); }

    ApplicationBaseMode* state = nullptr;
    CmdManager cmdManager;
    MediaServer mediaServer;
    SurfaceManager surfaceManager;
    Info infoOverlay;
    bool shiftKeyDown = false;
    // In seconds.
    float lastSaveTime = 0;
    float autosaveInterval = 60;
    Subscriptions guiEvents;
};

} // namespace ofx::lumarq
