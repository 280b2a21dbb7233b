/*
 * Owns a looping player that starts as soon as it is loaded and is then driven by the
 * application's update event.
 */
#include "Sources/VideoSource.h"

namespace ofx::lumarq {

VideoSource::VideoSource() {
    loadable = true;
    type = SourceType::Video;
}

void VideoSource::loadVideo(const std::string& filePath) {
    path = filePath;
    setNameFromPath(filePath);
    videoPlayer = std::make_unique<ofVideoPlayer>();
    videoPlayer->load(filePath);
    videoPlayer->setLoopState(OF_LOOP_NORMAL);
    videoPlayer->play();
    applyVolume();
    texture = &videoPlayer->getTexture();
    frameEvents.add(ofEvents().update, this, &VideoSource::update);
    loaded = true;
}

void VideoSource::clear() {
    texture = nullptr;
    // Unsubscribes before the player goes, so no further frame is delivered to it.
    frameEvents.clear();
    if (videoPlayer) {
        videoPlayer->stop();
        videoPlayer->close();
        videoPlayer.reset();
    }
    loaded = false;
}

void VideoSource::togglePause() {
    if (videoPlayer) videoPlayer->setPaused(!videoPlayer->isPaused());
}

void VideoSource::update(const ofEventArgs&) {
    if (!videoPlayer) return;
    // The volume set while loading can precede the player's initialisation, so it is applied again
    // on the first update that finds it ready.
    if (!initialVolumeSet && videoPlayer->isInitialized()) {
        applyVolume();
        initialVolumeSet = true;
    }
    videoPlayer->update();
}

void VideoSource::applyVolume() {
    videoPlayer->setVolume(enableAudio ? 1.0F : 0.0F);
}

} // namespace ofx::lumarq
