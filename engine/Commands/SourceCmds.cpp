/*
 * Switches what a surface shows and pauses or resumes it. The old source is read from the target
 * surface, but the new one is set through the sources editor, which acts on the selected surface.
 * Sources are handled as a type and an id, so undo can ask for the old one again without keeping
 * the source object alive.
 */
#include "Commands/SourceCmds.h"

#include <algorithm>

#include "Gui/Gui.h"

namespace ofx::lumarq {

namespace {

// For an image or video the id has to be the path listed by the media server, or SetNextSourceCmd
// cannot find it in its list.
SourceData sourceOf(const BaseSurface& surface) {
    return {surface.getSource()->getType(), surface.getSource()->getId()};
}

void setSource(SourcesEditorWidget& editor, const SourceData& source) {
    switch (source.sourceType) {
        case SourceType::Image: editor.setImageSource(source.sourceId); break;
        case SourceType::Video: editor.setVideoSource(source.sourceId); break;
        case SourceType::Fbo: editor.setFboSource(source.sourceId); break;
        case SourceType::None: editor.clearSource(); break;
    }
}

// The order here is the order of stepping: images, then videos, then FBO sources.
std::vector<SourceData> listSources(const MediaServer& mediaServer) {
    std::vector<SourceData> sources;
    for (const auto& path : mediaServer.getImagePaths()) sources.push_back({SourceType::Image, path});
    for (const auto& path : mediaServer.getVideoPaths()) sources.push_back({SourceType::Video, path});
    for (const auto& name : mediaServer.getFboSourceNames()) sources.push_back({SourceType::Fbo, name});
    return sources;
}

} // namespace

void SetSourceCmd::exec() {
    logExec("SetSourceCmd");
    // Must be read before the editor replaces the source.
    oldSource = sourceOf(*targetSurface);
    setSource(*sourcesEditor, newSource);
}

void SetSourceCmd::undo() {
    logUndo("SetSourceCmd");
    // The test only shows that the surface still exists; it must also be the selected one, since
    // that is what the editor changes.
    if (targetSurface) setSource(*sourcesEditor, oldSource);
}

void SetNextSourceCmd::exec() {
    logExec("SetNextSourceCmd");
    const auto sourceList = listSources(*sourcesEditor->getMediaServer());
    // Leaves oldSource unset, which makes undo() do nothing.
    if (sourceList.empty()) return;

    oldSource = sourceOf(*targetSurface);
    auto next = std::ranges::find(sourceList, *oldSource);
    if (next != sourceList.end()) ++next;
    // With images a and b and video v, b leads to v, and v wraps round to a. A source that is not
    // in the list, such as the checkerboard, also leads to a.
    show(next != sourceList.end() ? *next : sourceList.front());
}

void SetNextSourceCmd::undo() {
    logUndo("SetNextSourceCmd");
    if (targetSurface && oldSource) show(*oldSource);
}

void SetNextSourceCmd::show(const SourceData& source) {
    setSource(*sourcesEditor, source);
    // Comes after the source change, for exec() and undo() alike.
    Gui::instance()->getTextureEditorWidget()->createJoints();
}

void ToggleAnimatedSourceCmd::exec() {
    logExec("ToggleAnimatedSourceCmd");
    targetSurface->getSource()->togglePause();
}

void ToggleAnimatedSourceCmd::undo() {
    logUndo("ToggleAnimatedSourceCmd");
    // A second toggle reverses the first, so no state is saved; the result is right only if the
    // pause state has not been changed otherwise in between.
    if (targetSurface) targetSurface->getSource()->togglePause();
}

} // namespace ofx::lumarq
