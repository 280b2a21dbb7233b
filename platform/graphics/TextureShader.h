#pragma once

#include "graphics/Color.h"

/// Draws with the bound texture times the tint, until releaseTextureShader(). The fixed pipeline gives the same
/// picture, but Mesa's software renderer has a much faster path for a shader of exactly this shape.
void useTextureShader(const ofColor& tint);
/// Leaves the shader in use, since most likely another texture comes next and every change of shader is dear.
void releaseTextureShader();
/// Must precede every draw call, or what has no texture would be drawn with the last one.
void stopTextureShaderIfReleased();
