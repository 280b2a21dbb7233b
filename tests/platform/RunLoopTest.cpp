/*
 * Checks how the run loop ends, how frames are paced and how drawing maps to window pixels. Each
 * ending runs in a child process, because run() leaves the process; the application writes its
 * steps to standard error, and the test matches that trace and the exit status. The pacer is
 * tested on simulated time, the window on a real resize.
 */
#include "app/RunLoop.h"

#include <csignal>
#include <thread>

#include "app/AppEvents.h"
#include "app/FramePacer.h"
#include "app/Window.h"
#include "core/Log.h"
#include "graphics/Shapes.h"
#include "support/Fixtures.h"
#include "support/Picture.h"

namespace {

/// Tells each of its steps on standard error.
class TracingApp : public ofBaseApp {
public:
    TracingApp(Action inSetup, Action inUpdate) : inSetup(std::move(inSetup)), inUpdate(std::move(inUpdate)) {
        subscriptions.add(ofEvents().update, this, &TracingApp::onUpdate);
    }
    // A texture size above 0 serves as the sign that the OpenGL context still exists at this
    // moment.
    ~TracingApp() override { std::cerr << (ofTexture::getMaxSize() > 0 ? "destroyed" : "no context"); }

    void setup() override { inSetup(); }
    void update() override {
        std::cerr << "update ";
        inUpdate();
    }
    void draw() override { std::cerr << "draw "; }

private:
    void onUpdate(const ofEventArgs&) { std::cerr << "listener "; }

    Action inSetup, inUpdate;
    Subscriptions subscriptions;
};

void run(const Action& inSetup, const Action& inUpdate) {
    ofSetupOpenGL(200, 100, ofWindowMode::Windowed);
    std::exit(ofRunApp(std::make_unique<TracingApp>(inSetup, inUpdate)));
}

TEST(RunLoop, EveryEndingGivesItsStatusAndDestroysTheApplicationWhileTheContextLives) {
    const Action nothing = [] {};
    const Action fail = [] { throw std::runtime_error("it broke"); };
    // Leaving during setup runs no frame, while leaving during update still finishes that frame
    // with listener and draw. The SIGPIPE row shows that this signal ends nothing. An exception in
    // another thread also gives 1, but the application is not destroyed.
    const struct {
        Action inSetup, inUpdate;
        int status;
        const char* trace;
    } cases[] = {
        {[] { ofExit(3); }, nothing, 3, "^destroyed$"},
        {nothing, [] { ofExit(4); }, 4, "^update listener draw destroyed$"},
        {nothing, [] { raise(SIGINT); }, 0, "^update listener draw destroyed$"},
        {[] { raise(SIGPIPE); }, [] { raise(SIGTERM); }, 0, "^update listener draw destroyed$"},
        {fail, nothing, 1, "^.fatal. ofRunApp: it broke\ndestroyed$"},
        {[&] { std::thread(fail).join(); }, nothing, 1, "^.fatal. ofRunApp: it broke\n$"},
    };
    for (const auto& c : cases) EXPECT_EXIT(run(c.inSetup, c.inUpdate), ExitedWithCode(c.status), c.trace);
}

TEST(RunLoop, AMissingDisplayIsNamed) {
    // The comma expression runs in the child, so the test process keeps its DISPLAY. Empty actions
    // throw when called, so the run has to end before setup.
    EXPECT_EXIT((unsetenv("DISPLAY"), run({}, {})), ExitedWithCode(1), "no display");
}

TEST(FramePacer, HoldsSixtyWithoutSyncAndNeverSlowsADisplayThatSyncs) {
    const struct {
        int reportedRate;
        double rateOfSwaps;
        double expectedRate;
    } cases[] = {
        {0, 5000, 60}, {0, 25, 25}, {60, 60.4, 60.4}, {144, 144, 144}, {50, 50, 50}, {75, 5000, 76},
    };
    for (const auto& c : cases) {
        FramePacer pacer;
        const FramePacer::TimePoint start(1h);
        auto now = start;
        for (int frame = 0; frame < 10'000; ++frame) {
            // A swap at 5000 per second takes 0.2 ms, so the pacer decides the next start, about
            // 16.7 ms on at 60; at 25 per second the swap's own 40 ms is later.
            now += std::chrono::duration_cast<std::chrono::nanoseconds>(1s / c.rateOfSwaps);
            now = std::max(now, pacer.nextFrameStart(now, c.reportedRate));
        }
        EXPECT_NEAR(10'000s / std::chrono::duration<double>(now - start), c.expectedRate, 0.05);
    }
}

using Window = WindowTest;

TEST_F(Window, AUnitStaysAPixelFromTheTopLeftAfterAResize) {
    for (const auto& [width, height] : {std::pair(400, 300), std::pair(1024, 768)}) {
        shell("xdotool search --name dizEzavur windowsize " + std::to_string(width) + " " + std::to_string(height));
        const auto draw = [] { return render([] { ofDrawRectangle({10, 20, 30, 40}); }); };
        ASSERT_TRUE(eventually([&, width = width] { return draw().width == width; }));
        const Picture picture = draw();
        EXPECT_EQ(picture.count(WHITE, 10, 20, 30, 40), 30 * 40);
        // The same 1200 pixels over the whole window mean that nothing white lies outside the
        // rectangle.
        EXPECT_EQ(picture.count(WHITE, 0, 0, width, height), 30 * 40);
    }
}

} // namespace
