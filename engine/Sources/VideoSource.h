#pragma once

#include <memory>

#include "Sources/BaseSource.h"
#include "app/AppEvents.h"
#include "media/VideoPlayer.h"

namespace ofx::lumarq {

/// A video that loops with its sound and advances itself on every frame.
class VideoSource : public BaseSource {
public:
    static inline bool enableAudio = true;

    VideoSource();

    /// A file that cannot be read still gives a loaded source, so that the project keeps its name. It draws nothing.
    void loadVideo(const std::string& filePath);
    void clear() override;
    void togglePause() override;

private:
    void update(const ofEventArgs& args);
    void applyVolume();

    std::unique_ptr<ofVideoPlayer> videoPlayer;
    bool initialVolumeSet = false;
    Subscriptions frameEvents;
};

} // namespace ofx::lumarq
