#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Surfaces/SurfaceRef.h"
#include "Surfaces/SurfaceStack.h"
#include "core/Events.h"

namespace ofx::lumarq {

class MediaServer;

/// Owns the presets and keeps the selection. Surfaces and their indices are those of the active preset, which is the
/// first. Without one, editing and selecting log a warning and do nothing. A bad surface index throws
/// std::runtime_error.
class SurfaceManager {
public:
    void setMediaServer(MediaServer* server) { mediaServer = server; }
    /// Only while nothing is selected.
    bool loadXmlSettings(const std::string& path);
    void saveXmlSettings(const std::string& path) const;

    SurfaceStack* createPreset();
    int getNumPresets() const { return static_cast<int>(presets.size()); }
    SurfaceStack* getPresetAt(unsigned index) const;
    SurfaceStack* getActivePreset() const;
    void clearPresets() { presets.clear(); }
    void setPresetSourcesActiveState(unsigned presetIndex, bool active) const;

    void draw() const;

    /// As the top layer.
    void addSurface(std::unique_ptr<BaseSurface> surface);
    /// Hands the surface to the caller, moves the top layer into the gap and leaves no surface selected.
    std::unique_ptr<BaseSurface> removeSurface(int index);
    /// Destroys the top layer and leaves no surface selected.
    void removeSurface();
    /// Hands the surface to the caller, or null when it is not there. Layer order and selection stay.
    std::unique_ptr<BaseSurface> deleteSurface(const BaseSurface* surface);
    BaseSurface* getSurface(int index) const;
    int size() const;

    /// Fires no event.
    BaseSurface* selectSurface(int index);
    /// A surface that is not in the active preset, or null, deselects.
    BaseSurface* selectSurface(BaseSurface* surface);
    BaseSurface* selectNextSurface();
    BaseSurface* selectPrevSurface();
    /// Fires no event.
    void deselectSurface();

    void selectNextVertex();
    void selectPrevVertex();
    /// A bad index is logged and leaves no vertex selected.
    void selectVertex(int index);

    /// Moves the selected vertex, else the selected surface, else every surface. A move that would make any coordinate
    /// infinite or NaN is dropped whole, with a warning, and gives false.
    bool moveSelectionBy(Vec3 offset);
    bool moveAllSurfacesBy(Vec3 offset);

    BaseSurface* getSelectedSurface() const { return selectedSurface; }
    /// Both are -1 for none.
    int getSelectedSurfaceIndex() const;
    int getSelectedVertexIndex() const { return selectedVertexIndex; }

    /// These two tell of any surface, selected or not.
    ofEvent<int> vertexChangedEvent;
    ofEvent<std::vector<Vec3>> verticesChangedEvent;
    ofEvent<int> surfaceSelectedEvent;
    ofEvent<int> vertexSelectedEvent;
    /// A vertex selection was refused; carries the index that was selected before.
    ofEvent<int> vertexUnselectedEvent;

private:
    using Step = int (*)(int index, int count);

    bool hasActivePreset() const;
    bool checkActivePreset(const char* operation, const char* action) const;
    void requireMediaServer() const;
    int selectedVertexCount() const;
    BaseSurface* stepSurface(Step step);
    void onVertexChanged(int index) const { ofNotifyEvent(vertexChangedEvent, index); }
    void onVerticesChanged(const std::vector<Vec3>& vertices);

    SurfaceRef<> selectedSurface;
    MediaServer* mediaServer = nullptr;
    int selectedVertexIndex = -1;
    int activePresetIndex = -1;
    std::vector<std::unique_ptr<SurfaceStack>> presets;
};

} // namespace ofx::lumarq
