#include "support/Fixtures.h"

#include <fcntl.h>
#include <stb/stb_image_write.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "app/RunLoop.h"
#include "app/Window.h"
#include "core/Files.h"
#include "graphics/Style.h"
#include "support/Picture.h"

namespace fs = std::filesystem;

namespace {

std::string prepared(const std::string& path) {
    const fs::path file = ofToDataPath(path);
    fs::create_directories(file.parent_path());
    return file;
}

} // namespace

FileTest::FileTest() {
    emptyFolders();
}

void FileTest::emptyFolders() {
    for (const std::string folder : {"", "/media", "/boot"}) {
        for (const auto& entry : fs::directory_iterator(ofToDataPath(folder))) {
            // The added slash compares whole names: a build in /media/a/build keeps /media/a,
            // while one in /media/ab does not.
            const bool isMounted = std::string(BUILD_DIR).starts_with(entry.path().string() + "/"); // a checkout on USB
            if (!isMounted) fs::remove_all(entry);
        }
    }
    // namesIn() returns a finished list, so removing files does not disturb the reading of the
    // folder. The plain tty entry stays.
    for (const auto& name : namesIn("/dev")) {
        if ((name.starts_with("tty") && name != "tty") || name.starts_with("rfcomm")) fs::remove("/dev/" + name);
    }
}

WindowTest::WindowTest() {
    if (ofGetWidth() == 0) ofSetupOpenGL(1024, 768, ofWindowMode::Windowed);
    ofSetStyle({});
    ofBackground(0, 255);
}

WindowTest::~WindowTest() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    if (HasFailure()) saveLastPicture(std::string(test->test_suite_name()) + "." + test->name());
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(prepared(path), std::ios::binary) << bytes;
}

std::string contentOf(const std::string& path) {
    return readFile(ofToDataPath(path));
}

Strings namesIn(const std::string& folder) {
    Strings names;
    for (const auto& entry : fs::directory_iterator(ofToDataPath(folder))) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

void writePng(const std::string& path, ofColor color) {
    const std::vector pixels(200 * 100, color);
    // Four components of one byte each, taken from ofColor as it lies in memory; the stride 0
    // means rows without gaps.
    ASSERT_TRUE(stbi_write_png(prepared(path).c_str(), 200, 100, 4, pixels.data(), 0));
}

void writeClip(const std::string& path) {
    // An extension not listed here makes at() throw. A bare .h264 stream has no place for sound,
    // hence -an.
    const std::map<std::string, std::string> codecs{
        {".mp4", "-c:v libx264 -c:a aac"},     {".mov", "-c:v libx264 -c:a aac"},
        {".avi", "-c:v mpeg4 -c:a mp3"},       {".ogv", "-c:v libtheora -c:a libvorbis"},
        {".mpeg", "-c:v mpeg2video -c:a mp2"}, {".h264", "-c:v libx264 -an"},
    };
    shell(
        "ffmpeg -v error -y -f lavfi -i 'color=red:90x60:25:0.5[a];color=blue:90x60:25:0.5[b];[a][b]concat'"
        " -f lavfi -i sine=d=1 -pix_fmt yuv420p " +
        codecs.at(fs::path(path).extension()) + " '" + prepared(path) + "'");
}

void shell(const std::string& command) {
    // A failed ASSERT leaves only this function, so the calling test goes on.
    ASSERT_EQ(std::system(("cd " + ofToDataPath("") + " && " + command).c_str()), 0) << command;
}

Output outputOf(const Action& action) {
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    const auto finish = [] {
        return Output{testing::internal::GetCapturedStderr(), testing::internal::GetCapturedStdout()};
    };
    try {
        action();
    } catch (...) {
        // The captures must end on this way out too, since GoogleTest allows one at a time per
        // stream. For the same reason an action must not call outputOf() or logOf() itself.
        finish();
        throw;
    }
    return finish();
}

std::string logOf(const Action& action) {
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(action());
    return testing::internal::GetCapturedStderr();
}

int countOf(const std::string& piece, const std::string& text) {
    int count = 0;
    // Moving on by one character also counts overlaps: aa occurs twice in aaa.
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
    return count;
}

bool eventually(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + 40s;
    // The condition is tested before the time, so it runs at least once and a late success still
    // counts.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

FakeController::FakeController() : master(orThrow(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC))) {
    orThrow(unlockpt(master.get()));
    port = FileDescriptor(orThrow(open(ptsname(master.get()), O_RDWR | O_NOCTTY | O_CLOEXEC)));
    // Takes place 0 of the list as the first built-in port, which makes the pseudo-terminal device
    // 1.
    writeFile("/dev/ttyS0", "");
    fs::create_symlink(ptsname(master.get()), "/dev/ttyACM0");
}

void FakeController::send(const std::vector<unsigned char>& bytes) {
    ASSERT_EQ(write(master.get(), bytes.data(), bytes.size()), std::ssize(bytes));
    int waiting = 0;
    // The bytes may reach the port only after write() returns, so a frame run at once could miss
    // some.
    ASSERT_TRUE(eventually([&] { return ioctl(port.get(), FIONREAD, &waiting) == 0 && waiting >= std::ssize(bytes); }));
}
