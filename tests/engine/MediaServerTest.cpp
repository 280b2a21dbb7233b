/*
 * Exercises the media folder watcher, the import of media files and the sharing of loaded sources,
 * on real files and threads. Files are put in place first, since a watcher and a server list what
 * they find when constructed; the tests then check which later changes show. Sources are taken
 * through repeated loads and unloads, and the outcome is read from events, the log and rendered
 * pixels. Inconsistent calls exit the program, so the last test runs each in a child process.
 */
#include <thread>

#include "Sources/SourceTypeHelper.h"
#include "app/RunLoop.h"
#include "core/Files.h"
#include "support/EngineFixtures.h"

namespace {

using WatcherThreads = FileTest;

TEST_F(WatcherThreads, TellOfAChangedCountAndKeepTheFirstList) {
    // Atomic because the watcher's thread raises the counts while the test polls them; declared
    // before the watcher so that it is destroyed first.
    struct Counter {
        void count() { ++calls; }
        std::atomic<int> calls = 0;
    } added, removed;
    writeFile("watched/a.MP4", "");
    DirectoryWatcher watcher(ofToDataPath("watched/"), SourceType::Video);
    ofAddListener(watcher.filesAdded, &added, &Counter::count);
    ofAddListener(watcher.filesRemoved, &removed, &Counter::count);
    watcher.beginWatch(2);

    writeFile("watched/b.ogv", "");
    ASSERT_TRUE(eventually([&] { return added.calls == 1; }));
    // The total falls from 2 to 1, as c.png is no video. Were it counted, its arrival and the
    // removal could cancel out and removed might never fire.
    shell("touch watched/c.png && rm watched/a.MP4");
    ASSERT_TRUE(eventually([&] { return removed.calls == 1; }));
    EXPECT_EQ(added.calls, 1);
    // The list is the one taken at construction, so it still names the deleted a.MP4 and lacks
    // b.ogv.
    EXPECT_THAT(watcher.getFilePaths(), ElementsAre(ofToDataPath("watched/a.MP4")));
}

TEST_F(WatcherThreads, StoppingCutsTheSleepShort) {
    DirectoryWatcher watcher(ofToDataPath(""), SourceType::Image);
    watcher.beginWatch(1'000'000'000); // would outlast the test's time limit
    // Lets the thread reach its wait; the test then passes only if the watcher's destructor can
    // end that wait early.
    std::this_thread::sleep_for(50ms);
}

using Imports = FileTest;

TEST_F(Imports, TakeRegularFilesNeverOverwriteAndAreListedAtTheNextStart) {
    writeFile("sources/images/mine.png", "mine");
    writeFile("/boot/dizezavur/sources/images/clip.mov", "boot");
    writeFile("/media/usb0/clip.mov", "usb0");
    writeFile("/media/usb1/10.jpg", "usb1");
    writeFile("/media/usb3/10.jpg", "usb3");
    writeFile("/media/usb3/9.JPEG", "usb3");
    writeFile("/media/usb3/mine.png", "usb3");
    writeFile("/media/usb3/deeper/deep.png", "usb3");
    shell("cd /media/usb3 && ln -s /etc/passwd link.png && mkfifo pipe.png");

    // The first server lists before it imports, so only the file already there shows.
    const std::string log = logOf([] { EXPECT_THAT(MediaServer().getImageNames(), ElementsAre("mine.png")); });
    EXPECT_THAT(log, AllOf(HasSubstr("mine.png already exists"), HasSubstr("link.png: Not a regular file")));
    // The contents tell who won each name: the local file, then boot before usb0, then usb1 before
    // usb3.
    EXPECT_EQ(contentOf("sources/images/mine.png") + contentOf("sources/videos/clip.mov") +
                  contentOf("sources/images/10.jpg"),
              "minebootusb1");

    const MediaServer nextStart;
    // Digits sort by value, so 9 comes before 10, where plain text order would put 10.jpg first.
    EXPECT_THAT(nextStart.getImageNames(), ElementsAre("9.JPEG", "10.jpg", "mine.png"));
    EXPECT_THAT(nextStart.getVideoPaths(), ElementsAre(ofToDataPath("sources/videos/clip.mov")));
    EXPECT_EQ(nextStart.getNumImages(), std::ssize(namesIn("sources/images")));
}

class Media : public WindowTest {
protected:
    PaintedFbo fbo;
    MediaServer server;
};

TEST_F(Media, ASourceIsSharedUntilItsLastUserLetsGo) {
    writePng("a.png", RED);
    writeClip("a.mp4");
    const struct {
        const char* file;
        SourceType type;
        ofEvent<std::string>&loaded, &unloaded;
    } cases[] = {
        {"a.png", SourceType::Image, server.imageLoaded, server.imageUnloaded},
        {"a.mp4", SourceType::Video, server.videoLoaded, server.videoUnloaded},
    };
    for (const auto& c : cases) {
        const std::string path = ofToDataPath(c.file);
        Recorder loads(c.loaded), unloads(c.unloaded);
        BaseSource* source = server.loadMedia(path, c.type);
        EXPECT_THAT(logOf([&] { EXPECT_EQ(server.loadMedia(path, c.type), source); }),
                    HasSubstr(path + " already loaded"));
        EXPECT_THAT(loads.take(), ElementsAre(path, path));
        EXPECT_EQ(source->getName(), c.file);

        // Two loads count as two uses, so one remains after this. The surface made next adds none
        // of its own, as the following unload is already the last.
        server.unloadMedia(path);
        const auto surface = makeSurface(SurfaceType::Quad, {}, source);
        // A video frame takes time to arrive and its colours are approximate, hence the polling
        // and the tolerance of 40.
        EXPECT_TRUE(eventually([&] { return isNear(render([&] { surface->draw(); }).at(500, 400), RED, 40); }));
        EXPECT_THAT(unloads.take(), IsEmpty());

        server.unloadMedia(source->getPath());
        EXPECT_THAT(unloads.take(), ElementsAre(path));
        EXPECT_EQ(logOf([&] { server.unloadMedia(path); }), "[notice] MediaServer: Nothing to unload\n");
        render([] {}); // the video no longer listens
    }
}

TEST_F(Media, AnUnreadableFileGivesALoadedSourceWithoutAPicture) {
    EXPECT_THAT(logOf([&] { server.loadImage("/no/a.png"); }),
                HasSubstr("[warning] ImageSource: Could not load image"));
    for (const BaseSource* source : {server.getSourceByPath("/no/a.png"), server.loadVideo("/no/a.mp4")}) {
        // Loaded does not mean that there is a picture: callers must test the texture before they
        // use it.
        EXPECT_TRUE(source->isLoaded());
        EXPECT_FALSE(source->getTexture()->isAllocated());
    }
}

TEST_F(Media, AnFboSourceRunsWhileItIsUsedOrInTheBackground) {
    server.addFboSource(fbo);
    const auto hooksInAFrame = [&] {
        fbo.updates = fbo.draws = 0;
        render([&] { server.update(), server.draw(); });
        return std::pair(fbo.updates, fbo.draws);
    };
    EXPECT_EQ(hooksInAFrame(), std::pair(0, 0));
    server.loadFboSource("painted");
    server.loadMedia("painted", SourceType::Fbo);
    server.unloadMedia("painted");
    EXPECT_EQ(hooksInAFrame(), std::pair(1, 1));

    Recorder unloads(server.fboSourceUnloaded);
    server.unloadMedia("painted");
    EXPECT_THAT(unloads.take(), ElementsAre("painted"));
    EXPECT_EQ(hooksInAFrame(), std::pair(0, 0));
    fbo.backgroundRun = true;
    // Background running stands in for a user, but the disabled draw is still held back, which
    // gives one update and no draw.
    fbo.setDisableDraw(true);
    EXPECT_EQ(hooksInAFrame(), std::pair(1, 0));

    EXPECT_EQ(logOf([] { FboSource("bare").drawFbo(); }), "[warning] FboSource: FBO not allocated\n");
}

using Inconsistencies = FileTest;

TEST_F(Inconsistencies, EndTheProcessWithStatusOneWhileTheWatcherRuns) {
    // None is 0 and Fbo is 3, so 4 is the first value past the end. Names are matched by case: a
    // saved project says image, not Image.
    const struct {
        Action action;
        const char* message;
    } cases[] = {
        {[] { DirectoryWatcher("/", SourceType::Fbo); }, "DirectoryWatcher::DirectoryWatcher: Unkonwn media type"},
        {[] { MediaServer().loadMedia("a", SourceType::None); }, "Can not load media of unknown type: 0"},
        {[] { MediaServer().unloadImage("a"); }, "Could not find source by path: a"},
        {[] { MediaServer::getDefaultMediaDir(SourceType::Fbo); }, "Unknown source type: 3"},
        {[] { SourceTypeHelper::GetSourceTypeHelperName(SourceType{4}); }, "Invalid source type: 4"},
        {[] { SourceTypeHelper::GetSourceTypeHelperEnum("Image"); }, "Invalid source type name: Image"},
        {[] { SurfaceManager().loadXmlSettings("a.xml"); }, "SurfaceManager: Media server not set"},
    };
    for (const auto& c : cases) EXPECT_EXIT(c.action(), ExitedWithCode(1), HasSubstr(c.message));
}

} // namespace
