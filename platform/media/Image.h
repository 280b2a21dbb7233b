#pragma once

#include <string>

#include "graphics/Texture.h"

/// A still image, held only as a texture.
class ofImage {
public:
    /// Reads a PNG or JPEG file, recognised by its content. The picture is turned as its EXIF orientation says, and
    /// scaled down when it exceeds the largest texture. A failure is logged and leaves the texture unallocated.
    bool load(const std::string& path);
    void clear() { texture.clear(); }

    ofTexture& getTexture() { return texture; }

private:
    ofTexture texture;
};
