/*
 * Shows the media library as lists and turns a choice in them into a new source for the selected
 * surface. A click goes from a list's event through choose to the command manager as a command.
 * The set methods do the actual swap: they unload the old source, put the default in its place and
 * then load the new one. The media server, the managers and the lists must be in place before a
 * choice can be handled.
 */
#include "Gui/Widgets/SourcesEditorWidget.h"

#include "Commands/SourceCmds.h"
#include "core/Log.h"

namespace ofx::lumarq {

namespace {

constexpr const char* MODULE = "SourcesEditorWidget";
constexpr float LIST_MARGIN = 20;
constexpr float LIST_PITCH = 230;

std::unique_ptr<RadioList> makeList(const std::string& title, const std::vector<std::string>& labels,
                                    const std::vector<std::string>& values) {
    auto list = std::make_unique<RadioList>();
    list->setup(title, labels, values);
    return list;
}

} // namespace

void SourcesEditorWidget::setMediaServer(MediaServer* server) {
    if (!server) exitWithFatalError(MODULE, "New media server is 0");
    // Unsubscribes from the previous server before the pointer to it is replaced, so its events no
    // longer arrive here.
    removeMediaServerListeners();
    mediaServer = server;
    addMediaServerListeners();
}

void SourcesEditorWidget::addMediaServerListeners() {
    if (!mediaServer) {
        ofLogError("SourcesEditorWidget::addMediaServerListeners") << "Media server not set";
        return;
    }
    mediaEvents.add(mediaServer->imageAdded, this, &SourcesEditorWidget::handleImageAdded);
    mediaEvents.add(mediaServer->imageRemoved, this, &SourcesEditorWidget::handleImageRemoved);
    mediaEvents.add(mediaServer->videoAdded, this, &SourcesEditorWidget::handleVideoAdded);
    mediaEvents.add(mediaServer->videoRemoved, this, &SourcesEditorWidget::handleVideoRemoved);
    mediaEvents.add(mediaServer->imageLoaded, this, &SourcesEditorWidget::handleImageLoaded);
    mediaEvents.add(mediaServer->imageUnloaded, this, &SourcesEditorWidget::handleImageUnloaded);
    mediaEvents.add(mediaServer->fboSourceAdded, this, &SourcesEditorWidget::handleFboSourceAdded);
    mediaEvents.add(mediaServer->fboSourceRemoved, this, &SourcesEditorWidget::handleFboSourceRemoved);
    mediaEvents.add(mediaServer->fboSourceLoaded, this, &SourcesEditorWidget::handleFboSourceLoaded);
    mediaEvents.add(mediaServer->fboSourceUnloaded, this, &SourcesEditorWidget::handleFboSourceUnloaded);
}

void SourcesEditorWidget::detach() {
    removeMediaServerListeners();
    clearMediaServer();
    surfaceManager = nullptr;
    cmdManager = nullptr;
    // The lists are destroyed here. From then on listsWithItems returns nothing, so drawing,
    // enabling and disabling have no effect.
    imageSelector.reset();
    videoSelector.reset();
    fboSelector.reset();
}

void SourcesEditorWidget::enable() {
    if (!selectedSurface()) {
        ofLogNotice(MODULE) << "No surface selected. Not enabling and not showing source list.";
        return;
    }
    for (RadioList* list : listsWithItems()) list->enable();
    // Matches by the source's id, which for images and videos is compared with paths and for FBO
    // sources with names. An empty id clears the marks in all lists.
    selectSourceRadioButton(selectedSurface()->getSource()->getId());
}

void SourcesEditorWidget::disable() {
    for (RadioList* list : listsWithItems()) list->disable();
}

void SourcesEditorWidget::draw() {
    if (!selectedSurface()) return;
    for (RadioList* list : listsWithItems()) list->draw();
}

void SourcesEditorWidget::selectSourceRadioButton(const std::string& value) {
    if (value.empty()) {
        ofLogNotice(MODULE) << "Path is empty";
        for (RadioList* list : listsWithItems()) list->unselectAll();
        return;
    }
    bool found = false;
    // The |= asks every list even after a match, where || would skip the rest.
    for (RadioList* list : listsWithItems()) found |= list->selectItemByValue(value);
    if (!found) ofLogWarning(MODULE) << "Could not find option in any of the source lists";
}

void SourcesEditorWidget::clearSource() {
    BaseSurface* surface = selectedSurface();
    if (!surface) return;
    // The id is read from the source that the surface still holds, so unloading has to come before
    // setSource replaces it.
    mediaServer->unloadMedia(surface->getSource()->getId());
    surface->setSource(surface->getDefaultSource());
}

BaseSurface* SourcesEditorWidget::selectedSurface() const {
    return surfaceManager ? surfaceManager->getSelectedSurface() : nullptr;
}

void SourcesEditorWidget::createSelectors() {
    const auto fboNames = mediaServer->getFboSourceNames();
    imageSelector = makeList("Images", mediaServer->getImageNames(), mediaServer->getImagePaths());
    videoSelector = makeList("Videos", mediaServer->getVideoNames(), mediaServer->getVideoPaths());
    // FBO sources have no path, so the name serves as both label and value.
    fboSelector = makeList("FBOs", fboNames, fboNames);
    ofAddListener(imageSelector->selectedEvent, this, &SourcesEditorWidget::handleImageSelected);
    ofAddListener(videoSelector->selectedEvent, this, &SourcesEditorWidget::handleVideoSelected);
    ofAddListener(fboSelector->selectedEvent, this, &SourcesEditorWidget::handleFboSelected);

    float x = LIST_MARGIN;
    // Empty lists take up no room: three filled ones start at x = 20, 250 and 480, but without
    // images the videos move up to 20.
    for (RadioList* list : listsWithItems()) {
        list->setPosition(x, LIST_MARGIN);
        x += LIST_PITCH;
    }
}

// Leaves out lists that are empty or not yet built, so callers need no null check. The pointers
// are borrowed from the members and end with the next setup or detach.
std::vector<RadioList*> SourcesEditorWidget::listsWithItems() const {
    std::vector lists{imageSelector.get(), videoSelector.get(), fboSelector.get()};
    std::erase_if(lists, [](const RadioList* list) { return !list || list->size() == 0; });
    return lists;
}

void SourcesEditorWidget::setSource(SourceType type, const std::string& key, const RadioList* itsList) {
    // The lists are separate radio groups, so a mark in another list has to be removed by hand.
    // This happens even when no surface is selected.
    for (RadioList* list : listsWithItems()) {
        if (list != itsList) list->unselectAll();
    }
    if (!selectedSurface()) {
        ofLogWarning(MODULE) << "No surface selected";
        return;
    }
    clearSource();
    // The key is read after the old source was unloaded, which is why it must not refer to that
    // source's string. If loading returns null, the surface keeps the default source that
    // clearSource gave it.
    if (BaseSource* source = mediaServer->loadMedia(key, type)) selectedSurface()->setSource(source);
}

void SourcesEditorWidget::choose(SourceType type, const std::string& key) {
    // Goes through the command manager instead of calling setSource directly, so that the choice
    // is run as a command. Without a selected surface the click has no effect on any source.
    if (selectedSurface()) cmdManager->exec<SetSourceCmd>(type, key, selectedSurface(), this);
}

void SourcesEditorWidget::handleImageAdded(const std::string& path) {
    ofLogNotice("SourcesEditorWidget::handleImageAdded") << "Image path: " << path;
}

} // namespace ofx::lumarq
