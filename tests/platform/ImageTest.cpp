/*
 * Generates pictures with external tools, loads them, draws them and compares the pixels near the
 * four corners with the expected colours. Variants of PNG and JPEG, orientations and damaged
 * metadata must give the right picture, while oversized claims and unreadable files must be
 * refused with a message that names the file. One image object is reused for the loads within a
 * test.
 */
#include "media/Image.h"

#include "support/Fixtures.h"
#include "support/Picture.h"

namespace {

class Images : public WindowTest {
protected:
    /// Four flat quarters, 61 x 41 pixels in all.
    static void makeQuarters(const std::string& options, const std::string& file) {
        // The fourth quarter is left transparent, so its colour shows how alpha was treated. The
        // odd size makes rows whose length is no multiple of 4 bytes in RGB, which would skew the
        // picture if row padding were misjudged.
        shell(
            "convert -size 61x41 xc:none -fill 'rgb(200,40,40)' -draw 'rectangle 0,0 30,20' -fill 'rgb(40,200,40)'"
            " -draw 'rectangle 31,0 60,20' -fill 'rgb(40,40,200)' -draw 'rectangle 0,21 30,40' " +
            options + " " + file);
    }

    /// Top left, top right, bottom left, bottom right, drawn on black.
    std::vector<ofColor> cornersOf(const std::string& file) {
        EXPECT_TRUE(image.load(file));
        const Picture picture = render([&] { image.getTexture().draw(0, 0); });
        // Three pixels in from the edge, as on the other side: 61 - 4 = 57. The size comes from
        // the loaded texture, so this also fits pictures that were turned or are smaller.
        const int right = image.getTexture().getTextureData().width - 4;
        const int bottom = image.getTexture().getTextureData().height - 4;
        return {picture.at(3, 3), picture.at(right, 3), picture.at(3, bottom), picture.at(right, bottom)};
    }

    ofImage image;
};

const std::string ON_WHITE = "-background white -flatten -alpha off ";
const std::string IN_GREY = "-fx r -colorspace gray "; // the red channel

TEST_F(Images, EveryVariantShowsItsStoredValues) {
    const ofColor red{200, 40, 40}, green{40, 200, 40}, blue{40, 40, 200}, light{200, 200, 200}, dark{40, 40, 40};
    // Transparent pixels appear black because they are drawn on black. The variants with alpha
    // hide white beneath them, so a loader that dropped the alpha would show white.
    const std::vector opaque{red, green, blue, WHITE}, transparent{red, green, blue, BLACK};
    // The grey pictures keep the red channel alone, which is 200 in the red quarter and 40 in the
    // green and blue ones.
    const std::vector grey{light, dark, dark, WHITE}, transparentGrey{light, dark, dark, BLACK};
    const struct {
        std::string options;
        std::string format;
        std::vector<ofColor> corners;
    } cases[] = {
        {ON_WHITE, "png24", opaque},
        {ON_WHITE + "-interlace PNG", "png24", opaque},
        {ON_WHITE + "-set gamma 1.0", "png24", opaque},
        {ON_WHITE, "png48", opaque},
        {ON_WHITE, "png8", opaque},
        {ON_WHITE + "-define png:bit-depth=2 -define png:color-type=3", "png", opaque},
        {"-background white -alpha background", "png8", transparent},
        {"-background white -alpha background", "png24", transparent}, // one colour is marked as transparent
        {"-background white -alpha background", "png32", transparent},
        {"-background white -alpha background", "png64", transparent},
        {ON_WHITE + IN_GREY + "-define png:bit-depth=8 -define png:color-type=0", "png", grey},
        {ON_WHITE + IN_GREY + "-define png:bit-depth=16 -define png:color-type=0", "png", grey},
        {IN_GREY + "-define png:bit-depth=8 -define png:color-type=4", "png", transparentGrey},
        {IN_GREY + "-define png:bit-depth=16 -define png:color-type=4", "png", transparentGrey},
        {ON_WHITE + IN_GREY + "-threshold 50% -type bilevel", "png", {WHITE, BLACK, BLACK, WHITE}},
        {ON_WHITE, "jpeg", opaque},
        {ON_WHITE + "-interlace JPEG -sampling-factor 4:2:0", "jpeg", opaque},
        {ON_WHITE + "-colorspace CMYK", "jpeg", opaque},
        {ON_WHITE + IN_GREY, "jpeg", grey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format + " " + c.options);
        makeQuarters(c.options, c.format + ":picture.png"); // the content decides, not the name
        const auto corners = cornersOf("picture.png");
        for (int i = 0; i < 4; ++i) EXPECT_THAT(corners[i], looksLike(c.corners[i], 5));
    }
}

TEST_F(Images, InBlackAndWhiteMayHaveATransparentColour) {
    // The picture is filled with the value 1, white, and the same value is marked as transparent.
    // Without that mark it would show white everywhere.
    shell("python3 -c \"from PIL import Image; Image.new('1', (9, 9), 1).save('mask.png', transparency=1)\"");
    EXPECT_THAT(cornersOf("mask.png"), testing::Each(looksLike(BLACK)));
}

TEST_F(Images, AreTurnedAsTheirExifOrientationSays) {
    makeQuarters(ON_WHITE, "png24:plain.png");
    // Pillow turns the reference pictures itself and strips their orientation, so the loader shows
    // them as they are stored. Four different corner colours tell all eight orientations apart,
    // including the mirrored ones. JPEG and PNG carry the same tag.
    shell(R"py(python3 -c "
from PIL import Image, ImageOps
for n in range(1, 9):
    exif = Image.Exif()
    exif[0x0112] = n
    for kind in ('jpg', 'png'):
        Image.open('plain.png').convert('RGB').save(f'{n}.{kind}', exif=exif, quality=100)
    ImageOps.exif_transpose(Image.open(f'{n}.png')).save(f'{n}-upright.png', exif=b'')
")py");
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const auto expected = cornersOf(std::to_string(orientation) + "-upright.png");
        for (const char* kind : {".jpg", ".png"}) {
            const auto corners = cornersOf(std::to_string(orientation) + kind);
            for (int i = 0; i < 4; ++i) EXPECT_THAT(corners[i], looksLike(expected[i], 5)) << orientation << kind;
        }
    }
}

TEST_F(Images, DamagedMetadataAreIgnored) {
    using namespace std::string_literals;
    // The `s` suffix keeps the zero bytes, at which a plain C string would end.
    const auto exif =
        "Exif\0\0II*\0\x08\0\0\0"s // the first list of entries follows
        "\0\0\x0e\0\0\0"s          // it is empty; the thumbnail's follows
        "\x02\0"s
        "\x01\x02\x04\0\x01\0\0\0\xf0\xff\xff\xff"s // which lies far beyond the file
        "\x02\x02\x04\0\x01\0\0\0\x20\0\0\0\0\0\0\0"s;
    makeQuarters(ON_WHITE, "plain.jpg");
    // The segment goes in right after the two bytes that open a JPEG. Its length field counts its
    // own 2 bytes too, and one byte holds the sum because the data is short. The picture data is
    // untouched, so the corners must match exactly, without tolerance.
    writeFile("bad.jpg", contentOf("plain.jpg").insert(2, "\xff\xe1\0"s + static_cast<char>(exif.size() + 2) + exif));
    EXPECT_EQ(cornersOf("bad.jpg"), cornersOf("plain.jpg"));
}

TEST_F(Images, BeyondTheLargestTextureAreScaledDown) {
    const int largest = ofTexture::getMaxSize();
    shell("python3 -c \"from PIL import Image; Image.new('RGB', (" + std::to_string(2 * largest) +
          ", 20), 'red').save('wide.png')\"");
    ASSERT_TRUE(image.load("wide.png"));
    // Twice the largest width is halved to fit, and the height follows in proportion, from 20 to
    // 10.
    EXPECT_EQ(image.getTexture().getWidth(), largest);
    EXPECT_EQ(image.getTexture().getHeight(), 10);
    EXPECT_THAT(render([&] { image.getTexture().draw(0, 0); }).at(500, 5), looksLike(RED));
}

TEST_F(Images, ThatClaimTooManyPixelsAreRefusedWithTheirSize) {
    using namespace std::string_literals;
    // JPEG stores the height before the width, PNG the width first. The PNG's claim of 131072 x
    // 65536 is 2 to the power of 33, which a 32-bit product would turn into 0, so a check that
    // multiplies carelessly would let it pass.
    const struct {
        std::string options, file;
        /// The bytes that stand before the size.
        std::string mark;
        std::string claim, size;
    } cases[] = {
        {"", "plain.jpg", "\xff\xc0\0\x11\x08"s, "\x20\x01\x40\0"s, "16384 x 8193"},
        {"-interlace JPEG", "progressive.jpg", "\xff\xc2\0\x11\x08"s, "\x20\x01\x40\0"s, "16384 x 8193"},
        {"", "huge.png", "IHDR", "\0\x02\0\0\0\x01\0\0"s, "131072 x 65536"},
    };
    for (const auto& c : cases) {
        makeQuarters(ON_WHITE + c.options, c.file);
        std::string bytes = contentOf(c.file);
        // The claim overwrites as many bytes as it has, directly behind the mark, so the file
        // keeps its length and its real, small picture data.
        writeFile(c.file, bytes.replace(bytes.find(c.mark) + c.mark.size(), c.claim.size(), c.claim));
        EXPECT_THAT(logOf([&] { EXPECT_FALSE(image.load(c.file)); }),
                    AllOf(HasSubstr("[error] ofImage: could not load " + c.file), HasSubstr(c.size)));
    }
}

TEST_F(Images, AnythingElseIsRefusedByName) {
    makeQuarters("", "psd:layers.png");
    makeQuarters("", "whole.png");
    // The explicit length is needed because the bytes contain a zero. The file breaks off inside
    // the header.
    writeFile("cut.jpg", {"\xff\xd8\xff\xc0\0\x11\x08\x01", 8});
    // Opening a named pipe for reading normally blocks until a writer appears, so the loader must
    // turn it down without waiting for data.
    shell("head -c 100 whole.png > cut.png && touch empty.png && mkfifo pipe.png");
    for (const std::string file : {"layers.png", "cut.png", "cut.jpg", "empty.png", "pipe.png", "missing.png"}) {
        EXPECT_THAT(logOf([&] { EXPECT_FALSE(image.load(file)); }), HasSubstr("could not load " + file));
        EXPECT_FALSE(image.getTexture().isAllocated());
    }
}

} // namespace
