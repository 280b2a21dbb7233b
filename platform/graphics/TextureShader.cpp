/*
 * Multiplies the bound texture by a tint in a fragment shader that stays in use from one texture
 * to the next. Releasing it only sets a flag, which stopTextureShaderIfReleased() reads before a
 * draw call to return to the fixed pipeline.
 */
#include "graphics/TextureShader.h"

#include <GL/glew.h>

#include <stdexcept>

namespace {

constexpr const char* FRAGMENT_SOURCE = R"(
    uniform sampler2D picture;
    uniform vec4 tint;
    void main() { gl_FragColor = texture2D(picture, gl_TexCoord[0].xy) * tint; }
)";

bool released = true;

/// The context owns the program.
GLuint buildProgram() {
    const GLuint program = glCreateProgram();
    const GLuint shader = glCreateShader(GL_FRAGMENT_SHADER);
    glShaderSource(shader, 1, &FRAGMENT_SOURCE, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glLinkProgram(program);
    glDeleteShader(shader);

    // A shader that failed to compile shows up here too, since the program then cannot link.
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("The OpenGL driver rejects the texture shader");
    return program;
}

} // namespace

void useTextureShader(const ofColor& tint) {
    // Built at the first call, which therefore needs a current context.
    static const GLuint program = buildProgram();
    static const GLint tintLocation = glGetUniformLocation(program, "tint");
    glUseProgram(program);
    glUniform4fv(tintLocation, 1, tint.normalized().data());
    released = false;
}

void releaseTextureShader() {
    released = true;
}

void stopTextureShaderIfReleased() {
    if (released) glUseProgram(0);
}
