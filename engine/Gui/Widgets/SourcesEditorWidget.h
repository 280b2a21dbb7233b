#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Commands/CmdManager.h"
#include "MediaServer/MediaServer.h"
#include "Surfaces/SurfaceManager.h"
#include "UserInterface/RadioList.h"

namespace ofx::lumarq {

/// Up to three lists, of images, videos and FBO sources, from which the selected surface's source is chosen.
class SourcesEditorWidget {
public:
    void setSurfaceManager(SurfaceManager* manager) { surfaceManager = manager; }
    void setCmdManager(CmdManager* manager) { cmdManager = manager; }
    /// Null ends the process.
    void setMediaServer(MediaServer* server);
    MediaServer* getMediaServer() const { return mediaServer; }
    void clearMediaServer() { mediaServer = nullptr; }
    void addMediaServerListeners();
    void removeMediaServerListeners() { mediaEvents.clear(); }

    /// Builds the lists from the library as it is now.
    void setup() { createSelectors(); }
    /// Drops the lists and every collaborator.
    void detach();

    /// Only with a surface selected; marks its source.
    void enable();
    void disable();
    void draw();
    void selectSourceRadioButton(const std::string& value);

    /// Each unloads the selected surface's source and gives it another. The key must not be the old source's own
    /// string.
    void setImageSource(const std::string& path) { setSource(SourceType::Image, path, imageSelector.get()); }
    void setVideoSource(const std::string& path) { setSource(SourceType::Video, path, videoSelector.get()); }
    void setFboSource(const std::string& name) { setSource(SourceType::Fbo, name, fboSelector.get()); }
    void clearSource();

private:
    BaseSurface* selectedSurface() const;
    void createSelectors();
    std::vector<RadioList*> listsWithItems() const;
    void setSource(SourceType type, const std::string& key, const RadioList* itsList);

    void choose(SourceType type, const std::string& key);
    void handleImageSelected(const std::string& path) { choose(SourceType::Image, path); }
    void handleVideoSelected(const std::string& path) { choose(SourceType::Video, path); }
    void handleFboSelected(const std::string& name) { choose(SourceType::Fbo, name); }

    // The lists do not follow the library while the program runs.
    void handleImageAdded(const std::string& path);
    void handleImageRemoved(const std::string&) {}
    void handleVideoAdded(const std::string&) {}
    void handleVideoRemoved(const std::string&) {}
    void handleImageLoaded(const std::string&) {}
    void handleImageUnloaded(const std::string&) {}
    void handleFboSourceAdded(const std::string&) {}
    void handleFboSourceRemoved(const std::string&) {}
    void handleFboSourceLoaded(const std::string&) {}
    void handleFboSourceUnloaded(const std::string&) {}

    MediaServer* mediaServer = nullptr;
    SurfaceManager* surfaceManager = nullptr;
    std::unique_ptr<RadioList> imageSelector;
    std::unique_ptr<RadioList> videoSelector;
    std::unique_ptr<RadioList> fboSelector;
    CmdManager* cmdManager = nullptr;
    Subscriptions mediaEvents;
};

} // namespace ofx::lumarq
