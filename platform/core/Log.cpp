/*
 * Gathers each message in memory and writes it as one finished line when the ofLog object dies,
 * normally at the end of the logging statement. The level functions return such a temporary, the
 * caller streams pieces into it, and its destructor does the output. Plain lines take the same
 * last step but go to standard output.
 */
#include "core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr LogLevel LOWEST_LEVEL_SHOWN = LogLevel::Notice;

const char* nameOf(LogLevel level) {
    switch (level) {
        case LogLevel::Verbose: return "verbose";
        case LogLevel::Notice: return "notice";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Fatal: break;
    }
    return "fatal";
}

// The stream is locked for the length of one fwrite, which keeps the lines of different threads apart.
void writeLine(std::FILE* stream, std::string line) {
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);
}

} // namespace

ofLog::ofLog(LogLevel level, std::string_view module) : level(level) {
    line << '[' << nameOf(level) << "] ";
    if (!module.empty()) line << module << ": ";
}

ofLog::~ofLog() {
    // The comparison relies on LogLevel listing its values from least to most severe.
    if (level >= LOWEST_LEVEL_SHOWN) writeLine(stderr, line.str());
}

ofLog ofLogVerbose(std::string_view module) {
    return {LogLevel::Verbose, module};
}

ofLog ofLogNotice(std::string_view module) {
    return {LogLevel::Notice, module};
}

ofLog ofLogWarning(std::string_view module) {
    return {LogLevel::Warning, module};
}

ofLog ofLogError(std::string_view module) {
    return {LogLevel::Error, module};
}

ofLog ofLogFatalError(std::string_view module) {
    return {LogLevel::Fatal, module};
}

void exitWithFatalError(std::string_view module, std::string_view message) {
    ofLogFatalError(module) << message;
    // The temporary above has already written and flushed its line, which matters because _Exit
    // need not flush any stream.
    std::_Exit(EXIT_FAILURE);
}

void printLine(std::string_view text) {
    writeLine(stdout, std::string(text));
}
