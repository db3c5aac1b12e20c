/*
 * Works out which pixels a camera draws to and converts points between world and screen.
 * pixelRect() feeds aspect(), which feeds projectionMatrix(), and both point conversions combine
 * the rectangle with worldToClipMatrix(). These results are computed anew on each call, so a
 * changed target, screen size or viewport takes effect at once. The camera is registered with its
 * world's renderer from onEnable() to onDisable().
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ViewFrame.h"

namespace engine {

void Camera::setFieldOfView(float degrees) { fieldOfView_ = std::clamp(degrees, 1e-3f, 179.f); }

bool Camera::drawsLayer(int layer) const {
    // The range check comes first because shifting a 32-bit mask by a negative count or by 32 and
    // more is undefined.
    return layer >= 0 && layer < 32 && (cullingMask_ >> layer & 1u);
}

PixelRect Camera::pixelRect() const {
    int w = 0, h = 0;
    if (target_) {
        w = target_->width();
        h = target_->height();
    } else {
        const glm::ivec2 screen = world().module<Renderer>().screenSize();
        w = screen.x;
        h = screen.y;
    }
    auto px = [](float f, int size) {
        return static_cast<int>(std::lround(std::clamp(f, 0.f, 1.f) * static_cast<float>(size)));
    };
    // Both edges are rounded, not the size, so neighbouring views share an edge without gap or
    // overlap: on 101 pixels, halves become 0 to 51 and 51 to 101.
    const int x0 = px(rect_.x, w), y0 = px(rect_.y, h);
    const int x1 = px(rect_.x + rect_.width, w), y1 = px(rect_.y + rect_.height, h);
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

float Camera::aspect() const {
    const PixelRect r = pixelRect();
    return r.width > 0 && r.height > 0 ? static_cast<float>(r.width) / static_cast<float>(r.height) : 1.f;
}

Mat4 Camera::worldToCameraMatrix() const {
    // Drawn where its object is drawn: a cab camera rides an interpolated truck.
    const Mat4 drawn = world().drawnMatrix(transform());
    const Vec3 position(drawn[3]);
    // Normalizing the axes strips the object's scale, which would otherwise distort the rotation
    // taken from the matrix.
    const Quat rotation = glm::normalize(glm::quat_cast(glm::mat3(glm::normalize(Vec3(drawn[0])),
                                                                   glm::normalize(Vec3(drawn[1])),
                                                                   glm::normalize(Vec3(drawn[2])))));
    return worldToEye(position, rotation);
}

Mat4 Camera::projectionMatrix() const {
    const float a = aspect();
    // Keeps the near plane above zero and the far plane beyond it, so the projection never divides
    // by an empty depth range.
    const float nearPlane = std::max(near_, 1e-4f);
    const float farPlane = std::max(far_, nearPlane * 1.001f);
    Mat4 p;
    if (orthographic())
        p = glm::ortho(-orthographicSize_ * a, orthographicSize_ * a, -orthographicSize_,
                       orthographicSize_, nearPlane, farPlane);
    else
        p = glm::perspective(glm::radians(fieldOfView_), a, nearPlane, farPlane);
    return p * gameToOpenGlEye();
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
    const PixelRect r = pixelRect();
    const Vec4 clip = worldToClipMatrix() * Vec4(world, 1.f);
    const float distance = Vec3(worldToCameraMatrix() * Vec4(world, 1.f)).z;
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const Vec2 ndc(clip.x / w, clip.y / w);
    // Maps -1..1 onto the rectangle: with x 0 and width 800, an ndc.x of 0.5 lands on pixel 600.
    return {static_cast<float>(r.x) + (ndc.x * 0.5f + 0.5f) * static_cast<float>(r.width),
            static_cast<float>(r.y) + (ndc.y * 0.5f + 0.5f) * static_cast<float>(r.height), distance};
}

Vec3 Camera::screenToWorldPoint(const Vec3& screen) const {
    const PixelRect r = pixelRect();
    const Vec2 ndc(r.width > 0 ? (screen.x - static_cast<float>(r.x)) / static_cast<float>(r.width) * 2.f - 1.f : 0.f,
                   r.height > 0 ? (screen.y - static_cast<float>(r.y)) / static_cast<float>(r.height) * 2.f - 1.f : 0.f);
    // Where the point at that depth lands in clip space, then back through the inverse.
    const Vec4 atDepth = projectionMatrix() * Vec4(0.f, 0.f, screen.z, 1.f);
    const float ndcZ = atDepth.z / atDepth.w;
    // The inverse projection leaves a homogeneous point, so it must be divided by its own w.
    const Vec4 world = glm::inverse(worldToClipMatrix()) * Vec4(ndc, ndcZ, 1.f);
    return Vec3(world) / world.w;
}

void Camera::onEnable() { world().module<Renderer>().add(*this); }
void Camera::onDisable() { world().module<Renderer>().remove(*this); }

}  // namespace engine
