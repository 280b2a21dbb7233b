/*
 * Holds the engine together: it loads or creates the project, updates and draws media and
 * surfaces, and saves at intervals. Events from the GUI and each update go to the current mode, a
 * shared instance that is told apart by its pointer. Construction connects everything, and setup
 * must follow before the first update, because it loads the project and prepares the modes.
 */
#include "Application/Application.h"

#include <stdexcept>

#include "Application/Modes/PresentationMode.h"
#include "Application/Modes/ProjectionMappingMode.h"
#include "Application/Modes/SourceSelectionMode.h"
#include "Application/Modes/TextureMappingMode.h"
#include "Application/SettingsLoader.h"
#include "Gui/Gui.h"
#include "app/Window.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "core/Log.h"

namespace ofx::lumarq {

namespace {

constexpr const char* PROJECT_FILE = "dizezavur.xml";

} // namespace

Application::Application() {
    surfaceManager.setMediaServer(&mediaServer);
    // Set before the GUI is connected, as every handler calls the current mode without a check.
    setState(PresentationMode::instance());
    ofHideCursor();

    Gui* gui = Gui::instance();
    guiEvents.add(gui->jointPressedEvent, this, &Application::onJointPressed);
    guiEvents.add(gui->surfacePressedEvent, this, &Application::onSurfacePressed);
    guiEvents.add(gui->backgroundPressedEvent, this, &Application::onBackgroundPressed);
    guiEvents.add(gui->guiEvent, this, &Application::onGuiEvent);
}

Application::~Application() {
    // The GUI is a shared instance that can outlive this object.
    Gui::instance()->detach();
}

void Application::setup() {
    mediaServer.setup();
    loadOrCreateProject();

    PresentationMode::instance()->setup(this);
    TextureMappingMode::instance()->setup(this);
    ProjectionMappingMode::instance()->setup(this);
    SourceSelectionMode::instance()->setup(this);
    Gui::instance()->getScaleWidget()->setSurfaceManager(&surfaceManager);
}

void Application::update() {
    mediaServer.update();
    state->update(this);
    // Asked after the mode's update, so a switch made there already counts.
    if (state != PresentationMode::instance()) autosave();
}

void Application::draw() {
    mediaServer.draw();
    PresentationMode::instance()->draw(this);
    infoOverlay.draw();
}

void Application::saveProject() const {
    ofLogNotice("Application::saveProject") << "Saving project...";
    // Saves to the file loaded last, so loading another project also redirects the saves.
    surfaceManager.saveXmlSettings(SettingsLoader::instance()->getLastLoadedFilename());
}

bool Application::loadXmlSettings(const std::string& path) {
    constexpr const char* MODULE = "Application::loadXmlSettings()";
    if (!ofFile::doesFileExist(path)) {
        ofLogError(MODULE) << path << " does not exist";
        return false;
    }
    if (!surfaceManager.loadXmlSettings(path)) {
        ofLogError(MODULE) << "Failed to load " << path << '\n';
        return false;
    }
    return true;
}

void Application::loadOrCreateProject() {
    if (loadXmlSettings(PROJECT_FILE)) return;

    // The file exists but did not load. Creating one now would overwrite the user's work, so this
    // stops instead.
    if (ofFile::doesFileExist(PROJECT_FILE)) {
        throw std::runtime_error(
            ofToDataPath(PROJECT_FILE) +
            " cannot be read, for the reason above, and was left untouched. Mend it or move it away.");
    }
    if (!SettingsLoader::instance()->create(PROJECT_FILE))
        throw std::runtime_error("dizEzavur: Failed to create default settings file.");
    if (!loadXmlSettings(PROJECT_FILE)) throw std::runtime_error("dizEzavur: Failed to load settings.");
}

void Application::autosave() {
    const float now = ofGetElapsedTimef();
    // The time moves on only with a save. After 300 seconds of presentation from the start, the
    // first update in an editing mode therefore saves at once.
    if (now - lastSaveTime <= autosaveInterval) return;
    saveProject();
    lastSaveTime = now;
}

} // namespace ofx::lumarq
