#pragma once
// A flat ribbon through world points, lying across its own object's forward axis (the
// route on the map: an object turned to face down gives a line flat on the ground).
// The ribbon is rebuilt only when its points, widths or that axis change.
#include <memory>
#include <vector>

#include "engine/render/RenderComponent.h"
#include "engine/render/WidthCurve.h"

namespace engine {

class Mesh;

class LineRenderer : public RenderComponent {
public:
    // Casts and receives no shadows unless told to.
    LineRenderer();
    ~LineRenderer() override;

    const std::vector<Vec3>& positions() const { return positions_; }
    void setPositions(std::vector<Vec3> positions);
    std::size_t positionCount() const { return positions_.size(); }

    const WidthCurve& widthCurve() const { return width_; }
    void setWidthCurve(WidthCurve curve);
    // Extra vertices that round each bend, and each end.
    int cornerVertices() const { return cornerVertices_; }
    void setCornerVertices(int count);
    int capVertices() const { return capVertices_; }
    void setCapVertices(int count);

    // The ribbon as last built: world positions, facing against the object's forward.
    const Mesh& ribbon();

    void collect(std::vector<DrawItem>& out) override;

private:
    void rebuild(const Vec3& facing);

    std::vector<Vec3> positions_;
    WidthCurve width_ = WidthCurve::constant(1.f);
    int cornerVertices_ = 0;
    int capVertices_ = 0;
    std::shared_ptr<Mesh> mesh_;
    bool dirty_ = true;
    Vec3 builtFacing_{0.f};
};

}  // namespace engine
