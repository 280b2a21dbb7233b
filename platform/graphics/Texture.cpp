/*
 * Creates textures, fills them with pixels and draws them. Copies of an ofTexture share one
 * Storage, which holds the OpenGL name and the revision, while each copy has its own
 * ofTextureData. Drawing runs from bind() through a mesh to unbind(), and the
 * normalised-coordinates flag must be the same at both ends, since it decides whether the texture
 * matrix is scaled and reset.
 */
#include "graphics/Texture.h"

#include <GL/glew.h>

#include "graphics/Mesh.h"
#include "graphics/Style.h"
#include "graphics/TextureShader.h"

namespace {

bool normalizedTexCoords = false;
// Shared by all textures and raised before use, so the first revision is 1 and 0 remains for
// unallocated ones.
std::uint64_t lastRevision = 0;

GLenum glFormatOf(PixelFormat format) {
    return format == PixelFormat::Grey ? GL_LUMINANCE : GL_BGRA;
}

void setTexCoordScale(float x, float y) {
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glScalef(x, y, 1);
    glMatrixMode(GL_MODELVIEW);
}

} // namespace

ofTexture::Storage::Storage() : name(glGenTextures, glDeleteTextures) {}

int ofTexture::getMaxSize() {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

void ofTexture::allocate(int width, int height, PixelFormat format) {
    // A fresh Storage leaves other copies with the old texture, which lives on until the last of
    // them goes.
    storage = std::make_shared<Storage>();
    data = {storage->name.get(), width, height, format};

    glBindTexture(GL_TEXTURE_2D, storage->name.get());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // From here on this local hides the member of the same name.
    const GLint storage = format == PixelFormat::Grey ? GL_LUMINANCE : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, storage, width, height, 0, glFormatOf(format), GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    markChanged();
}

void ofTexture::loadData(const PixelView& pixels) {
    const bool fits = data.width == pixels.width && data.height == pixels.height && data.format == pixels.format;
    if (!fits) allocate(pixels.width, pixels.height, pixels.format);

    // Binds the texture's own name and not data.textureID, which may have been exchanged for
    // another.
    glBindTexture(GL_TEXTURE_2D, storage->name.get());
    // Rows are packed by the byte. With OpenGL's default of 4, a grey row 3 pixels wide would be
    // taken to fill 4 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pixels.rowLength);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, data.width, data.height, glFormatOf(data.format), GL_UNSIGNED_BYTE,
                    pixels.data);
    glBindTexture(GL_TEXTURE_2D, 0);
    markChanged();
}

void ofTexture::markChanged() {
    if (storage) storage->revision = ++lastRevision;
}

void ofTexture::bind() const {
    useTextureShader(ofGetStyle().color);
    glBindTexture(GL_TEXTURE_2D, data.textureID);
    // Scales pixel counts to the range 0 to 1: in a texture 200 wide, 50 becomes 0.25.
    if (!normalizedTexCoords) setTexCoordScale(1 / getWidth(), 1 / getHeight());
}

void ofTexture::unbind() const {
    if (!normalizedTexCoords) setTexCoordScale(1, 1);
    releaseTextureShader();
}

void ofTexture::draw(float x, float y) const {
    // Must precede bind(), because the rectangle's coordinates already run from 0 to 1 and must
    // not be scaled again.
    const ScopedNormalizedTexCoords normalized;
    bind();
    ofMesh::rectangle({x, y, 0}, getWidth(), getHeight()).draw();
    unbind();
}

bool ofGetUsingNormalizedTexCoords() {
    return normalizedTexCoords;
}

void ofEnableNormalizedTexCoords() {
    normalizedTexCoords = true;
}

void ofDisableNormalizedTexCoords() {
    normalizedTexCoords = false;
}
