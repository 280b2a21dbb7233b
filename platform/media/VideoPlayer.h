#pragma once

#include <optional>
#include <string>

#include "graphics/Texture.h"
#include "media/VideoDecoder.h"

enum ofLoopType { OF_LOOP_NONE = 1, OF_LOOP_NORMAL = 3 };

/// A video on a texture. Nothing but close() and the destructor waits for the decoder.
class ofVideoPlayer {
public:
    /// Returns before the file has been read. A missing or damaged one is logged and leaves the texture unallocated.
    bool load(const std::string& path);
    void close();

    void play() { setPaused(false); }
    void stop() { setPaused(true); }
    void setPaused(bool paused);
    bool isPaused() const { return !controls.playing; }
    void setLoopState(ofLoopType loopType);
    /// From 0 to 1.
    void setVolume(float volume);

    bool isInitialized() const { return decoder && decoder->isInitialized(); }
    /// Uploads the picture that is due, if it is a new one.
    void update();
    /// The same object for the player's whole life; it is allocated with the first picture.
    ofTexture& getTexture() { return texture; }

private:
    void sendControls();

    ofTexture texture;
    VideoDecoder::Controls controls;
    std::optional<VideoDecoder> decoder;
};
