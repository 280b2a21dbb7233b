#include "media/Image.h"

#include <FreeImage.h>

#include <algorithm>
#include <stdexcept>

#include "core/Files.h"
#include "core/Log.h"
#include "core/Owned.h"
#include "media/ExifOrientation.h"

namespace {

using Bitmap = Owned<FIBITMAP, FreeImage_Unload>;

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JPEG_SIGNATURE = "\xff\xd8\xff";
constexpr unsigned BGRA_BITS = 32;

Bitmap owned(FIBITMAP* bitmap) {
    if (!bitmap) throw std::runtime_error("The file is damaged or too large");
    return Bitmap(bitmap);
}

// The library's own detection would hand the file to any of its many decoders, some of which crash on damaged input.
Bitmap decode(std::string& bytes) {
    const Owned<FIMEMORY, FreeImage_CloseMemory> memory(
        FreeImage_OpenMemory(reinterpret_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size())));
    if (bytes.starts_with(PNG_SIGNATURE))
        return owned(FreeImage_LoadFromMemory(FIF_PNG, memory.get(), PNG_IGNOREGAMMA));
    if (bytes.starts_with(JPEG_SIGNATURE))
        return owned(FreeImage_LoadFromMemory(FIF_JPEG, memory.get(), JPEG_ACCURATE));
    throw std::runtime_error("Neither a PNG nor a JPEG file");
}

Bitmap toBgra(Bitmap bitmap) {
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap.get());
    if (type == FIT_BITMAP && FreeImage_GetBPP(bitmap.get()) == BGRA_BITS) return bitmap;
    if (type == FIT_UINT16) bitmap = owned(FreeImage_ConvertTo8Bits(bitmap.get()));
    return owned(FreeImage_ConvertTo32Bits(bitmap.get()));
}

Bitmap scaledToFit(Bitmap bitmap, int maxSize) {
    const std::int64_t width = FreeImage_GetWidth(bitmap.get());
    const std::int64_t height = FreeImage_GetHeight(bitmap.get());
    const std::int64_t longest = std::max(width, height);
    if (longest <= maxSize) return bitmap;

    const auto scaled = [&](std::int64_t side) { return std::max(1, static_cast<int>(side * maxSize / longest)); };
    return owned(FreeImage_Rescale(bitmap.get(), scaled(width), scaled(height), FILTER_BILINEAR));
}

int exifOrientationOf(FIBITMAP* bitmap, std::string_view file) {
    if (file.starts_with(PNG_SIGNATURE)) return exifOrientationOfPng(file); // a chunk that the library skips

    FITAG* tag = nullptr;
    const bool found = FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) &&
                       FreeImage_GetTagType(tag) == FIDT_SHORT && FreeImage_GetTagCount(tag) > 0;
    return found ? *static_cast<const WORD*>(FreeImage_GetTagValue(tag)) : EXIF_UPRIGHT;
}

Bitmap upright(Bitmap bitmap, int exifOrientation) {
    const auto [degrees, mirrored] = correctionFor(exifOrientation);
    if (degrees != 0) bitmap = owned(FreeImage_Rotate(bitmap.get(), degrees));
    if (mirrored) FreeImage_FlipHorizontal(bitmap.get());
    return bitmap;
}

} // namespace

bool ofImage::load(const std::string& path) {
    clear();
    try {
        std::string file = readFile(ofToDataPath(path));
        Bitmap bitmap = decode(file);
        const int orientation = exifOrientationOf(bitmap.get(), file);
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
