#pragma once

#include "Commands/BaseCmd.h"
#include "core/Log.h"

namespace ofx::lumarq {

class BaseUndoCmd : public BaseCmd {
public:
    bool isUndoable() const override { return true; }
    /// Only after exec(), and newest command first. A surface that has been destroyed meanwhile is left alone.
    virtual void undo() = 0;

protected:
    static void logExec(const char* module) { ofLogNotice(module) << "exec"; }
    static void logUndo(const char* module) { ofLogNotice(module) << "undo"; }
};

} // namespace ofx::lumarq
