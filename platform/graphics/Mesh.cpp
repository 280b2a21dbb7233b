/*
 * Draws indexed triangles from arrays in client memory, so the vectors must stay unchanged until
 * the draw call returns. Texture coordinates take part only when there is one for each vertex.
 */
#include "graphics/Mesh.h"

#include <GL/glew.h>

#include "graphics/TextureShader.h"

ofMesh ofMesh::rectangle(const ofVec3f& topLeft, float width, float height) {
    const ofVec3f across(width, 0, 0);
    const ofVec3f down(0, height, 0);
    // Both triangles share the diagonal from the top left corner (0) to the bottom right one (2).
    return {.vertices = {topLeft, topLeft + across, topLeft + across + down, topLeft + down},
            .texCoords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
            .indices = {0, 2, 3, 0, 1, 2}};
}

void ofMesh::addTriangle(std::uint32_t first, std::uint32_t second, std::uint32_t third) {
    indices.insert(indices.end(), {first, second, third});
}

void ofMesh::draw() const {
    if (indices.empty()) return;

    stopTextureShaderIfReleased();
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, vertices.data());
    if (texCoords.size() == vertices.size()) {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, 0, texCoords.data());
    }

    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, indices.data());

    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

void ofMesh::drawWireframe() const {
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    draw();
    // The polygon mode outlives the call, so without this line later shapes would be drawn as
    // outlines too.
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}
