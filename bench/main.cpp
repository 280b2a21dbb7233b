/*
 * Runs the one benchmark named on the command line, after making the window that drawing needs.
 * The environment variable just has to be present; its value is not looked at. Output is reserved
 * after the arguments are checked, so the hint about correct use still reaches the terminal.
 */
#include <cstdlib>
#include <iostream>
#include <map>

#include "Measure.h"

// One benchmark for each process, so that none inherits another's heap or threads.
int main(int argc, char** argv) {
    const std::map<std::string, Action> benchmarks{
        {"quads", benchQuads},
        {"memory", benchSurfaceMemory},
        {"editing", benchEditing},
        {"project", benchProjectFile},
        {"loop", benchLoopPoint},
        {"video", benchFullHdVideo},
        {"flood", benchFlood},
        {"latency", benchLatency},
        {"idle", benchIdle},
        {"shared", benchSharedImage},
        {"checkerboards", benchCheckerboards},
        {"circle", benchCircle},
    };
    if (argc != 2 || !benchmarks.contains(argv[1]) || !std::getenv("DIZEZAVUR_SANDBOX")) {
        std::cerr << "Start the benchmarks through scripts/bench.\n";
        return EXIT_FAILURE;
    }
    ofSetupOpenGL(1024, 768, ofWindowMode::Windowed);
    reserveOutputForFigures();
    benchmarks.at(argv[1])();
}
