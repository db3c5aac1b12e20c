#pragma once
// A view of the scene. The renderer draws every enabled camera each frame: those with a
// target texture first, then the rest onto the screen, each group by ascending depth,
// so a higher depth draws over a lower one.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace engine {

class RenderTexture;

enum class Projection { Perspective, Orthographic };
// What a camera does to its part of the target before drawing.
// Sky: the renderer's sky, drawn behind everything, with far surfaces fading into it.
enum class ClearMode { Color, DepthOnly, Nothing, Sky };

// Part of the target, as fractions of its size, from the bottom-left corner.
struct ViewportRect {
    float x = 0.f, y = 0.f, width = 1.f, height = 1.f;
};

// A rectangle of pixels from the bottom-left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class Camera : public Component {
public:
    static constexpr std::uint32_t kEverything = 0xffffffffu;

    Projection projection() const { return projection_; }
    void setProjection(Projection p) { projection_ = p; }
    bool orthographic() const { return projection_ == Projection::Orthographic; }
    void setOrthographic(bool on) { projection_ = on ? Projection::Orthographic : Projection::Perspective; }
    // Vertical, in degrees.
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees);
    // Half the height of the view, in world units.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size) { orthographicSize_ = size; }
    float nearClipPlane() const { return near_; }
    void setNearClipPlane(float distance) { near_ = distance; }
    float farClipPlane() const { return far_; }
    void setFarClipPlane(float distance) { far_ = distance; }

    // Bit n set: objects on layer n are drawn.
    std::uint32_t cullingMask() const { return cullingMask_; }
    void setCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    bool drawsLayer(int layer) const;
    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }
    const ViewportRect& rect() const { return rect_; }
    void setRect(const ViewportRect& rect) { rect_ = rect; }
    const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
    void setTargetTexture(std::shared_ptr<RenderTexture> texture) { target_ = std::move(texture); }
    ClearMode clearMode() const { return clearMode_; }
    void setClearMode(ClearMode mode) { clearMode_ = mode; }
    const Color& backgroundColor() const { return background_; }
    void setBackgroundColor(const Color& color) { background_ = color; }

    // The pixels it draws to on its target, or on the screen.
    PixelRect pixelRect() const;
    float aspect() const;
    // World to the camera's own frame, whose forward is the view direction.
    Mat4 worldToCameraMatrix() const;
    // The camera's frame to clip space as OpenGL takes it.
    Mat4 projectionMatrix() const;
    Mat4 worldToClipMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }
    // Pixels from the bottom-left of the screen (or target); z is the distance in front
    // of the camera, negative behind it.
    Vec3 worldToScreenPoint(const Vec3& world) const;
    // The inverse for a point `screen.z` in front of the camera.
    Vec3 screenToWorldPoint(const Vec3& screen) const;

    void onEnable() override;
    void onDisable() override;

private:
    Projection projection_ = Projection::Perspective;
    float fieldOfView_ = 60.f;
    float orthographicSize_ = 5.f;
    float near_ = 0.3f;
    float far_ = 1000.f;
    std::uint32_t cullingMask_ = kEverything;
    float depth_ = 0.f;
    ViewportRect rect_;
    std::shared_ptr<RenderTexture> target_;
    ClearMode clearMode_ = ClearMode::Color;
    Color background_{0.19f, 0.30f, 0.47f, 1.f};
};

}  // namespace engine
