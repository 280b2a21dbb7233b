/*
 * Runs each command at once, then keeps the undoable ones in a bounded history.
 */
#include "Commands/CmdManager.h"

namespace ofx::lumarq {

void CmdManager::exec(std::unique_ptr<BaseCmd> cmd) {
    cmd->exec();
    if (!cmd->isUndoable()) return;

    // The cast is sound because isUndoable() is true only for a BaseUndoCmd.
    commandStack.emplace_back(static_cast<BaseUndoCmd*>(cmd.release()));
    if (commandStack.size() > HISTORY_LIMIT) commandStack.pop_front();
}

} // namespace ofx::lumarq
