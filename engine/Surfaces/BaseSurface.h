#pragma once

#include <memory>
#include <vector>

#include "Sources/BaseSource.h"
#include "Surfaces/SurfaceType.h"
#include "Types/Vec2.h"
#include "Types/Vec3.h"
#include "core/Events.h"
#include "graphics/Mesh.h"
#include "graphics/Polyline.h"
#include "graphics/Rectangle.h"

namespace ofx::lumarq {

/// A textured mesh. Vertices are window pixels; texture coordinates, one per vertex, run from 0 to 1.
/// Until it is given a source it shows its own checkerboard.
class BaseSurface {
public:
    BaseSurface();
    BaseSurface(const BaseSurface&) = delete;
    BaseSurface& operator=(const BaseSurface&) = delete;
    virtual ~BaseSurface() = default;

    /// Builds the kind's default mesh.
    virtual void setup() = 0;
    virtual void draw();

    /// A bad index is logged and changes nothing. A list of another length than the mesh's throws std::runtime_error.
    virtual void setVertex(int index, Vec3 position);
    virtual void setVertices(const std::vector<Vec3>& vertices);
    virtual void setTexCoord(int index, Vec2 texCoord);
    virtual void setTexCoords(const std::vector<Vec2>& texCoords);
    virtual void moveBy(Vec3 offset);

    virtual SurfaceType getType() const = 0;
    virtual bool hitTest(Vec2 point) const;
    /// In window pixels.
    virtual ofPolyline getHitArea() const;
    /// In pixels of the source's texture; a single point when it has none.
    virtual ofPolyline getTextureHitArea() const;
    virtual std::vector<Vec3> getVertices() const { return Vec3::fromOf(mesh.vertices); }
    virtual std::vector<Vec2> getTexCoords() const { return Vec2::fromOf(mesh.texCoords); }

    /// Same kind, geometry and source, with the source's reference count raised. A checkerboard is not shared.
    virtual std::unique_ptr<BaseSurface> clone() const = 0;

    /// The caller does the reference counting.
    void setSource(BaseSource* newSource) { source = newSource; }
    BaseSource* getSource() const { return source; }
    BaseSource* getDefaultSource() const { return defaultSource.get(); }
    /// In pixels; zero while the source has no texture.
    Vec2 getTextureSize() const;

    void setMoved(bool hasMoved) { moved = hasMoved; }
    /// Absolute, about the centre of the bounding box. The scale must stay above 0.
    void scaleTo(float newScale);
    float getScale() const { return scale; }
    const ofRectangle& getBoundingBox();
    /// Changes made through it fire no event.
    ofMesh& getMesh() { return mesh; }

    /// Draws the whole texture unwarped. The caller sets the colour and normalised texture coordinates.
    void drawTexture(Vec3 position) const;

    /// Expires when the surface is destroyed; see SurfaceRef.
    std::weak_ptr<const void> getLifetime() const { return lifetime; }

    ofEvent<std::vector<Vec3>> verticesChangedEvent;
    ofEvent<int> vertexChangedEvent;

protected:
    using Indices = std::vector<int>;

    /// Replaces the mesh by one without triangles, and fires nothing.
    void resetMesh(const std::vector<Vec3>& vertices, const std::vector<Vec2>& texCoords);
    void drawTextured(const ofMesh& shape) const;
    void copyGeometryAndSourceTo(BaseSurface& copy) const;
    void notifyVerticesChanged() const;

    /// Closed outlines through the vertices, or the texture coordinates, at these indices.
    ofPolyline vertexOutline(const Indices& indices) const;
    ofPolyline textureOutline(const Indices& indices) const;
    /// From the first given up to the last vertex.
    Indices indicesFrom(int first) const;

    static Vec2 windowSize();

    ofMesh mesh;
    BaseSource* source = nullptr;

private:
    void createDefaultTexture();

    ofRectangle boundingBox;
    ofTexture defaultTexture;
    std::unique_ptr<BaseSource> defaultSource;
    bool moved = false;
    float scale = 1;
    std::shared_ptr<const void> lifetime = std::make_shared<char>();
};

} // namespace ofx::lumarq
