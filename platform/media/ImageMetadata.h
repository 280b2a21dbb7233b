#pragma once

#include <cstdint>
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

struct ImageSize {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
};

/// What the header claims; zero when there is none or it is cut short.
ImageSize sizeOfPng(std::string_view file);
ImageSize sizeOfJpeg(std::string_view file);

/// Upright when there is none or it is damaged.
int exifOrientationOfPng(std::string_view file);

/// Returns a JPEG file's orientation, and renames its metadata segments to a kind that nothing reads. FreeImage trusts
/// the offsets in them, and crashes on a bad one.
int takeExifOrientationOfJpeg(std::string& file);
