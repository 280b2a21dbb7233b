#pragma once

#include "Application/Modes/ApplicationBaseMode.h"

namespace ofx::lumarq {

/// The selected surface's texture coordinates are edited on its unwarped texture, which lies on a canvas that can be
/// panned. A window point less the pan is a point in texture pixels.
class TextureMappingMode : public ApplicationBaseMode {
public:
    /// What is drawn over the texture.
    enum DrawMode { TRANSLUCENT_SURFACES = 0, OPAQUE_SURFACES = 1, TEXTURE_ONLY = 2, DRAW_MODE_COUNT };

    static TextureMappingMode* instance();

    void setup(Application* app) override;
    void update(Application* app) override;
    void draw(Application* app) override;
    /// The selected surface's whole texture, at the origin.
    static void drawTexture(Application* app);

    void onKeyPressed(Application* app, const ofKeyEventArgs& args) override;
    void onMousePressed(Application* app, ofMouseEventArgs& args) override;
    void onMouseReleased(Application* app, ofMouseEventArgs& args) override;
    void onMouseDragged(Application* app, ofMouseEventArgs& args) override;
    void onBackgroundPressed(Application* app, const GuiBackgroundEvent& event) override;
    void onGuiEvent(Application*, const GuiEvent&) override {}

    ofVec3f getTranslation() const override { return canvasTranslate; }
    void setTranslation(ofVec3f translation) override { canvasTranslate = canvasTranslateBase = translation; }

    /// The next draw repairs a value that is no DrawMode.
    void setDrawMode(int mode) { drawMode = mode; }
    int getDrawMode() const { return drawMode; }
    int getNextDrawMode() const;
    int getPrevDrawMode() const;

    /// In texture pixels. With no handle selected, all coordinates move.
    static void moveSelectedTexCoord(Application* app, Vec2 offset);

private:
    TextureMappingMode() = default;

    void drawCanvas(Application* app) const;
    void toTextureSpace(ofMouseEventArgs& args) const;

    static inline TextureMappingMode* _instance = nullptr;
    bool translatingCanvas = false;
    bool dragTexCoordArea = false;
    int drawMode = TRANSLUCENT_SURFACES;
    /// Window pixels during a pan; texture pixels, and of the last step, during a drag of the texture area.
    ofVec3f clickPosition{};
    ofVec3f canvasTranslate{};
    ofVec3f canvasTranslateAtClick{};
    /// The pan to which a drag adds the mouse's travel.
    ofVec3f canvasTranslateBase{};
    Vec2 texCoordAtClick;
};

} // namespace ofx::lumarq
