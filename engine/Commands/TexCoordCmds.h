#pragma once

#include <vector>

#include "Commands/BaseUndoCmd.h"
#include "Gui/Widgets/TextureEditorWidget.h"

namespace ofx::lumarq {

// The index of a texture coordinate is here that of its handle in the texture editor.

/// Only remembers the texture coordinates; the editor then moves them all.
class MvAllTexCoordsCmd : public BaseUndoCmd {
public:
    MvAllTexCoordsCmd(BaseSurface* surface, TextureEditorWidget* textureEditor)
        : targetSurface(surface), textureEditor(textureEditor) {}
    void exec() override;
    void undo() override;

private:
    std::vector<Vec2> savedTexCoords;
    SurfaceRef<> targetSurface;
    TextureEditorWidget* textureEditor;
};

/// Moves whichever handle is selected, by an offset in texture pixels.
class MvTexCoordCmd : public BaseUndoCmd {
public:
    MvTexCoordCmd(int texCoordIndex, Vec2 translation) : texCoordIndex(texCoordIndex), translation(translation) {}
    void exec() override;
    void undo() override;

private:
    int texCoordIndex;
    Vec2 translation;
};

/// Runs after a drag, with the normalised position that the coordinate had before it.
class SaveTexCoordPosCmd : public BaseUndoCmd {
public:
    SaveTexCoordPosCmd(int texCoordIndex, Vec2 position) : texCoordIndex(texCoordIndex), savedPosition(position) {}
    void exec() override;
    void undo() override;

private:
    int texCoordIndex;
    Vec2 savedPosition;
};

class SelTexCoordCmd : public BaseUndoCmd {
public:
    SelTexCoordCmd(TextureEditorWidget* textureEditor, int texCoordIndex)
        : textureEditor(textureEditor), texCoordIndex(texCoordIndex) {}
    void exec() override;
    void undo() override;

private:
    TextureEditorWidget* textureEditor;
    int texCoordIndex;
    int prevSelectedTexCoord = -1;
};

class SelNextTexCoordCmd : public BaseUndoCmd {
public:
    explicit SelNextTexCoordCmd(TextureEditorWidget* textureEditor) : textureEditor(textureEditor) {}
    void exec() override;
    void undo() override;

private:
    TextureEditorWidget* textureEditor;
    int prevSelectedTexCoord = -1;
};

class SelPrevTexCoordCmd : public BaseUndoCmd {
public:
    explicit SelPrevTexCoordCmd(TextureEditorWidget* textureEditor) : textureEditor(textureEditor) {}
    void exec() override;
    void undo() override;

private:
    TextureEditorWidget* textureEditor;
    int prevSelectedTexCoord = -1;
};

class DeselectTexCoordCmd : public BaseUndoCmd {
public:
    explicit DeselectTexCoordCmd(TextureEditorWidget* textureEditor) : textureEditor(textureEditor) {}
    void exec() override;
    void undo() override;

private:
    TextureEditorWidget* textureEditor;
    int prevSelectedTexCoord = -1;
};

} // namespace ofx::lumarq
