#pragma once

#include <optional>
#include <string>

#include "Commands/BaseUndoCmd.h"
#include "Gui/Widgets/SourcesEditorWidget.h"
#include "Surfaces/SurfaceRef.h"

namespace ofx::lumarq {

// The sources editor changes the source of the selected surface, so that is the surface to give these commands.

/// Names a source of the media library, or with SourceType::None the checkerboard.
struct SourceData {
    SourceType sourceType = SourceType::None;
    std::string sourceId;

    bool operator==(const SourceData&) const = default;
};

class SetSourceCmd : public BaseUndoCmd {
public:
    SetSourceCmd(SourceType sourceType, std::string sourceId, BaseSurface* surface, SourcesEditorWidget* sourcesEditor)
        : newSource{sourceType, std::move(sourceId)}, targetSurface(surface), sourcesEditor(sourcesEditor) {}
    void exec() override;
    void undo() override;

private:
    SourceData newSource;
    SurfaceRef<> targetSurface;
    SourcesEditorWidget* sourcesEditor;
    SourceData oldSource;
};

/// Steps through the images, the videos and the FBO sources, and round again.
class SetNextSourceCmd : public BaseUndoCmd {
public:
    SetNextSourceCmd(BaseSurface* surface, SourcesEditorWidget* sourcesEditor)
        : targetSurface(surface), sourcesEditor(sourcesEditor) {}
    void exec() override;
    void undo() override;

private:
    void show(const SourceData& source);

    SurfaceRef<> targetSurface;
    SourcesEditorWidget* sourcesEditor;
    /// Nothing when the library was empty.
    std::optional<SourceData> oldSource;
};

class ToggleAnimatedSourceCmd : public BaseUndoCmd {
public:
    explicit ToggleAnimatedSourceCmd(BaseSurface* surface) : targetSurface(surface) {}
    void exec() override;
    void undo() override;

private:
    SurfaceRef<> targetSurface;
};

} // namespace ofx::lumarq
