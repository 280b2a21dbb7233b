/*
 * Measures project files and video: whether saving and loading scale with grid size, whether a
 * looping clip stalls at its end, and what full HD playback costs beside mpv. Test clips are made
 * with ffmpeg in the data folder. The playback benchmark writes a project with the clip, then runs
 * the player and a fresh host by turns, each with the same warm-up and the same measured span.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "Application/SettingsLoader.h"
#include "Measure.h"
#include "Surfaces/GridWarpSurface.h"
#include "Surfaces/SurfaceFactory.h"
#include "core/Files.h"
#include "media/VideoDecoder.h"
#include "ofApp.h"

using namespace ofx::lumarq;

namespace {

constexpr unsigned WARM_UP_SECONDS = 3;
constexpr unsigned MEASURED_SECONDS = 8;

/// A project of one square grid in a file of its own.
class GridProject {
public:
    explicit GridProject(int size) : file(std::to_string(size) + ".xml") {
        auto grid = std::make_unique<GridWarpSurface>();
        grid->setGridCols(size);
        grid->setGridRows(size);
        manager.createPreset()->push_back(std::move(grid));
    }

    void save() {
        // Shifts the grid before each save, so that every round has new content to write.
        manager.moveAllSurfacesBy({1, 0, 0});
        SettingsLoader::instance()->save(manager, file);
    }
    void load(MediaServer& media) { SettingsLoader::instance()->load(manager, media, file); }

private:
    std::string file;
    SurfaceManager manager;
};

/// In milliseconds, as the frames of a 60 Hz loop see it over five passes of a one-second clip.
double longestPictureOf(const std::string& file) {
    VideoDecoder decoder(ofToDataPath(file), ofTexture::getMaxSize());
    decoder.setControls({.playing = true, .looping = true});
    std::vector<double> times;
    // Notes the time of each new picture and ignores its pixels. At 25 pictures a second one lasts
    // 40 ms, which a 60 Hz loop sees as two or three frames, about 33 or 50 ms.
    Painter painter([&] { decoder.takeNewFrame([&](const PixelView&) { times.push_back(wallSeconds()); }); });
    runFor(painter, 6);
    // The end counts as a last arrival, so a picture that froze for good shows its full length.
    times.push_back(wallSeconds());

    // With no picture at all the list holds just the end time. Infinity then misses the limit,
    // where 0 would pass it.
    double longest = times.size() > 1 ? 0 : HUGE_VAL;
    for (std::size_t i = 1; i < times.size(); ++i) longest = std::max(longest, times[i] - times[i - 1]);
    return longest * 1000;
}

double processorSecondsOfMpv(const std::string& path) {
    const char* command[] = {
        "mpv",        "--no-config", "--vo=gpu", "--gpu-sw=yes", "--loop", "--no-keepaspect", "--geometry=1024x768",
        path.c_str(), nullptr};
    pid_t player = 0;
    clockid_t clock{};
    // The clock is asked for only once the player has started. It counts all threads of that
    // process.
    if (posix_spawnp(&player, command[0], nullptr, nullptr, const_cast<char**>(command), environ) != 0 ||
        clock_getcpuclockid(player, &clock) != 0) {
        throw std::runtime_error("could not start mpv");
    }
    sleep(WARM_UP_SECONDS);
    const double start = secondsOn(clock);
    sleep(MEASURED_SECONDS);
    const double used = secondsOn(clock) - start;
    kill(player, SIGKILL);
    // Collects the killed process, which would otherwise remain as a zombie. The clock was read
    // before, while the player still existed.
    waitpid(player, nullptr, 0);
    return used;
}

} // namespace

void benchProjectFile() {
    MediaServer media;
    GridProject small(100);
    GridProject large(200);
    // Four times the cells: work that grows in step with them gives a ratio near 4, and quadratic
    // work one near 16. Saving comes first because it creates the files that are loaded next.
    const double saving = processorRatio([&] { large.save(); }, [&] { small.save(); }, 11);
    const double loading = processorRatio([&] { large.load(media); }, [&] { small.load(media); }, 11);
    reportAtMost("Saving a 200 x 200 grid, against 100 x 100", saving, 5, "x");
    reportAtMost("Loading a 200 x 200 grid, against 100 x 100", loading, 5, "x");
}

void benchLoopPoint() {
    for (const std::string extension : {"mp4", "h264", "mov", "avi", "ogv", "mpeg"}) {
        // The extension chooses the container that ffmpeg writes.
        shell("ffmpeg -f lavfi -i testsrc2=640x360:25:1 -f lavfi -i sine=d=1 -pix_fmt yuv420p clip." + extension);
        reportAtMost("Longest picture across the loop point, ." + extension, longestPictureOf("clip." + extension), 100,
                     "ms");
    }
}

void benchFullHdVideo() {
    const std::string clip = ofToDataPath("sources/videos/clip.mp4");
    shell("mkdir -p sources/videos && ffmpeg -f lavfi -i testsrc2=1920x1080:30:12 -pix_fmt yuv420p " + clip);
    {
        // This scope ends before the measurements, so the media server that prepared the project
        // does not play along.
        MediaServer media;
        auto quad = SurfaceFactory::instance()->createSurface(SurfaceType::Quad);
        quad->setVertices({{0, 0, 0}, {1024, 0, 0}, {1024, 768, 0}, {0, 768, 0}});
        quad->setSource(media.loadVideo(clip));
        writeProject(std::move(quad));
    }

    std::vector<double> ratios;
    std::vector<double> rates;
    for (int round = 0; round < 3; ++round) {
        // The player has ended before the host is created, so they don't compete for the
        // processor.
        const double reference = processorSecondsOfMpv(clip);
        // A new host for each round, gone at its end, since only one engine may exist at a time.
        ofApp host;
        host.setup();
        runFor(host, WARM_UP_SECONDS);
        const auto firstFrame = ofGetFrameNum();
        // Wraps the measured seconds alone. The setup and warm-up of the host stay outside, like
        // those of the player.
        ratios.push_back(processorSecondsOf([&] { runFor(host, MEASURED_SECONDS); }) / reference);
        rates.push_back(static_cast<double>(ofGetFrameNum() - firstFrame) / MEASURED_SECONDS);
    }
    reportAtLeast("1080p30 video filling the window: frames drawn", median(rates), 59.5, "/s");
    reportAtMost("1080p30 video filling the window, against mpv", median(ratios), 1.4, "x");
}
