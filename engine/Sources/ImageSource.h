#pragma once

#include <memory>

#include "Sources/BaseSource.h"
#include "media/Image.h"

namespace ofx::lumarq {

class ImageSource : public BaseSource {
public:
    ImageSource();

    /// A file that cannot be read still gives a loaded source, so that the project keeps its name. It draws nothing.
    void loadImage(const std::string& filePath);
    void clear() override;

private:
    std::unique_ptr<ofImage> stillImage;
};

} // namespace ofx::lumarq
