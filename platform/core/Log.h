#pragma once

#include <sstream>
#include <string_view>

enum class LogLevel { Verbose, Notice, Warning, Error, Fatal };

/// Collects one message and, when it goes, writes "[level] module: message" to standard error in one piece.
/// Safe from any thread. Verbose messages are not shown.
class ofLog {
public:
    ofLog(LogLevel level, std::string_view module);
    ~ofLog();

    template <typename Piece>
    ofLog& operator<<(const Piece& piece) {
        line << piece;
        return *this;
    }

private:
    LogLevel level;
    std::ostringstream line;
};

ofLog ofLogVerbose(std::string_view module = {});
ofLog ofLogNotice(std::string_view module = {});
ofLog ofLogWarning(std::string_view module = {});
ofLog ofLogError(std::string_view module = {});
ofLog ofLogFatalError(std::string_view module = {});

/// Logs the message and ends the process with status 1. No destructor runs, since other threads may still be at work.
[[noreturn]] void exitWithFatalError(std::string_view module, std::string_view message);

/// Writes a plain line to standard output in one piece and flushes it. Safe from any thread.
void printLine(std::string_view text);
