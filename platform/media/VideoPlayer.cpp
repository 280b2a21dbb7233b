/*
 * Passes playback settings to a decoder that exists between a successful load() and close(), and
 * copies its due pictures to the texture. The settings are kept in the player, so they can be
 * changed before load() and outlast close().
 */
#include "media/VideoPlayer.h"

#include <stdexcept>

#include "core/Files.h"
#include "core/Log.h"

bool ofVideoPlayer::load(const std::string& path) {
    close();
    try {
        decoder.emplace(ofToDataPath(path), ofTexture::getMaxSize());
    } catch (const std::runtime_error& error) {
        ofLogError("ofVideoPlayer") << "could not play " << path << ": " << error.what();
        return false;
    }
    // A new decoder starts with the defaults, so the stored settings are handed over at once.
    sendControls();
    return true;
}

void ofVideoPlayer::close() {
    decoder.reset();
    texture.clear();
}

void ofVideoPlayer::setPaused(bool paused) {
    controls.playing = !paused;
    sendControls();
}

void ofVideoPlayer::setLoopState(ofLoopType loopType) {
    controls.looping = loopType == OF_LOOP_NORMAL;
    sendControls();
}

void ofVideoPlayer::setVolume(float volume) {
    controls.volume = volume;
    sendControls();
}

void ofVideoPlayer::update() {
    if (decoder) decoder->takeNewFrame([this](const PixelView& pixels) { texture.loadData(pixels); });
}

void ofVideoPlayer::sendControls() {
    if (decoder) decoder->setControls(controls);
}
