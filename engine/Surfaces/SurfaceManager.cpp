/*
 * Carries out loading, selecting, moving and removing on the layers of the active preset. The
 * user-facing operations test for that preset with checkActivePreset, which warns, before they
 * call getActivePreset, which would throw. The selected surface is held by a reference that turns
 * null by itself, but the selected vertex is a plain number, so it must be reset or checked
 * against the mesh whenever either changes. Vertex events climb from a surface through its stack
 * to this class, which sends them on.
 */
#include "Surfaces/SurfaceManager.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include "Application/SettingsLoader.h"
#include "Utils/Index.h"
#include "app/AppEvents.h"
#include "core/Log.h"

namespace ofx::lumarq {

namespace {

/// Such a coordinate could be neither moved back nor saved.
bool checkStaysFinite(std::span<const ofVec3f> vertices, Vec3 offset) {
    // The sum is tested, not the offset: 3e38 + 1e38 exceeds the largest float, about 3.4e38, and
    // becomes infinite although both parts are finite. An empty list passes.
    const bool staysFinite = std::ranges::all_of(vertices, [&](const ofVec3f& vertex) {
        const ofVec3f moved = vertex + offset.toOf();
        return std::isfinite(moved.x) && std::isfinite(moved.y) && std::isfinite(moved.z);
    });
    if (!staysFinite) {
        ofLogWarning("SurfaceManager") << "move by (" << offset.x << ", " << offset.y
                                       << ") dropped: a coordinate would no longer be finite";
    }
    return staysFinite;
}

} // namespace

bool SurfaceManager::loadXmlSettings(const std::string& path) {
    // The server is dereferenced in the next line, so setMediaServer must have been called before.
    requireMediaServer();
    const bool loaded = SettingsLoader::instance()->load(*this, *mediaServer, path);
    // All presets are switched off before the active one is switched on. In the other order, a
    // source used by two presets would end up inactive. This also runs when loading reports
    // failure.
    for (unsigned index = 0; index < presets.size(); ++index) setPresetSourcesActiveState(index, false);
    if (hasActivePreset()) setPresetSourcesActiveState(activePresetIndex, true);
    return loaded;
}

void SurfaceManager::saveXmlSettings(const std::string& path) const {
    if (presets.empty()) {
        // Returning here leaves a file already at that path untouched.
        ofLogWarning("SurfaceManager::saveXmlSettings") << "Can not save XML settings. No presets.";
        return;
    }
    requireMediaServer();
    SettingsLoader::instance()->save(*this, path);
}

SurfaceStack* SurfaceManager::createPreset() {
    SurfaceStack* preset = presets.emplace_back(std::make_unique<SurfaceStack>()).get();
    // The first preset becomes the active one. This also holds after clearPresets, since the count
    // then starts again from zero.
    if (presets.size() == 1) activePresetIndex = 0;
    // The events belong to the preset and are destroyed with it. They hold the address of this
    // manager, which must therefore stay where it is while presets exist.
    ofAddListener(preset->vertexChangedEvent, this, &SurfaceManager::onVertexChanged);
    ofAddListener(preset->verticesChangedEvent, this, &SurfaceManager::onVerticesChanged);
    return preset;
}

SurfaceStack* SurfaceManager::getPresetAt(unsigned index) const {
    if (index >= presets.size()) throw std::runtime_error("SurfaceManager::getPresetAt index out of bounds.");
    return presets[index].get();
}

SurfaceStack* SurfaceManager::getActivePreset() const {
    if (!hasActivePreset()) {
        throw std::runtime_error("SurfaceManager::getActivePreset: Can not getActivePreset. No active preset.");
    }
    return presets[activePresetIndex].get();
}

void SurfaceManager::setPresetSourcesActiveState(unsigned presetIndex, bool active) const {
    for (const auto& surface : getPresetAt(presetIndex)->getSurfaces()) surface->getSource()->setActive(active);
}

void SurfaceManager::draw() const {
    // Tested without a log entry, as drawing with no preset is a normal case and not a refused
    // edit.
    if (hasActivePreset()) getActivePreset()->draw();
}

void SurfaceManager::addSurface(std::unique_ptr<BaseSurface> surface) {
    // When there is no active preset, the surface is destroyed on return, because the parameter
    // owns it.
    if (checkActivePreset("addSurface", "add surface")) getActivePreset()->push_back(std::move(surface));
}

std::unique_ptr<BaseSurface> SurfaceManager::removeSurface(int index) {
    if (!checkActivePreset("removeSurface", "remove surface") || size() == 0) return nullptr;
    // With layers A B C D and index 1, the swap gives A D C B and pop_back then takes B, leaving A
    // D C. A bad index throws here, before the selection is touched.
    getActivePreset()->swap(index, size() - 1);
    selectedSurface = nullptr;
    return getActivePreset()->pop_back();
}

void SurfaceManager::removeSurface() {
    // On an empty preset the index is -1, but the other overload returns null before using it. The
    // returned pointer is dropped, which destroys the surface.
    removeSurface(size() - 1);
}

std::unique_ptr<BaseSurface> SurfaceManager::deleteSurface(const BaseSurface* surface) {
    if (!checkActivePreset("deleteSurface", "delete surface")) return nullptr;
    const int index = getActivePreset()->indexOf(surface);
    // The selection needs no change: it follows the surface while the caller keeps it alive and
    // turns null once it is destroyed. Until then its index reads as -1.
    return index < 0 ? nullptr : getActivePreset()->erase(index);
}

BaseSurface* SurfaceManager::getSurface(int index) const {
    if (!hasActivePreset()) throw std::runtime_error("No active preset.");
    // A negative index passes this test and is rejected by SurfaceStack::at, with a different
    // message.
    if (index >= size()) throw std::runtime_error("Surface index out of bounds.");
    return getActivePreset()->at(index);
}

int SurfaceManager::size() const {
    return hasActivePreset() ? getActivePreset()->size() : 0;
}

BaseSurface* SurfaceManager::selectSurface(int index) {
    if (!checkActivePreset("selectSurface", "select surface")) return nullptr;
    // A bad index throws before the assignment, so the old surface and vertex stay selected. On
    // success the vertex is dropped, because its number referred to the previous mesh.
    selectedSurface = getSurface(index);
    selectedVertexIndex = -1;
    ofSendMessage("surfaceSelected");
    return selectedSurface;
}

BaseSurface* SurfaceManager::selectSurface(BaseSurface* surface) {
    if (!checkActivePreset("selectSurface", "select surface")) return nullptr;
    const int index = getActivePreset()->indexOf(surface);
    if (index < 0) {
        deselectSurface();
        return nullptr;
    }
    selectSurface(index);
    // Sent after the selection is stored, so a listener that asks for the selected surface gets
    // the new one.
    ofNotifyEvent(surfaceSelectedEvent, index);
    return surface;
}

BaseSurface* SurfaceManager::selectNextSurface() {
    return checkActivePreset("selectNextSurface", "select next surface") ? stepSurface(nextIndex) : nullptr;
}

BaseSurface* SurfaceManager::selectPrevSurface() {
    return checkActivePreset("selectPrevSurface", "select prev surface") ? stepSurface(prevIndex) : nullptr;
}

void SurfaceManager::deselectSurface() {
    selectedSurface = nullptr;
    selectedVertexIndex = -1;
}

void SurfaceManager::selectNextVertex() {
    // Without a selected surface the count is 0, and selectVertex ignores whatever index results.
    selectVertex(nextIndex(selectedVertexIndex, selectedVertexCount()));
}

void SurfaceManager::selectPrevVertex() {
    selectVertex(prevIndex(selectedVertexIndex, selectedVertexCount()));
}

void SurfaceManager::selectVertex(int index) {
    if (!selectedSurface) return;
    if (index < 0 || index >= selectedVertexCount()) {
        ofLogError("SurfaceManager::selectVertex") << "index (" << index << ") out of bounds\n";
        // Must come before the reset, since the event carries the old index. That is -1 if no
        // vertex was selected.
        ofNotifyEvent(vertexUnselectedEvent, selectedVertexIndex);
        selectedVertexIndex = -1;
        return;
    }
    selectedVertexIndex = index;
    ofNotifyEvent(vertexSelectedEvent, index);
}

bool SurfaceManager::moveSelectionBy(Vec3 offset) {
    if (!selectedSurface) return moveAllSurfacesBy(offset);

    const std::span vertices(selectedSurface->getMesh().vertices);
    // An index of -1 is outside every mesh, so it leads to moving the whole surface.
    if (!isIndexOf(selectedVertexIndex, vertices)) {
        if (!checkStaysFinite(vertices, offset)) return false;
        selectedSurface->moveBy(offset);
    } else {
        // Only the vertex that moves is checked; the others keep their values.
        if (!checkStaysFinite(vertices.subspan(selectedVertexIndex, 1), offset)) return false;
        vertices[selectedVertexIndex] += offset.toOf();
        // The vertex was written straight into the mesh, bypassing the surface, so the event has
        // to be raised here.
        ofNotifyEvent(vertexChangedEvent, selectedVertexIndex);
    }
    return true;
}

bool SurfaceManager::moveAllSurfacesBy(Vec3 offset) {
    if (!checkActivePreset("moveAllSurfacesBy", "move surfaces")) return false;
    const auto& surfaces = getActivePreset()->getSurfaces();
    const auto canMove = [&](const auto& surface) { return checkStaysFinite(surface->getMesh().vertices, offset); };
    // Every surface is checked before the first one moves. Checking and moving in one loop could
    // leave the lower layers shifted when a higher one fails. An empty preset passes and gives
    // true.
    if (!std::ranges::all_of(surfaces, canMove)) return false;
    for (const auto& surface : surfaces) surface->moveBy(offset);
    return true;
}

int SurfaceManager::getSelectedSurfaceIndex() const {
    // Also -1 for a selected surface that is alive but no longer a layer of the active preset.
    return selectedSurface ? getActivePreset()->indexOf(selectedSurface) : -1;
}

bool SurfaceManager::hasActivePreset() const {
    // A range test and not a comparison with -1, because clearPresets leaves the index at 0 while
    // the list is empty.
    return isIndexOf(activePresetIndex, presets);
}

bool SurfaceManager::checkActivePreset(const char* operation, const char* action) const {
    if (hasActivePreset()) return true;
    ofLogWarning(std::string("SurfaceManager::") + operation) << "Can not " << action << ". No active preset.";
    return false;
}

void SurfaceManager::requireMediaServer() const {
    if (!mediaServer) exitWithFatalError("SurfaceManager", "Media server not set");
}

int SurfaceManager::selectedVertexCount() const {
    // Converted to int so that a vertex index of -1 compares as less than the count. Against the
    // unsigned size it would turn into a huge number.
    return selectedSurface ? static_cast<int>(selectedSurface->getMesh().vertices.size()) : 0;
}

BaseSurface* SurfaceManager::stepSurface(Step step) {
    selectedVertexIndex = -1;
    // Taken before stepping, as -1 has two meanings here: nothing is selected, and the step starts
    // from outside the list, or the selected surface has left the preset. In the second case the
    // surface stays selected, no event is sent and the result is null.
    const int current = getSelectedSurfaceIndex();
    const int index = step(current, size());
    if (!selectedSurface) {
        selectSurface(index);
    } else if (current >= 0) {
        selectedSurface = getSurface(index);
    } else {
        return nullptr;
    }
    ofNotifyEvent(surfaceSelectedEvent, index);
    return selectedSurface;
}

void SurfaceManager::onVerticesChanged(const std::vector<Vec3>& vertices) {
    // The changed surface may be the selected one with fewer vertices than before: vertex 5 of a
    // mesh that now has 4 is deselected. This comes before the event, so listeners see a valid
    // index or -1.
    if (selectedSurface && selectedVertexIndex >= selectedVertexCount()) selectedVertexIndex = -1;
    ofNotifyEvent(verticesChangedEvent, vertices);
}

} // namespace ofx::lumarq
