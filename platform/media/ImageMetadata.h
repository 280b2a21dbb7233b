#pragma once

#include <string_view>

inline constexpr int EXIF_UPRIGHT = 1;

/// What makes a picture upright: a turn anticlockwise, then perhaps an exchange of left and right.
struct OrientationCorrection {
    int degrees = 0;
    bool mirrored = false;
};

/// No correction for a value outside 1 to 8.
OrientationCorrection correctionFor(int exifOrientation);

/// The orientation in a PNG file's "eXIf" chunk; upright when there is none or it is damaged.
int exifOrientationOfPng(std::string_view file);
