/*
 * Turns a PNG or JPEG file into an upright 32-bit texture. The first bytes choose the decoder, and
 * the size claimed in the header is checked before decoding. The bitmap then passes by value from
 * step to step: to 32 bits, down to the texture limit, upright, and top row first. Where the
 * library returns null instead of a bitmap, an exception ends the chain, and load logs it.
 */
#include "media/Image.h"

#include <FreeImage.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "core/Files.h"
#include "core/Log.h"
#include "core/Owned.h"
#include "media/ImageMetadata.h"

namespace {

using Bitmap = Owned<FIBITMAP, FreeImage_Unload>;

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JPEG_SIGNATURE = "\xff\xd8\xff";
constexpr unsigned BGRA_BITS = 32;
// 134,217,728 pixels, which take 512 MiB at 32 bits each; 16384 x 8192 just passes.
constexpr std::uint64_t MAX_PIXELS = 1 << 27;

Bitmap owned(FIBITMAP* bitmap) {
    if (!bitmap) throw std::runtime_error("The file is damaged or too large");
    return Bitmap(bitmap);
}

/// The decoder fills whatever size a damaged header claims, which can take a minute and all the memory.
void checkSize(ImageSize size) {
    if (size.width * size.height <= MAX_PIXELS) return;
    throw std::runtime_error("It claims " + std::to_string(size.width) + " x " + std::to_string(size.height) +
                             " pixels, and the limit is " + std::to_string(MAX_PIXELS) + " in all");
}

struct Decoded {
    Bitmap bitmap;
    int exifOrientation;
};

// The memory stream reads the caller's bytes in place, so they must stay put until the load
// returns.
Bitmap decodeAs(FREE_IMAGE_FORMAT format, int flags, std::string& file) {
    const Owned<FIMEMORY, FreeImage_CloseMemory> memory(
        FreeImage_OpenMemory(reinterpret_cast<BYTE*>(file.data()), static_cast<DWORD>(file.size())));
    return owned(FreeImage_LoadFromMemory(format, memory.get(), flags));
}

Bitmap decodePng(std::string& file) {
    checkSize(sizeOfPng(file));
    Bitmap bitmap = decodeAs(FIF_PNG, PNG_IGNOREGAMMA, file);

    // The library widens greys of 1, 2 or 4 bits to 8, but not the grey that is marked as transparent.
    constexpr std::size_t BIT_DEPTH_OFFSET = 8;
    const int depth = findPngChunk(file, "IHDR").at(BIT_DEPTH_OFFSET);
    const std::string_view transparent = findPngChunk(file, "tRNS");
    // Transparent grey is given at the file's own depth and needs the same widening: at 2 bits
    // white is 3, so grey 1 becomes 1 * 255 / 3 = 85. With a palette, tRNS holds an alpha for each
    // entry instead, hence the PLTE test.
    if (depth < CHAR_BIT && !transparent.empty() && findPngChunk(file, "PLTE").empty()) {
        const int white = (1 << depth) - 1;
        FreeImage_SetTransparentIndex(bitmap.get(), (transparent.back() & white) * UCHAR_MAX / white);
    }
    return bitmap;
}

// The library's own detection would hand the file to any of its many decoders, some of which crash on damaged input.
Decoded decode(std::string file) {
    if (file.starts_with(PNG_SIGNATURE)) return {decodePng(file), exifOrientationOfPng(file)};
    if (!file.starts_with(JPEG_SIGNATURE)) throw std::runtime_error("Neither a PNG nor a JPEG file");
    checkSize(sizeOfJpeg(file));
    // Must precede decodeAs, because it also rewrites segment kinds in the bytes that the decoder
    // reads.
    const int orientation = takeExifOrientationOfJpeg(file);
    return {decodeAs(FIF_JPEG, JPEG_ACCURATE, file), orientation};
}

Bitmap toBgra(Bitmap bitmap) {
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap.get());
    if (type == FIT_BITMAP && FreeImage_GetBPP(bitmap.get()) == BGRA_BITS) return bitmap;
    // ConvertTo32Bits returns null for 16-bit grey, so such a picture goes through 8 bits first.
    if (type == FIT_UINT16) bitmap = owned(FreeImage_ConvertTo8Bits(bitmap.get()));
    return owned(FreeImage_ConvertTo32Bits(bitmap.get()));
}

Bitmap scaledToFit(Bitmap bitmap, int maxSize) {
    const std::int64_t width = FreeImage_GetWidth(bitmap.get());
    const std::int64_t height = FreeImage_GetHeight(bitmap.get());
    const std::int64_t longest = std::max(width, height);
    if (longest <= maxSize) return bitmap;

    // The lower bound keeps thin pictures alive: at a limit of 4096, 10000 x 1 becomes 4096 x 1,
    // where plain division would give a height of 0. The product can exceed 32 bits, hence the
    // 64-bit sides.
    const auto scaled = [&](std::int64_t side) { return std::max(1, static_cast<int>(side * maxSize / longest)); };
    return owned(FreeImage_Rescale(bitmap.get(), scaled(width), scaled(height), FILTER_BILINEAR));
}

Bitmap upright(Bitmap bitmap, int exifOrientation) {
    // The table in correctionFor assumes the turn before the mirroring; the other way round,
    // orientations 5 and 7 would come out upside down.
    const auto [degrees, mirrored] = correctionFor(exifOrientation);
    if (degrees != 0) bitmap = owned(FreeImage_Rotate(bitmap.get(), degrees));
    if (mirrored) FreeImage_FlipHorizontal(bitmap.get());
    return bitmap;
}

} // namespace

bool ofImage::load(const std::string& path) {
    clear();
    try {
        auto [bitmap, orientation] = decode(readFile(ofToDataPath(path)));
        bitmap = upright(scaledToFit(toBgra(std::move(bitmap)), ofTexture::getMaxSize()), orientation);

        FreeImage_FlipVertical(bitmap.get()); // the library holds the bottom row first
        texture.loadData({.data = FreeImage_GetBits(bitmap.get()),
                          .width = static_cast<int>(FreeImage_GetWidth(bitmap.get())),
                          .height = static_cast<int>(FreeImage_GetHeight(bitmap.get()))});
        return true;
    } catch (const std::runtime_error& error) {
        ofLogError("ofImage") << "could not load " << path << ": " << error.what();
        return false;
    }
}
