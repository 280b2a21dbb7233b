#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

/// Tests fill and empty /media, /boot and /dev, so they never run outside the sandbox, however they were started.
void enterSandbox(char** argv) {
    if (std::getenv("DIZEZAVUR_SANDBOX")) return;
    std::vector<const char*> command{SANDBOX_SCRIPT};
    for (; *argv; ++argv) command.push_back(*argv);
    command.push_back(nullptr);
    execv(SANDBOX_SCRIPT, const_cast<char**>(command.data()));
    std::perror(SANDBOX_SCRIPT);
    std::exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char** argv) {
    enterSandbox(argv);
    testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    return RUN_ALL_TESTS();
}
