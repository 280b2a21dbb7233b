#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/Events.h"
#include "core/FileDescriptor.h"
#include "graphics/Color.h"

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::ExitedWithCode;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Action = std::function<void()>;
using Strings = std::vector<std::string>;

/// Starts with an empty data folder, no USB volume and no serial device.
class FileTest : public testing::Test {
protected:
    FileTest();
    static void emptyFolders();
};

/// Also has the window, 1024 x 768. When the test fails, the last picture is saved in the build folder.
class WindowTest : public FileTest {
protected:
    WindowTest();
    ~WindowTest() override;
};

// Relative paths are taken from the data folder, and missing folders are created.
void writeFile(const std::string& path, const std::string& bytes);
std::string contentOf(const std::string& path);
Strings namesIn(const std::string& folder);
/// 200 x 100 pixels of one colour.
void writePng(const std::string& path, ofColor color);
/// Red for half a second and then blue as long, with a tone where the container can hold one.
void writeClip(const std::string& path);
/// Runs in the data folder; the command must succeed.
void shell(const std::string& command);

struct Output {
    std::string log;
    std::string printed;
};
Output outputOf(const Action& action);
std::string logOf(const Action& action);
int countOf(const std::string& piece, const std::string& text);

/// Polls the condition, with a limit far beyond what any machine needs.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

inline auto throwsWith(const std::string& message) {
    return testing::ThrowsMessage<std::runtime_error>(testing::StrEq(message));
}

/// Keeps what an event carried.
template <typename Payload>
class Recorder {
public:
    explicit Recorder(ofEvent<Payload>& event) { subscriptions.add(event, this, &Recorder::record); }
    std::vector<Payload> take() { return std::exchange(heard, {}); }

private:
    void record(const Payload& payload) { heard.push_back(payload); }

    std::vector<Payload> heard;
    Subscriptions subscriptions;
};

/// A pseudo-terminal that is device 1 of the serial list.
class FakeController {
public:
    FakeController();
    /// Returns once the bytes wait at the port, which must be in raw mode.
    void send(const std::vector<unsigned char>& bytes);
    void unplug() { master = {}; }

private:
    FileDescriptor master;
    FileDescriptor port;
};
