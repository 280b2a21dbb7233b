/*
 * Keeps an owned image and the base class's texture pointer in step through loading and clearing.
 */
#include "Sources/ImageSource.h"

#include "core/Log.h"

namespace ofx::lumarq {

ImageSource::ImageSource() {
    loadable = true;
    type = SourceType::Image;
}

void ImageSource::loadImage(const std::string& filePath) {
    path = filePath;
    setNameFromPath(filePath);
    stillImage = std::make_unique<ofImage>();
    if (!stillImage->load(filePath)) ofLogWarning("ImageSource") << "Could not load image";
    texture = &stillImage->getTexture();
    loaded = true;
}

void ImageSource::clear() {
    // The texture lives inside the image, so the pointer is dropped before its owner.
    texture = nullptr;
    stillImage.reset();
    loaded = false;
}

} // namespace ofx::lumarq
