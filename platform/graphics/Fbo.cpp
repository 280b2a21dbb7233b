/*
 * Lets drawing go into a texture by attaching it to a framebuffer object. begin() saves the OpenGL
 * state that it may change and end() puts it back, so the two must come in pairs. Different
 * buffers may nest, but each has room for one saved state, so a buffer must not be begun again
 * before its end().
 */
#include "graphics/Fbo.h"

#include <GL/glew.h>

#include "core/Log.h"
#include "graphics/Screen.h"

void ofFbo::allocate(int width, int height) {
    texture.allocate(width, height, PixelFormat::Bgra);
    framebuffer.emplace(glGenFramebuffers, glDeleteFramebuffers);

    // Binds the new framebuffer for the steps below, and restores the outer one on return, also
    // after a failure.
    const ScopedFbo bound(*this, false);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.getTextureData().textureID, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        ofClear({0, 0, 0, 0});
    } else {
        ofLogError("ofFbo") << "could not allocate a buffer of " << width << " x " << height << " pixels";
        texture.clear();
    }
}

void ofFbo::begin(bool setUpMatrices) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &outer.framebuffer);
    glGetIntegerv(GL_VIEWPORT, outer.viewport.data());
    glGetFloatv(GL_PROJECTION_MATRIX, outer.projection.data());
    glGetFloatv(GL_MODELVIEW_MATRIX, outer.modelView.data());

    const ofTextureData& size = texture.getTextureData();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.value().get());
    if (setUpMatrices) {
        setUpScreen(size.width, size.height);
    } else {
        glViewport(0, 0, size.width, size.height);
    }
}

void ofFbo::end() {
    const auto [x, y, width, height] = outer.viewport;
    glBindFramebuffer(GL_FRAMEBUFFER, outer.framebuffer);
    glViewport(x, y, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(outer.projection.data());
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(outer.modelView.data());
    // Gives the texture a new revision, so users of getRevision() notice the drawing.
    texture.markChanged();
}
