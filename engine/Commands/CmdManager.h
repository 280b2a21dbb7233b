#pragma once

#include <deque>
#include <memory>

#include "Commands/BaseUndoCmd.h"

namespace ofx::lumarq {

/// Runs commands and keeps the newest undoable ones.
class CmdManager {
public:
    static constexpr std::size_t HISTORY_LIMIT = 1000;

    /// A command that throws is not kept.
    void exec(std::unique_ptr<BaseCmd> cmd);

    template <typename Cmd, typename... Args>
    void exec(Args&&... args) {
        exec(std::make_unique<Cmd>(std::forward<Args>(args)...));
    }

private:
    /// Oldest first.
    std::deque<std::unique_ptr<BaseUndoCmd>> commandStack;
};

} // namespace ofx::lumarq
