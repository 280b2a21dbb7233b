/*
 * Runs the whole host against a pseudo-terminal and a hand-set clock, then checks printed text,
 * saves and the saved vertices. start() writes a project and loads it into a new host; input
 * arrives through frameWith() or message(). savedVertices() destroys the host, so another start()
 * must come before more input. The last test uses the request queue alone, with a second thread as
 * sender.
 */
#include <thread>

#include "core/Clock.h"
#include "ofApp.h"
#include "support/EngineFixtures.h"

namespace {

using Bytes = std::vector<unsigned char>;

/// The real host on a real serial port, with the clock in the test's hands.
class Host : public WindowTest {
protected:
    void start(int triangles) {
        host.reset();
        shell("rm -f dizezavur.xml");
        {
            // This application is gone before the host starts, so the host reads a finished
            // project from disk.
            Application author;
            author.setup();
            for (int i = 0; i < triangles; ++i)
                author.getSurfaceManager()->addSurface(makeSurface(SurfaceType::Triangle, {{0, 0}, {0, 0}}));
            author.saveProject();
        }
        clock.seconds = 0;
        host = std::make_unique<ofApp>();
        host->setup();
    }

    Output frameWith(const Bytes& bytes) {
        controller.send(bytes);
        return outputOf([&] { host->update(); });
    }

    bool savesAt(float seconds) {
        clock.seconds = seconds;
        return countOf("Saving project...", frameWith({}).log) > 0;
    }

    void message(const std::string& surface, const std::string& vertex, const std::string& x) {
        host->onMessage(
            {"<m><surface>" + surface + "</surface><vertex>" + vertex + "</vertex><x>" + x + "</x><y>1</y></m>"});
    }

    /// Ends the run after its idle save, and gives the first two vertices of each surface in the file.
    Points savedVertices() {
        // Applies queued messages at the present time; 6 s later the idle limit of 5 s has passed.
        // The host is gone before the reader opens the file.
        host->update();
        EXPECT_TRUE(savesAt(clock.seconds + 6));
        host.reset();
        Application reader;
        reader.setup();
        Points points;
        for (const auto& surface : reader.getSurfaceManager()->getActivePreset()->getSurfaces()) {
            points.insert(points.end(), {pointsOf(*surface)[0], pointsOf(*surface)[1]});
        }
        return points;
    }

    ManualClock clock;
    FakeController controller;
    std::unique_ptr<ofApp> host;
};

TEST_F(Host, SerialPacketsAreFoundAmongJunkHoweverTheyAreSplit) {
    start(0);
    // A packet is a button, a state and 32. As the rows show, buttons 10, 9, 2, 3 and 8 are left,
    // right, up, down and centre, and state 1 means pressed. An unknown button or state prints as
    // an empty word.
    const struct {
        std::vector<Bytes> frames;
        const char* printed;
    } cases[] = {
        {{{10, 1, 32, 9, 0, 32}}, "LEFT PRESSED\nRIGHT RELEASED\n"},
        {{{2}, {1}, {32}}, "UP PRESSED\n"},
        {{{7, 7, 8, 1, 32}}, "CENTER PRESSED\n"},
        {{{32, 9, 1, 32}}, "RIGHT PRESSED\n"},
        {{{10, 1, 32, 32, 2, 1, 32}}, "LEFT PRESSED\nUP PRESSED\n"},
        {{{5, 32, 3, 1, 32}}, "DOWN PRESSED\n"},
        {{{4, 1, 32, 8, 2, 32}}, " PRESSED\nCENTER \n"},
        {{Bytes(3000, 7), {7, 3, 1}, {32}}, "DOWN PRESSED\n"},
    };
    for (const auto& c : cases) {
        std::string printed;
        for (const Bytes& bytes : c.frames) printed += frameWith(bytes).printed;
        EXPECT_EQ(printed, c.printed);
    }
}

TEST_F(Host, EveryPressStepsToTheNextSurfaceUnlessThereIsOnlyOne) {
    start(2);
    frameWith({10, 1, 32, 10, 0, 32, 3, 1, 32, 4, 1, 32, 9, 1, 32, 8, 1, 32, 2, 1, 32, 3, 1, 32});
    // Seven presses alternate between the two surfaces; the release does not count. The first
    // surface gets left, the unknown 4, centre and down, which makes (-5, 5). The second gets
    // down, right and up, which makes (5, 0).
    EXPECT_EQ(savedVertices(), (Points{{-5, 5}, {-5, 5}, {5, 0}, {5, 0}}));

    start(1);
    frameWith({9, 1, 32, 8, 1, 32, 8, 1, 32, 2, 1, 32});
    // With one surface the centre presses step through its vertices: after two of them, up moves
    // the second vertex but not the first.
    EXPECT_EQ(savedVertices(), (Points{{5, 0}, {5, -5}}));
}

TEST_F(Host, MessagesApplyInOrderAndBadIndicesMoveMore) {
    start(2);
    message("7", "0", "1000"); // nothing is selected, so everything moves
    message("1", "1", "0.5");
    message("1", "1", "2");
    message("-1", "0", "4"); // the selection
    message("0", "3", "8");  // the whole surface
    // Unreadable fields count as 0, so the first vertex of the first surface moves by (0, 1).
    message("", "", "abc");
    EXPECT_EQ(savedVertices(), (Points{{1008, 3}, {1008, 2}, {1000, 1}, {1006.5, 4}}));
}

TEST_F(Host, SavesAfterFiveSecondsWithoutInputAndOnlyRealInputPostponesThat) {
    start(1);
    EXPECT_FALSE(savesAt(5));
    EXPECT_TRUE(savesAt(5.5));
    // Exactly 5 s after the save at 5.5, and the wait has to be longer than that.
    EXPECT_FALSE(savesAt(10.5));

    frameWith({9, 0, 32});
    EXPECT_EQ(outputOf([&] { host->onMessage({"{}"}); }).printed, "onMessage: {}\nFailed to parse XML message.\n");
    EXPECT_TRUE(savesAt(11));

    message("0", "0", "1");
    // The message is applied in this frame, at 20, so the wait starts anew.
    EXPECT_FALSE(savesAt(20));
    clock.seconds = 24;
    frameWith({9, 1, 32});
    EXPECT_FALSE(savesAt(29));
    clock.seconds = 30;
    EXPECT_EQ(frameWith({}).log,
              "[notice] DeselectSurfaceCmd: exec\n[notice] Application::saveProject: Saving project...\n");
}

TEST(RequestQueueThreads, AFullQueueLosesNothingAndClosingItFreesTheSender) {
    RequestQueue queue;
    constexpr int TAKEN = 5 * RequestQueue::CAPACITY;
    const std::jthread sender([&] {
        for (int i = 0; i < 2 * TAKEN; ++i) queue.push({.surface = i});
    });
    for (int expected = 0; expected < TAKEN; std::this_thread::sleep_for(20ms)) {
        const auto requests = queue.takeAll();
        EXPECT_LE(requests.size(), RequestQueue::CAPACITY);
        for (const RemoteRequest& request : requests) EXPECT_EQ(request.surface, expected++);
    }
    // More requests remain than the queue can hold, so the sender cannot finish alone; without
    // this, joining it at the end of the test would hang.
    queue.close();
}

} // namespace
