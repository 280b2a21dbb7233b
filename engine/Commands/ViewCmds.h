#pragma once

#include "Commands/BaseUndoCmd.h"
#include "graphics/Vectors.h"

namespace ofx::lumarq {

class Application;
class ApplicationBaseMode;
class TextureMappingMode;

// Commands that change how the project is looked at, not the project.

/// The only way in which the mode changes. It also brings the editor and the cursor in line with the new mode.
class SetApplicationModeCmd : public BaseUndoCmd {
public:
    SetApplicationModeCmd(Application* application, ApplicationBaseMode* mode)
        : application(application), newMode(mode) {}
    void exec() override;
    void undo() override;

private:
    void enter(ApplicationBaseMode* mode, const ofVec3f& translation);

    Application* application;
    ApplicationBaseMode* prevMode = nullptr;
    ApplicationBaseMode* newMode;
    ofVec3f prevTranslation{};
};

/// Pans the canvas of whichever mode is current.
class TranslateCanvasCmd : public BaseUndoCmd {
public:
    TranslateCanvasCmd(Application* application, const ofVec3f& from, const ofVec3f& to)
        : application(application), fromTranslation(from), toTranslation(to) {}
    void exec() override;
    void undo() override;

private:
    Application* application;
    ofVec3f fromTranslation;
    ofVec3f toTranslation;
};

class SetTexMapDrawModeCmd : public BaseUndoCmd {
public:
    SetTexMapDrawModeCmd(TextureMappingMode* mode, int drawMode) : textureMappingMode(mode), newDrawMode(drawMode) {}
    void exec() override;
    void undo() override;

private:
    TextureMappingMode* textureMappingMode;
    int oldDrawMode = 0;
    int newDrawMode;
};

} // namespace ofx::lumarq
