#pragma once

#include "graphics/Color.h"

/// Draws with the bound texture times the tint, until stopTextureShader(). The fixed pipeline gives the same picture,
/// but Mesa's software renderer has a much faster path for a shader of exactly this shape.
void useTextureShader(const ofColor& tint);
void stopTextureShader();
