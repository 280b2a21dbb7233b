#pragma once

#include <functional>
#include <memory>
#include <string>

#include "graphics/Texture.h"

/// Plays a video file on threads of its own: sound goes to the default output, if there is one, and the picture that is
/// due waits to be taken. Only the destructor waits for those threads. Needs no OpenGL.
class VideoDecoder {
public:
    struct Controls {
        bool playing = false;
        bool looping = false;
        float volume = 1;
    };

    /// Pictures with a side longer than maxSize are scaled down. Throws std::runtime_error when the file is missing or
    /// GStreamer is incomplete; a file that turns out to be damaged is logged later and gives no picture.
    VideoDecoder(const std::string& path, int maxSize);
    ~VideoDecoder();

    void setControls(const Controls& controls);
    /// The file has been opened and is ready to play.
    bool isInitialized() const;
    /// Calls back when a picture has become due since the last call. The pixels live as long as that call.
    void takeNewFrame(const std::function<void(const PixelView&)>& use);

private:
    class Playback;
    std::unique_ptr<Playback> playback;
};
