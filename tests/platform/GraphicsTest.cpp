/*
 * Draws with the graphics layer into a real window and reads the pixels back, to check that
 * styles, framebuffers, textures, text and a toggle do not disturb one another. Most tests change
 * some drawing state, draw again afterwards and look for traces of it in the second result.
 */
#include <GL/glew.h>

#include "graphics/BitmapText.h"
#include "graphics/Fbo.h"
#include "graphics/Mesh.h"
#include "graphics/Screen.h"
#include "graphics/Shapes.h"
#include "graphics/Style.h"
#include "gui/Toggle.h"
#include "support/Fixtures.h"
#include "support/Picture.h"

namespace {

using Graphics = WindowTest;

TEST_F(Graphics, PoppingTheStyleUndoesEvenDirectBlendingCalls) {
    const Picture picture = render([] {
        ofSetColor({255, 0, 0, 128});
        {
            const ScopedStyle style;
            ofSetStyle({.color = GREEN, .fill = false, .rectMode = OF_RECTMODE_CENTER});
            ofDrawRectangle({100, 100, 40, 40});
            glBlendFunc(GL_ONE, GL_ZERO);
        }
        // If the blending call survived the scope, the red would appear at full strength instead
        // of 128. If the centred mode survived, the rectangle would span -5 to 5 and miss the
        // pixel at {8, 8}.
        ofDrawRectangle({0, 0, 10, 10});
    });
    EXPECT_THAT(picture.at(8, 8), looksLike({128, 0, 0}));
    // Centred on {100, 100}, the outline runs from 80 to 120: four sides of 40 pixels make 160,
    // with some tolerance at the corners.
    EXPECT_NEAR(picture.count(GREEN, 78, 78, 44, 44), 160, 4);
}

TEST_F(Graphics, AnFboHoldsItsTopRowFirstAndLeavesTheScreenAsItFoundIt) {
    ofFbo outer, inner;
    outer.allocate(100, 50);
    inner.allocate(10, 10);
    const Picture picture = render([&] {
        // The shift must not apply inside the framebuffers but must be back for the last draw,
        // which puts the outer one at {300, 200}.
        ofTranslate({300, 200, 0});
        outer.begin();
        inner.begin();
        ofClear(RED);
        // Ending the inner framebuffer has to return to the outer one, not to the screen, or the
        // blue would fill the window.
        inner.end();
        ofClear(BLUE);
        inner.draw(0, 0);
        outer.end();
        outer.draw(0, 0);
    });
    EXPECT_EQ(picture.count(RED, 300, 200, 10, 10), 100);
    EXPECT_EQ(picture.count(BLUE, 0, 0, 1024, 768), 100 * 50 - 100);
}

TEST_F(Graphics, TexturesBindTheirCurrentIdButOwnTheirOriginalObject) {
    const ofTexture green = makePlainTexture(GREEN);
    ofTexture red = makePlainTexture(RED);
    const unsigned redName = red.getTextureData().textureID;
    ofTexture copy = red;
    red.clear();
    EXPECT_THAT(render([&] { copy.draw(0, 0); }).at(5, 5), looksLike(RED));

    // Overwriting the id changes what is bound but not what is owned: clear() then deletes the red
    // object, whose last owner this is, and spares the green one.
    copy.getTextureData().textureID = green.getTextureData().textureID;
    EXPECT_THAT(render([&] { copy.draw(0, 0); }).at(5, 5), looksLike(GREEN));
    copy.clear();
    EXPECT_FALSE(glIsTexture(redName));
    EXPECT_TRUE(glIsTexture(green.getTextureData().textureID));
}

TEST_F(Graphics, TextureCoordinatesCountPixelsUnlessNormalised) {
    const ofTexture gradient = makeGradient();
    ofMesh mesh = ofMesh::rectangle({0, 0, 0}, 200, 200);
    mesh.texCoords = {{0, 0}, {128, 0}, {128, 256}, {0, 256}};
    const Picture picture = render([&] {
        gradient.bind();
        mesh.draw();
        gradient.unbind();
    });
    EXPECT_THAT(picture.at(100, 100), showsTexel(0.25, 0.5));
}

TEST_F(Graphics, WhatHasNoTextureKeepsItsColourBetweenTexturedDraws) {
    const ofTexture red = makePlainTexture(RED);
    const Action untextured[] = {
        [] {
            ofDrawRectangle({300, 300, 50, 50});
        },
        [] {
            ofMesh::rectangle({300, 300, 0}, 50, 50).draw();
        },
    };
    for (const Action& draw : untextured) {
        const Picture picture = render([&] {
            red.draw(0, 0);
            ofSetColor(GREEN);
            // A red texture still bound here would tint the green, and texturing left switched off
            // would turn the last square white.
            draw();
            ofSetColor(WHITE);
            red.draw(500, 0);
        });
        EXPECT_THAT(picture.at(320, 320), looksLike(GREEN));
        EXPECT_THAT(picture.at(505, 5), looksLike(RED));
    }
}

TEST_F(Graphics, BytesThatTheFontLacksShowAsQuestionMarks) {
    const auto picture = [](const char* text) { return render([&] { ofDrawBitmapString(text, 10, 20); }); };
    // The accented letter is two bytes in UTF-8 and the tab is one, hence three question marks.
    EXPECT_TRUE(picture("caf\xc3\xa9\t").looksLike(picture("caf???")));
    EXPECT_GT(picture("caf???").count(WHITE, 10, 12, 40, 9), 30);
}

TEST_F(Graphics, AToggleReactsToRealClicksOnlyWhileItIsDrawn) {
    ofxToggle toggle;
    toggle.registerMouseEvents();
    Recorder flips(toggle.getParameter().changed);
    Recorder presses(ofEvents().mousePressed);
    const auto click = [&](const Action& draw) {
        render(draw);
        shell("xdotool search --name dizEzavur mousemove --window %1 50 10 click 1");
        // Waiting for the press proves that the click arrived, so an empty list of flips means
        // that the toggle ignored it.
        EXPECT_TRUE(eventually([&] { return render(draw), !presses.take().empty(); }));
        return flips.take();
    };
    EXPECT_THAT(click([] {}), IsEmpty());
    EXPECT_THAT(click([&] { toggle.draw(); }), ElementsAre(true));
    EXPECT_THAT(click([] {}), IsEmpty());
}

} // namespace
