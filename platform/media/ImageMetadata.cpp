/*
 * Finds the size and EXIF orientation of a picture in the raw bytes of its file, without decoding
 * pixels. PNG files are searched chunk by chunk and JPEG files are split into segments; both ways
 * lead to the same readers for numbers and orientation. Chunks and segments are views into the
 * caller's bytes, so they must not outlive them.
 */
#include "media/ImageMetadata.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace {

/// Throws std::out_of_range beyond the end of the bytes.
std::size_t numberAt(std::string_view bytes, std::size_t offset, std::size_t size, bool bigEndian) {
    std::size_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // Little-endian numbers are read from their last byte back, so 12 01 gives 0x0112, as 01
        // 12 does in big-endian order. The cast keeps bytes from 0x80 up from turning negative.
        value = value << 8 | static_cast<unsigned char>(bytes.at(offset + (bigEndian ? i : size - 1 - i)));
    }
    return value;
}

/// EXIF data are laid out as a TIFF file: the byte order, then the offset of a counted list of entries.
int orientationIn(std::string_view exif) {
    constexpr std::size_t ORIENTATION_TAG = 0x0112;
    constexpr std::size_t ENTRY_SIZE = 12;
    constexpr std::size_t VALUE_OFFSET = 8;

    try {
        const bool bigEndian = exif.starts_with("MM");
        const std::size_t list = numberAt(exif, 4, 4, bigEndian);
        // The entries follow a 2-byte count, so a list at 8 has them at 10, 22 and so on. A count
        // that runs past the data ends in the exception caught below.
        for (std::size_t i = 0; i < numberAt(exif, list, 2, bigEndian); ++i) {
            const std::size_t entry = list + 2 + i * ENTRY_SIZE;
            if (numberAt(exif, entry, 2, bigEndian) != ORIENTATION_TAG) continue;
            return static_cast<int>(numberAt(exif, entry + VALUE_OFFSET, 2, bigEndian));
        }
    } catch (const std::out_of_range&) {
    }
    return EXIF_UPRIGHT;
}

enum JpegSegmentKind {
    SOF0 = 0xc0,
    DHT = 0xc4,
    DAC = 0xcc,
    RST0 = 0xd0,
    SOI = 0xd8,
    EOI = 0xd9,
    APP1 = 0xe1,
    APP13 = 0xed,
    APP15 = 0xef,
    FILL = 0xff
};

struct JpegSegment {
    std::size_t kind;
    std::size_t kindOffset;
    std::string_view data;
};

/// A segment is 0xff, its kind and, for most kinds, a length that counts itself. Those without one are passed over.
std::vector<JpegSegment> segmentsOfJpeg(std::string_view file) {
    constexpr std::size_t HEAD_SIZE = 4;

    std::vector<JpegSegment> segments;
    for (auto at = file.find('\xff'); at != std::string::npos && at + HEAD_SIZE <= file.size();
         at = file.find('\xff', at + 1)) {
        const std::size_t kind = numberAt(file, at + 1, 1, true);
        if (kind == EOI) break;
        // No length follows these: an 0xff with a zero after it in the compressed data, a fill
        // byte, a restart marker or the start of the image. The search resumes at the next byte.
        if (kind < SOF0 || kind == FILL || (kind >= RST0 && kind <= SOI)) continue;

        const std::size_t length = numberAt(file, at + 2, 2, true);
        segments.push_back({kind, at + 1, file.substr(at + HEAD_SIZE, length)});
        // Leaves the position on the segment's last byte, and the search resumes after it: a
        // segment at 2 with length 16 ends at 19, so the next is sought from 20.
        at += length + 1;
    }
    return segments;
}

} // namespace

OrientationCorrection correctionFor(int exifOrientation) {
    constexpr auto CORRECTIONS = std::to_array<OrientationCorrection>(
        {{0, false}, {0, true}, {180, false}, {180, true}, {270, true}, {270, false}, {90, true}, {90, false}});
    // Orientation 6 picks entry 5, a turn of 270 degrees anticlockwise, which is a quarter turn
    // clockwise.
    const int index = exifOrientation - EXIF_UPRIGHT;
    return index >= 0 && index < std::ssize(CORRECTIONS) ? CORRECTIONS[index] : OrientationCorrection{};
}

std::string_view findPngChunk(std::string_view file, std::string_view type) {
    // After the signature come chunks: length, type, data, checksum.
    constexpr std::size_t SIGNATURE_SIZE = 8;
    constexpr std::size_t FIELD_SIZE = 4;
    for (std::size_t at = SIGNATURE_SIZE; at + 2 * FIELD_SIZE <= file.size();) {
        // The cap keeps a huge claimed length from wrapping the position round where std::size_t
        // has 32 bits.
        const std::size_t length = std::min(numberAt(file, at, FIELD_SIZE, true), file.size());
        if (file.substr(at + FIELD_SIZE, FIELD_SIZE) == type) return file.substr(at + 2 * FIELD_SIZE, length);
        // The 12 extra bytes are length, type and checksum: a chunk at 8 with 13 bytes of data is
        // followed by one at 33.
        at += length + 3 * FIELD_SIZE;
    }
    return {};
}

ImageSize sizeOfPng(std::string_view file) {
    constexpr std::size_t SIDE_SIZE = 4;
    const std::string_view header = findPngChunk(file, "IHDR");
    if (header.size() < 2 * SIDE_SIZE) return {};
    return {numberAt(header, 0, SIDE_SIZE, true), numberAt(header, SIDE_SIZE, SIDE_SIZE, true)};
}

ImageSize sizeOfJpeg(std::string_view file) {
    // A frame begins with a byte for the precision, two for the height and two for the width.
    constexpr std::size_t HEAD_SIZE = 5;
    for (const auto& [kind, kindOffset, data] : segmentsOfJpeg(file)) {
        const bool startsFrame = kind < RST0 && kind != DHT && kind != DAC;
        // The height comes first: 08 02 58 03 20 means 800 wide and 600 high.
        if (startsFrame && data.size() >= HEAD_SIZE) return {numberAt(data, 3, 2, true), numberAt(data, 1, 2, true)};
    }
    return {};
}

int exifOrientationOfPng(std::string_view file) {
    return orientationIn(findPngChunk(file, "eXIf"));
}

int takeExifOrientationOfJpeg(std::string& file) {
    constexpr std::string_view EXIF_MARK("Exif\0\0", 6);

    int orientation = EXIF_UPRIGHT;
    for (const auto& [kind, kindOffset, data] : segmentsOfJpeg(file)) {
        if (kind == APP1 && data.starts_with(EXIF_MARK)) orientation = orientationIn(data.substr(EXIF_MARK.size()));
        // Only one byte changes, so the offsets and views of the remaining segments stay valid.
        // APP0 and APP14 lie outside the range and keep their kind, since JPEG decoders take
        // colour information from them.
        if (kind >= APP1 && kind <= APP13) file[kindOffset] = static_cast<char>(APP15);
    }
    return orientation;
}
