#include "media/ExifOrientation.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace {

/// Throws std::out_of_range beyond the end of the bytes.
std::size_t numberAt(std::string_view bytes, std::size_t offset, std::size_t size, bool bigEndian) {
    std::size_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes.at(offset + (bigEndian ? i : size - 1 - i)));
    }
    return value;
}

/// EXIF data are laid out as a TIFF file: the byte order, then the offset of a counted list of entries.
int orientationIn(std::string_view exif) {
    constexpr std::size_t ORIENTATION_TAG = 0x0112;
    constexpr std::size_t ENTRY_SIZE = 12;
    constexpr std::size_t VALUE_OFFSET = 8;

    const bool bigEndian = exif.starts_with("MM");
    const std::size_t list = numberAt(exif, 4, 4, bigEndian);
    for (std::size_t i = 0; i < numberAt(exif, list, 2, bigEndian); ++i) {
        const std::size_t entry = list + 2 + i * ENTRY_SIZE;
        if (numberAt(exif, entry, 2, bigEndian) != ORIENTATION_TAG) continue;
        return static_cast<int>(numberAt(exif, entry + VALUE_OFFSET, 2, bigEndian));
    }
    return EXIF_UPRIGHT;
}

} // namespace

OrientationCorrection correctionFor(int exifOrientation) {
    constexpr auto CORRECTIONS = std::to_array<OrientationCorrection>(
        {{0, false}, {0, true}, {180, false}, {180, true}, {270, true}, {270, false}, {90, true}, {90, false}});
    const int index = exifOrientation - EXIF_UPRIGHT;
    return index >= 0 && index < std::ssize(CORRECTIONS) ? CORRECTIONS[index] : OrientationCorrection{};
}

int exifOrientationOfPng(std::string_view file) {
    // After the signature come chunks: length, type, data, checksum.
    constexpr std::size_t SIGNATURE_SIZE = 8;
    constexpr std::size_t FIELD_SIZE = 4;
    try {
        for (file = file.substr(SIGNATURE_SIZE); !file.empty();) {
            const std::size_t length = numberAt(file, 0, FIELD_SIZE, true);
            if (file.substr(FIELD_SIZE, FIELD_SIZE) == "eXIf")
                return orientationIn(file.substr(2 * FIELD_SIZE, length));
            file = file.substr(3 * FIELD_SIZE).substr(length);
        }
    } catch (const std::out_of_range&) {
    }
    return EXIF_UPRIGHT;
}
