/*
 * Makes moving, dragging and selecting texture coordinates undoable. What undo needs is either
 * given to the constructor or recorded by exec before it changes the selection, so exec has to run
 * first. Some commands use the editor pointer they were given, others fetch the editor from the
 * Gui singleton.
 */
#include "Commands/TexCoordCmds.h"

#include "Gui/Gui.h"
#include "Utils/Index.h"

namespace ofx::lumarq {

void MvAllTexCoordsCmd::exec() {
    logExec("MvAllTexCoordsCmd");
    savedTexCoords = targetSurface->getTexCoords();
}

void MvAllTexCoordsCmd::undo() {
    logUndo("MvAllTexCoordsCmd");
    if (!targetSurface || savedTexCoords.empty() || targetSurface->getTexCoords().empty()) return;
    // One coordinate is enough to find the way back, as all moved by the same offset. The
    // difference is normalised, while the editor moves by texture pixels: from 0.25 to 0.35 on a
    // texture 200 wide gives -0.1, so -20 pixels.
    const Vec2 wayBack = savedTexCoords.front() - targetSurface->getTexCoords().front();
    textureEditor->moveTexCoords(wayBack * targetSurface->getTextureSize());
}

void MvTexCoordCmd::exec() {
    logExec("MvTexCoordCmd");
    Gui::instance()->getTextureEditorWidget()->moveSelection(translation);
}

void MvTexCoordCmd::undo() {
    logUndo("MvTexCoordCmd");
    Gui::instance()->getTextureEditorWidget()->moveSelection(-translation);
}

void SaveTexCoordPosCmd::exec() {
    // The drag has already moved the coordinate, so there is nothing left to do but log.
    logExec("SaveTexCoordPosCmd");
}

void SaveTexCoordPosCmd::undo() {
    logUndo("SaveTexCoordPosCmd");
    Gui::instance()->getTextureEditorWidget()->moveTexCoordTo(texCoordIndex, savedPosition);
}

void SelTexCoordCmd::exec() {
    logExec("SelTexCoordCmd");
    prevSelectedTexCoord = textureEditor->getSelectedTexCoord();
    textureEditor->selectTexCoord(texCoordIndex);
}

void SelTexCoordCmd::undo() {
    logUndo("SelTexCoordCmd");
    textureEditor->selectTexCoord(prevSelectedTexCoord);
}

void SelNextTexCoordCmd::exec() {
    logExec("SelNextTexCoordCmd");
    prevSelectedTexCoord = textureEditor->getSelectedTexCoord();
    textureEditor->selectNextTexCoord();
}

void SelNextTexCoordCmd::undo() {
    logUndo("SelNextTexCoordCmd");
    textureEditor->selectTexCoord(prevSelectedTexCoord);
}

void SelPrevTexCoordCmd::exec() {
    logExec("SelPrevTexCoordCmd");
    prevSelectedTexCoord = textureEditor->getSelectedTexCoord();
    textureEditor->selectPrevTexCoord();
}

void SelPrevTexCoordCmd::undo() {
    logUndo("SelPrevTexCoordCmd");
    textureEditor->selectTexCoord(prevSelectedTexCoord);
}

void DeselectTexCoordCmd::exec() {
    logExec("DeselectTexCoordCmd");
    const Joints& joints = textureEditor->getJoints();
    // -1 stands for no selection and fails the index check in undo. If several joints are
    // selected, the last one is remembered.
    prevSelectedTexCoord = -1;
    for (int index = 0; index < std::ssize(joints); ++index) {
        if (joints[index].isSelected()) prevSelectedTexCoord = index;
    }
    textureEditor->unselectAllJoints();
}

void DeselectTexCoordCmd::undo() {
    logUndo("DeselectTexCoordCmd");
    Joints& joints = textureEditor->getJoints();
    if (isIndexOf(prevSelectedTexCoord, joints)) joints[prevSelectedTexCoord].select();
}

} // namespace ofx::lumarq
