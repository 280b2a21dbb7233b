#pragma once

namespace ofx::lumarq {

/// One editing request. It takes all its inputs in its constructor.
class BaseCmd {
public:
    BaseCmd() = default;
    BaseCmd(const BaseCmd&) = delete;
    BaseCmd& operator=(const BaseCmd&) = delete;
    virtual ~BaseCmd() = default;

    virtual void exec() = 0;
    /// True only for a BaseUndoCmd.
    virtual bool isUndoable() const { return false; }
};

} // namespace ofx::lumarq
