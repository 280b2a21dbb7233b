#pragma once

#include <string>
#include <string_view>

inline constexpr int EXIF_UPRIGHT = 1;

/// What makes a picture upright: a turn anticlockwise, then perhaps an exchange of left and right.
struct OrientationCorrection {
    int degrees = 0;
    bool mirrored = false;
};

/// No correction for a value outside 1 to 8.
OrientationCorrection correctionFor(int exifOrientation);

/// The data of the first chunk of that type; empty when there is none.
std::string_view findPngChunk(std::string_view file, std::string_view type);

/// Upright when there is none or it is damaged.
int exifOrientationOfPng(std::string_view file);

/// Returns a JPEG file's orientation, and renames its metadata segments to a kind that nothing reads. FreeImage trusts
/// the offsets in them, and crashes on a bad one.
int takeExifOrientationOfJpeg(std::string& file);
