#pragma once

#include <cstdint>
#include <memory>

#include "graphics/GlName.h"

enum class PixelFormat { Grey, Bgra };

/// Pixels that someone else owns: 8 bits a channel, the top row first.
struct PixelView {
    const std::uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Bgra;
    /// Pixels from the start of one row to the start of the next; 0 when that is the width.
    int rowLength = 0;
};

struct ofTextureData {
    /// What bind() binds. It may be exchanged for the name of another texture, which changes no ownership.
    unsigned textureID = 0;
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Bgra;
};

/// A 2-D texture without padding, the top row first, filtered linearly and clamped at its edges.
/// Copies share the OpenGL object, and the last of them releases it.
class ofTexture {
public:
    /// The longest side that a texture can have.
    static int getMaxSize();

    /// The content is undefined until something is loaded or drawn into it.
    void allocate(int width, int height, PixelFormat format);
    /// Allocates first when the size or the format differs.
    void loadData(const PixelView& pixels);
    void clear() { *this = {}; }

    /// Differs after every change of the pixels, and no two OpenGL objects ever have the same. 0 while unallocated.
    std::uint64_t getRevision() const { return storage ? storage->revision : 0; }
    /// For whoever draws into the texture.
    void markChanged();

    bool isAllocated() const { return storage != nullptr; }
    float getWidth() const { return static_cast<float>(data.width); }
    float getHeight() const { return static_cast<float>(data.height); }
    ofTextureData& getTextureData() { return data; }
    const ofTextureData& getTextureData() const { return data; }

    /// On texture unit 0, tinted with the colour that is current now.
    void bind() const;
    void unbind() const;
    /// At its own size, in the current colour.
    void draw(float x, float y) const;

private:
    struct Storage {
        Storage();
        GlName name;
        std::uint64_t revision = 0;
    };

    ofTextureData data;
    std::shared_ptr<Storage> storage;
};

/// Whether texture coordinates run from 0 to 1 or, as at the start, count pixels. Not to be changed while a texture is
/// bound.
bool ofGetUsingNormalizedTexCoords();
void ofEnableNormalizedTexCoords();
void ofDisableNormalizedTexCoords();

class ScopedNormalizedTexCoords {
public:
    ScopedNormalizedTexCoords() { ofEnableNormalizedTexCoords(); }
    ScopedNormalizedTexCoords(const ScopedNormalizedTexCoords&) = delete;
    ScopedNormalizedTexCoords& operator=(const ScopedNormalizedTexCoords&) = delete;
    ~ScopedNormalizedTexCoords() {
        if (!wereEnabled) ofDisableNormalizedTexCoords();
    }

private:
    bool wereEnabled = ofGetUsingNormalizedTexCoords();
};
