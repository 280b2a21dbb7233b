/*
 * Plays clips made on the spot by ffmpeg and checks what reaches the texture, the log and the
 * sound output. play() loads a file and loops it; comesToShow() then keeps updating the player
 * until the drawn texture has the wanted colour. Where a clip turns from red to blue, seeing red
 * again after blue proves a new pass. The last test drives the decoder directly, without a window
 * or player.
 */
#include <fcntl.h>

#include <thread>

#include "core/Files.h"
#include "media/VideoPlayer.h"
#include "support/Fixtures.h"
#include "support/Picture.h"

namespace {

// Lossy codecs and the conversion from YUV shift colours, so an exact match could fail.
constexpr int CODEC_TOLERANCE = 40;

class Videos : public WindowTest {
protected:
    void play(const std::string& file) {
        player.load(file);
        player.setLoopState(OF_LOOP_NORMAL);
        player.play();
    }

    bool comesToShow(ofColor color, int x = 40, int y = 30) {
        return eventually([&] {
            player.update();
            const ofTexture& texture = player.getTexture();
            return texture.isAllocated() &&
                   isNear(render([&] { texture.draw(0, 0); }).at(x, y), color, CODEC_TOLERANCE);
        });
    }

    ofVideoPlayer player;
};

class EachContainer : public Videos, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Videos, EachContainer, testing::Values("mp4", "h264", "mov", "avi", "ogv", "mpeg"));

TEST_P(EachContainer, ReachesTheTextureAndLoopsWithoutRacing) {
    const std::string file = std::string("a clip #1.") + GetParam();
    writeClip(file);
    const auto start = std::chrono::steady_clock::now();
    const std::string log = logOf([&] {
        play(file);
        // The clip lasts 1 s, so the third blue starts 2.5 s in when played in real time; the 2 s
        // bound below relies on that.
        for (int pass = 0; pass < 3; ++pass) ASSERT_TRUE(comesToShow(RED) && comesToShow(BLUE)) << "pass " << pass;
    });
    EXPECT_THAT(log, Not(HasSubstr("ofVideoPlayer")));
    EXPECT_GT(std::chrono::steady_clock::now() - start, 2s); // a slow machine only makes it longer
}

TEST_F(Videos, OfVeryFewPicturesShowAndClose) {
    for (const std::string file : {"5.mp4", "1.mp4", "1.avi", "2.mpeg"}) {
        // The first character of the name is the number of pictures, so 5.mp4 gets five.
        shell("ffmpeg -v error -f lavfi -i color=red:90x60 -pix_fmt yuv420p -frames:v " + file.substr(0, 1) + " " +
              file);
        play(file);
        EXPECT_TRUE(comesToShow(RED)) << file;
    }
}

TEST_F(Videos, WithoutSoundShowTheirLastPictureToo) {
    shell(
        "ffmpeg -v error -f lavfi -i 'color=red:90x60:2:1[a];color=blue:90x60:2:0.5[b];[a][b]concat' -pix_fmt yuv420p "
        "slides.mp4");
    const auto start = std::chrono::steady_clock::now();
    play("slides.mp4");
    for (int pass = 0; pass < 3; ++pass) ASSERT_TRUE(comesToShow(RED) && comesToShow(BLUE)) << "pass " << pass;
    // At two pictures a second, red lasts 1 s and blue 0.5 s, so the third blue starts after 2 *
    // 1.5 + 1 = 4 s. If the last picture got no time of its own, that would be about 3 s and fail
    // here.
    EXPECT_GT(std::chrono::steady_clock::now() - start, 3.5s);
}

TEST_F(Videos, AreTurnedAsTheirRotationTagSaysInEveryPass) {
    // The top left quarter is red and then blue, on black. This tag counts anticlockwise.
    const struct {
        // x and y are the middle of the coloured quarter after turning. The stored picture is 96 x
        // 64 with that middle at (24, 16); 90 degrees anticlockwise makes it 64 wide and moves the
        // point to (16, 96 - 24) = (16, 72).
        std::string degrees, pixelFormat;
        int width, x, y;
    } cases[] = {
        {"0", "yuv420p", 96, 24, 16},   {"90", "yuv420p", 64, 16, 72},      {"180", "yuv420p", 96, 72, 48},
        {"270", "yuv420p", 64, 48, 24}, {"270", "yuv420p10le", 64, 48, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees + " " + c.pixelFormat);
        shell(
            "ffmpeg -v error -y -f lavfi -i 'color=red:48x32:25:0.3[a];color=blue:48x32:25:0.3[b];"
            "[a][b]concat,pad=96:64' -pix_fmt " +
            c.pixelFormat + " plain.mp4");
        shell("ffmpeg -v error -y -i plain.mp4 -c copy -metadata:s:v rotate=" + c.degrees + " phone.mp4");
        play("phone.mp4");
        for (const ofColor color : {RED, BLUE, RED, BLUE}) ASSERT_TRUE(comesToShow(color, c.x, c.y));
        EXPECT_EQ(player.getTexture().getWidth(), c.width);
    }
}

TEST_F(Videos, WithADamagedEndStillLoop) {
    writeClip("whole.avi");
    shell("head -c -2500 whole.avi > cut.avi");
    play("cut.avi");
    EXPECT_TRUE(comesToShow(BLUE) && comesToShow(RED) && comesToShow(BLUE));
}

TEST_F(Videos, ThatCannotBePlayedAreNamedAndShowNothing) {
    shell("seq 10000 > junk.mp4 && touch empty.mp4 && mkfifo pipe.mp4");
    for (const std::string file : {"junk.mp4", "empty.mp4", "pipe.mp4", "missing.mp4"}) {
        logOf([&] {
            play(file);
            // logOf() has redirected standard error to a file, so reading it here shows the log so
            // far. Polling allows for a failure reported after load() has returned.
            EXPECT_TRUE(eventually([] { return countOf("could not play", contentOf("/proc/self/fd/2")) == 1; }))
                << file;
        });
        player.update();
        EXPECT_FALSE(player.isInitialized() || player.getTexture().isAllocated());
    }
}

TEST_F(Videos, SoundGoesToTheDefaultOutputAtTheSetVolume) {
    // ALSA's default device becomes a pipe, which is read at about the speed of a sound card.
    writeClip("clip.mp4");
    shell("mkfifo sound");
    writeFile("alsa.conf",
              "pcm.default { type file; slave.pcm { type null }; file \"" + ofToDataPath("sound") + "\" }");
    setenv("ALSA_CONFIG_PATH", ofToDataPath("alsa.conf").c_str(), 1);
    // Opened for writing too, so that opening does not wait for a partner and closing the player
    // gives no end of file. Without blocking, the loop below can notice a stop request.
    const FileDescriptor pipe(open(ofToDataPath("sound").c_str(), O_RDWR | O_NONBLOCK));
    std::atomic<long> soundBytes = 0, silenceSinceSound = 0;
    // Declared after the pipe and the counters, so it is stopped and joined before they go. It
    // reads at most 2048 bytes per 10 ms, about 200,000 a second.
    const std::jthread card([&](const std::stop_token& stop) {
        for (std::array<char, 2048> chunk{}; !stop.stop_requested(); std::this_thread::sleep_for(10ms)) {
            const long count = read(pipe.get(), chunk.data(), chunk.size());
            if (count <= 0) continue;
            const bool silent = std::all_of(chunk.begin(), chunk.begin() + count, [](char byte) { return byte == 0; });
            silenceSinceSound = silent ? silenceSinceSound + count : 0;
            if (!silent) soundBytes += count;
        }
    });

    constexpr long MORE_THAN_ONE_PASS = 250'000;
    play("clip.mp4");
    EXPECT_TRUE(eventually([&] { return soundBytes > MORE_THAN_ONE_PASS; }));
    player.setVolume(0);
    EXPECT_TRUE(eventually([&] { return silenceSinceSound > MORE_THAN_ONE_PASS; }));
    // The player belongs to the fixture and would outlive the reader of the pipe, so it is closed
    // here.
    player.close();
    unsetenv("ALSA_CONFIG_PATH");
}

using VideoThreads = FileTest;

TEST_F(VideoThreads, EachPictureIsHandedOverOnceAndPausingStopsThem) {
    // Silent, since the search for a sound device wakes many libraries that ThreadSanitizer cannot follow.
    shell("ffmpeg -v error -f lavfi -i color=red:90x60:25:1 -pix_fmt yuv420p clip.mp4");
    VideoDecoder decoder(ofToDataPath("clip.mp4"), 64);
    int pictures = 0;
    const auto take = [&] {
        decoder.takeNewFrame([&](const PixelView& pixels) {
            EXPECT_LE(pixels.width, 64);
            ++pictures;
        });
        return pictures;
    };
    decoder.setControls({.playing = true, .looping = true});
    // One pass has 25 pictures, so more than 40 needs a second pass.
    ASSERT_TRUE(eventually([&] { return take() > 40; }));

    decoder.setControls({.playing = false, .looping = true});
    // Retried, as a picture may still arrive just after pausing. Playing on would add about 10 in
    // 400 ms.
    EXPECT_TRUE(eventually([&] {
        const int before = take();
        std::this_thread::sleep_for(400ms);
        return take() == before;
    }));
    decoder.setControls({.playing = true, .looping = true});
    EXPECT_TRUE(eventually([&, before = pictures] { return take() > before + 5; }));
}

} // namespace
