/*
 * Checks event delivery, logging, worker threads, number parsing and file handling against the
 * real operating system. The event tests record calls in a string or counter, and the thread tests
 * rely on joining before they look at results. The file tests work in a sandbox folder and provoke
 * trouble with real means: resource limits, signals, folder locks and permissions. Those limits
 * and permissions are put back before a test ends, because they would otherwise outlast it.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "core/Directory.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Strings.h"
#include "core/Thread.h"
#include "support/Fixtures.h"

namespace fs = std::filesystem;

namespace {

struct Listener {
    void hear() { action(); }
    Action action;
};

TEST(Events, ListenersRunOnceEachByPriorityAndThenInOrderOfSubscription) {
    std::string heard;
    Listener a{[&] { heard += 'a'; }}, b{[&] { heard += 'b'; }}, early{[&] { heard += 'e'; }};
    ofEvent<> event;
    ofAddListener(event, &a, &Listener::hear);
    ofAddListener(event, &a, &Listener::hear);
    ofAddListener(event, &b, &Listener::hear);
    // Subscribed last but heard first, so a lower number runs earlier than the default priority.
    // The second subscription of `a` adds no second call.
    ofAddListener(event, &early, &Listener::hear, 100);
    ofNotifyEvent(event);
    EXPECT_EQ(heard, "eab");
}

TEST(Events, DuringDeliveryARemovedListenerIsSkippedAndAnAddedOneWaits) {
    std::string heard;
    ofEvent<> event;
    Listener removed{[&] { heard += 'r'; }}, added{[&] { heard += 'a'; }}, meddler;
    // Assigned after construction because the action refers to the meddler itself. It removes the
    // listener that is next in line while the delivery is still under way.
    meddler.action = [&] {
        ofRemoveListener(event, &meddler, &Listener::hear);
        ofRemoveListener(event, &removed, &Listener::hear);
        ofAddListener(event, &added, &Listener::hear);
    };
    ofAddListener(event, &meddler, &Listener::hear);
    ofAddListener(event, &removed, &Listener::hear);
    ofNotifyEvent(event);
    EXPECT_EQ(heard, "");
    ofNotifyEvent(event);
    EXPECT_EQ(heard, "a");
}

TEST(Events, OwnedSubscriptionsEndWithTheirOwnerAndMayOutliveTheEvent) {
    Listener listener{[] { FAIL(); }};
    // Declared before the event and therefore destroyed after it, so this owner gives up its
    // subscription when the event no longer exists. The temporary below is the opposite case: it
    // ends with its own statement, before the notification.
    Subscriptions longLived;
    ofEvent<> event;
    Subscriptions().add(event, &listener, &Listener::hear);
    ofNotifyEvent(event);
    longLived.add(event, &listener, &Listener::hear);
}

TEST(EventThreads, AListenerMayBeAddedWhileAnotherThreadNotifies) {
    ofEvent<> event;
    std::atomic<int> calls = 0;
    std::vector listeners(100, Listener{[&] { ++calls; }});
    // Declared last, so it is destroyed first: its destructor requests the stop and joins while
    // the event and the listeners still exist. One notification makes at most 100 calls, so
    // passing 1000 takes at least 11 of them.
    const std::jthread notifier([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) ofNotifyEvent(event);
    });
    for (auto& listener : listeners) ofAddListener(event, &listener, &Listener::hear);
    EXPECT_TRUE(eventually([&] { return calls > 1000; }));
}

TEST(LogThreads, LinesOfSeveralThreadsStayWhole) {
    const auto write = [] {
        for (int i = 0; i < 200; ++i) {
            ofLogWarning("Module") << "count " << 7;
            ofLogNotice() << "plain";
            ofLogVerbose("Module") << "hidden";
        }
    };
    // Both threads are joined when the lambda ends, so the captured log is complete. Two threads
    // times 200 rounds give 400 of each line, and 800 line ends in total prove that the verbose
    // ones are absent.
    const std::string log = logOf([&] { const std::jthread first(write), second(write); });
    EXPECT_EQ(countOf("[warning] Module: count 7\n", log), 400);
    EXPECT_EQ(countOf("[notice] plain\n", log), 400);
    EXPECT_EQ(countOf("\n", log), 800);
}

// An exception that escapes a std::thread's function terminates the whole process, so reaching the
// expectation already shows that it was caught.
TEST(WorkerThreads, AnExceptionIsLoggedAndEndsOnlyTheThread) {
    struct Failing : ofThread {
        void threadedFunction() override { throw std::runtime_error("disk on fire"); }
    } thread;
    const auto run = [&] {
        thread.startThread();
        thread.waitForThread();
    };
    EXPECT_THAT(logOf(run), AllOf(HasSubstr("[fatal]"), HasSubstr("disk on fire")));
}

// The integer is not the double cut short: "1e3" gives 1, as reading stops at the 'e', but 1000 as
// a double. Values out of range are clamped to INT_MIN or DBL_MAX, and text without a leading
// decimal number gives 0.
TEST(Numbers, AreReadFromTheStartOfAText) {
    const struct {
        const char* text;
        int asInt;
        double asDouble;
    } cases[] = {
        {" \n12.5px", 12, 12.5},
        {"+3", 3, 3},
        {"-.5", 0, -0.5},
        {"1e3", 1, 1000},
        {"1,5", 1, 1},
        {"abc", 0, 0},
        {"", 0, 0},
        {"nan", 0, 0},
        {"-inf", 0, 0},
        {"0x10", 0, 0},
        {"+-1", 0, 0},
        {"1e-999", 1, 0},
        {"1e999", 1, DBL_MAX},
        {"-99999999999", INT_MIN, -99999999999},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(leadingInt(c.text), c.asInt) << c.text;
        EXPECT_EQ(leadingDouble(c.text), c.asDouble) << c.text;
    }
}

using Files = FileTest;

ino_t inodeOf(const std::string& path) {
    // stat() follows symbolic links, so for a link this is the inode of its target. A failed call
    // leaves the zero from the initialisation.
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_ino;
}

/// Stands in for a full disk. With the signal's default action it is a kill in the middle of a write.
void limitFileSize(rlim_t bytes, sighandler_t onExcess) {
    std::signal(SIGXFSZ, onExcess);
    // Just the soft limit is lowered. The hard one stays infinite, so that a later call can raise
    // the limit again without privileges.
    const rlimit fileSize{bytes, RLIM_INFINITY}, noCore{};
    setrlimit(RLIMIT_FSIZE, &fileSize);
    setrlimit(RLIMIT_CORE, &noCore);
}

TEST_F(Files, TheDataFolderLiesBesideTheExecutable) {
    EXPECT_EQ(ofToDataPath("sources/images/"), "/tmp/sandbox/data/sources/images/");
    EXPECT_EQ(ofToDataPath("/media/usb0/"), "/media/usb0/");
}

TEST_F(Files, NewBytesReplaceTheFileAndEqualBytesAreWrittenInPlace) {
    shell("echo old > real.xml && chmod 640 real.xml && ln -s real.xml link.xml");
    const std::string link = ofToDataPath("link.xml");
    const ino_t original = inodeOf(link);

    replaceFile(link, "new");
    const ino_t replaced = inodeOf(link);
    EXPECT_NE(replaced, original);
    EXPECT_EQ(contentOf("real.xml"), "new");
    EXPECT_EQ(fs::status(link).permissions(), fs::perms{0640});

    // Setting the time back an hour makes a rewrite visible even where timestamps are coarse. The
    // unchanged inode then shows that the same file was written, not a new one.
    const auto longAgo = fs::last_write_time(link) - 1h;
    fs::last_write_time(link, longAgo);
    replaceFile(link, "new");
    EXPECT_EQ(inodeOf(link), replaced);
    EXPECT_GT(fs::last_write_time(link), longAgo);
    EXPECT_THAT(namesIn(""), ElementsAre("link.xml", "real.xml"));
}

TEST_F(Files, AKillOrAFullDiskLeavesTheOldFileAndNoPartialCopy) {
    const std::string large(100'000, 'x');
    writeFile("project.xml", "old");
    writeFile("/media/usb0/a.png", large);
    // The statement runs in a child process, so neither the limit nor the kill reaches the test
    // itself. Of 100,000 bytes at most 5000 can be written.
    EXPECT_EXIT((limitFileSize(5000, SIG_DFL), replaceFile(ofToDataPath("project.xml"), large)),
                testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(contentOf("project.xml"), "old");

    // With the signal ignored, writing past the limit fails with an error instead of a kill, so
    // the failure paths run in this process.
    limitFileSize(5000, SIG_IGN);
    EXPECT_THROW(replaceFile(ofToDataPath("project.xml"), large), std::runtime_error);
    EXPECT_FALSE(ofFile("/media/usb0/a.png").copyTo("a.png"));
    limitFileSize(RLIM_INFINITY, SIG_DFL);
    EXPECT_EQ(contentOf("project.xml"), "old");
    EXPECT_THAT(namesIn(""), ElementsAre("project.xml"));
}

TEST_F(Files, AreReplacedInALockedFolderWithoutDisturbingItsHolder) {
    const FileDescriptor folder(open(ofToDataPath("").c_str(), O_RDONLY));
    // A flock belongs to the opened descriptor, not to the process, so anyone who opens the folder
    // anew meets a foreign lock, even in this process.
    ASSERT_EQ(flock(folder.get(), LOCK_EX), 0);
    writeFile(".incomplete", "the holder's");

    replaceFile(ofToDataPath("project.xml"), "new");
    EXPECT_EQ(contentOf("project.xml"), "new");
    EXPECT_EQ(contentOf(".incomplete"), "the holder's");
    EXPECT_THAT(namesIn(""), ElementsAre(".incomplete", "project.xml"));
}

TEST_F(Files, AreListedInNaturalOrder) {
    const Strings orders[] = {
        {"2.png", "9.png", "10.png"},
        {"007.png", "8.png", "A.png", "b.PNG"},
        {"-5.png", "0a.png", "1.jpg", "1.png", "9.png", "10.png", "z.png"},
        {"1a.png", "2.png", "10.png"}, // the rules contradict each other here
    };
    for (const Strings& order : orders) {
        emptyFolders();
        for (const auto& name : order) writeFile(name, "");
        // None of these may be listed: a hidden file, another extension, a name without extension,
        // and a folder that is named like a picture.
        shell("touch .hidden.png notes.txt png && mkdir folder.png");

        ofDirectory directory;
        directory.allowExt("png");
        directory.allowExt("JPG");
        directory.listDir("");
        directory.sort();
        EXPECT_EQ(directory.getNames(), order);
    }
}

TEST_F(Files, AMissingOrUnreadableFolderListsAsEmptyWithOneError) {
    shell("mkdir locked && touch locked/a.png && chmod 0 locked");
    for (const std::string folder : {"locked", "missing"}) {
        ofDirectory directory;
        directory.allowExt("png");
        const std::string log = logOf([&] { EXPECT_EQ(directory.listDir(folder) + directory.listDir(), 0); });
        EXPECT_EQ(countOf("[error] ofDirectory: could not list " + ofToDataPath(folder), log), 1);
    }
    // Without access to the folder, an ordinary user could not delete the file in it.
    shell("chmod 700 locked");
}

} // namespace
