/*
 * Measures the running host from outside: how it takes a flood of messages, how many frames a
 * message needs to reach the screen, and what an empty project costs. Each benchmark writes the
 * project file before it sets up a host. In the first two a second thread sends over a loopback
 * socket while the main thread runs the frames, and the two share atomics. The action after each
 * draw gathers the frame figures on the main thread, and the flood is finally judged by what the
 * saved project holds.
 */
#include <GL/glew.h>
#include <netinet/in.h>
#include <netinet/tcp.h>

#include <atomic>
#include <thread>

#include "Measure.h"
#include "Surfaces/SurfaceFactory.h"
#include "app/Window.h"
#include "core/FileDescriptor.h"
#include "graphics/Color.h"
#include "ofApp.h"

using namespace ofx::lumarq;
using namespace std::chrono_literals;

namespace {

/// Just enough of a WebSocket client to send short messages as fast as the socket takes them.
class Client {
public:
    Client() {
        const sockaddr_in address{AF_INET, htons(9092), {htonl(INADDR_LOOPBACK)}, {}};
        const int on = 1;
        orThrow(connect(connection.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address));
        // Without this the kernel may hold back a small message until earlier data is
        // acknowledged, which would count as latency.
        orThrow(setsockopt(connection.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on));
        sendBytes(
            "GET / HTTP/1.1\r\nHost: bench\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        // Blocks until the server answers, since a client may send frames only after the
        // handshake.
        std::array<char, 1024> answer{};
        orThrow(read(connection.get(), answer.data(), answer.size()));
    }

    // Builds one buffer of equal frames, so that a batch costs few system calls. The length fits
    // in the second header byte only below 126: the text for vertex 0 and x -1 has 62 bytes,
    // giving 0x80 | 62 = 0xBE, and even the longest two ints make just 81.
    void move(int vertex, int x, int times = 1) {
        const std::string text = "<m><surface>0</surface><vertex>" + std::to_string(vertex) + "</vertex><x>" +
                                 std::to_string(x) + "</x><y>0</y></m>";
        const std::string header{'\x81', static_cast<char>(0x80 | text.size()), 0, 0, 0,
                                 0}; // text, with a mask of zeros
        std::string frames;
        for (int i = 0; i < times; ++i) frames += header + text;
        sendBytes(frames);
    }

private:
    // A write may take just part of the bytes, so the rest is offered again. A full socket blocks
    // here and slows the sender to the pace of the receiver.
    void sendBytes(std::string_view bytes) {
        while (!bytes.empty()) bytes.remove_prefix(orThrow(write(connection.get(), bytes.data(), bytes.size())));
    }

    FileDescriptor connection{orThrow(socket(AF_INET, SOCK_STREAM, 0))};
};

/// The host, with an action after each of its draws.
class WatchedHost : public ofApp {
public:
    void draw() override {
        ofApp::draw();
        afterDraw();
    }

    // Must be set before the first draw, because calling an empty std::function throws.
    Action afterDraw;
};

// Reads the file through a manager of its own, so it sees what was saved and not what a running
// host holds in memory.
float savedLeftEdge() {
    MediaServer media;
    SurfaceManager manager;
    manager.setMediaServer(&media);
    manager.loadXmlSettings("dizezavur.xml");
    return manager.getSurface(0)->getVertices()[0].x;
}

} // namespace

void benchFlood() {
    constexpr int MESSAGES = 1'000'000;
    constexpr int BATCH = 1000;
    writeProject(SurfaceFactory::instance()->createSurface(SurfaceType::Quad));
    const float start = savedLeftEdge();

    WatchedHost host;
    double lastFrame = 0;
    double longestFrame = 0;
    double peakMemory = 0;
    host.afterDraw = [&] {
        // The first call measures from 0 and gives a huge value, which the reset after the first
        // second also discards.
        longestFrame = std::max(longestFrame, wallSeconds() - std::exchange(lastFrame, wallSeconds()));
        peakMemory = std::max(peakMemory, residentMegabytes());
    };
    host.setup();
    runFor(host, 1);
    longestFrame = 0; // the renderer compiles its shaders in the first frames

    std::atomic<int> sent = 0;
    Client client;
    // Counts messages handed to the socket, not those applied. The thread is declared after the
    // client and the counter, so it is joined before they go.
    const std::jthread sender([&] {
        for (; sent < MESSAGES; sent += BATCH) client.move(0, -1, BATCH);
    });
    const double startTime = wallSeconds();
    runWhile(host, [&] { return sent < MESSAGES / 10; });
    // The first tenth lets buffers grow to their working size. Restarting the peak here makes it
    // count later growth alone.
    const double earlyMemory = peakMemory = residentMegabytes();
    runWhile(host, [&] { return sent < MESSAGES; });
    report("A million messages: sent in", wallSeconds() - startTime, "s");
    runFor(host, 15); // for what the sockets still hold, and the idle save

    // Each message moves the corner by -1, so the distance equals the number of messages applied.
    // A float holds whole numbers exactly up to 16,777,216, enough for a million such steps.
    reportAtLeast("A million messages: applied", start - savedLeftEdge(), MESSAGES, "");
    reportAtMost("A million messages: memory growth after the first 100,000", peakMemory - earlyMemory, 8, "MB");
    reportAtMost("A million messages: longest frame", longestFrame * 1000, 100, "ms");
}

void benchLatency() {
    // All white, and it jumps on and off the pixel that is watched.
    auto quad = SurfaceFactory::instance()->createSurface(SurfaceType::Quad);
    // Four equal coordinates make every corner sample the same spot, so the quad has a single
    // colour.
    quad->setTexCoords(std::vector<Vec2>(4));
    writeProject(std::move(quad));

    WatchedHost host;
    std::atomic<int> framesDrawn = 0;
    std::atomic<bool> covered = true;
    host.afterDraw = [&] {
        ofColor pixel;
        // OpenGL counts rows from the bottom: row 400 of 768 is row 367 from the top.
        glReadPixels(100, 400, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        // Counted before the new colour is published, so a sender that sees the change also sees
        // the frame that brought it.
        ++framesDrawn;
        covered = pixel.r > 0;
    };
    host.setup();

    std::vector<double> delays;
    std::atomic<bool> done = false;
    const std::jthread sender([&] {
        Client client;
        for (int i = 0; i < 101; ++i) {
            // The extra wait grows from 0 to 100 * 167 = 16,700 microseconds, about one frame at
            // 60 Hz.
            std::this_thread::sleep_for(20ms + i * 167us); // every phase of a frame
            const bool wasCovered = covered;
            const int frameAtSending = framesDrawn;
            client.move(-1, wasCovered ? 200 : -200);
            while (covered == wasCovered && framesDrawn < frameAtSending + 60) std::this_thread::sleep_for(200us);
            // A message without effect ends the wait after 60 frames and is recorded as such a
            // delay, so it cannot hang the benchmark.
            delays.push_back(framesDrawn - frameAtSending);
        }
        // The vector has no lock: the main thread reads it only after it has seen this flag.
        done = true;
    });
    runWhile(host, [&] { return !done; });
    reportAtMost("From a message to the screen (median)", median(delays), 2, "frames");
}

void benchIdle() {
    constexpr int SECONDS = 6; // long enough for an idle save
    const auto clearBareWindow = [] {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 1; frame <= 60 * SECONDS; ++frame) {
            // Deadlines count from the start, so late wake-ups don't add up. Multiplying before
            // dividing keeps the fractions: frame 360 is due at exactly 6 s, while 360 steps of
            // 16,666 microseconds would end early.
            glClear(GL_COLOR_BUFFER_BIT);
            swapWindowBuffers();
            std::this_thread::sleep_until(start + frame * 1'000'000us / 60);
        }
    };
    writeProject(nullptr);
    ofApp host;
    host.setup();
    reportAtMost("An empty project, against a bare window",
                 processorRatio([&] { runFor(host, SECONDS); }, clearBareWindow, 5), 1.25, "x");
}
