#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ThreadTime.h"
#include "engine/render/ViewFrame.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

// Metres in front of the view that get shadows: near enough that a truck's shadow is
// a few texels of the map per wheel, far enough that the road ahead has them.
constexpr float kShadowDistance = 45.f;
constexpr float kShadowCasterReach = 200.f;  // how far towards the sun casters may stand
constexpr int kShadowMapSize = 2048;
// Smaller on screen than this, an item is a speck at most a pixel would blink with:
// it is not drawn.
constexpr float kSmallestDrawnPixels = 1.f;
// A caster spanning fewer shadow-map texels than this casts nothing: the soft filter,
// some three texels across, would blur its shadow away.
constexpr float kSmallestCasterTexels = 2.f;

template <class T>
void removeFrom(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

Vec3 rgb(const Color& c, float scale = 1.f) { return Vec3(c.r, c.g, c.b) * scale; }

// Runs `call`, a call into the graphics driver, adding this thread's CPU time in it to
// `total`.
template <class Call>
void inDriver(double& total, Call&& call) {
    const double start = threadCpuMilliseconds();
    call();
    total += threadCpuMilliseconds() - start;
}

// The most pixels (or shadow-map texels) the box spans from any side, where one metre
// spans `perMetre` of them.
float spanned(const Bounds& bounds, float perMetre) { return 2.f * glm::length(bounds.extents) * perMetre; }

// The item as drawn where one metre spans `perMetre` pixels (or shadow-map texels): its
// mesh's coarser stand-in where its girth spans fewer than that mesh allows.
DrawItem coarsened(const DrawItem& item, const Bounds& bounds, float perMetre) {
    const Mesh* coarser = item.mesh->coarser();
    if (!coarser) return item;
    const Vec3 s = bounds.extents * 2.f;
    const float girth = std::max(std::min(s.x, s.y), std::min(std::max(s.x, s.y), s.z));  // the middle size
    if (girth * perMetre >= item.mesh->coarserBelow()) return item;
    DrawItem out = item;
    out.mesh = coarser;
    return out;
}

// A square of one metre facing -Z, uv over it; scaled and turned to the camera per halo.
Mesh makeHaloQuad() {
    Mesh quad("halo");
    quad.setVertices({{-0.5f, -0.5f, 0.f}, {0.5f, -0.5f, 0.f}, {0.5f, 0.5f, 0.f}, {-0.5f, 0.5f, 0.f}});
    quad.setNormals(std::vector<Vec3>(4, Vec3(0.f, 0.f, -1.f)));
    quad.setUv({{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}});
    quad.setTriangles({0, 2, 1, 0, 3, 2});
    return quad;
}

}  // namespace

Renderer::Renderer(World& world) : Module(world), haloQuad_(makeHaloQuad()) {}

Renderer::~Renderer() {
    if (window_) window_->detachFromRenderer();
}

glm::ivec2 Renderer::screenSize() const { return window_ ? window_->drawableSize() : headlessSize_; }

void Renderer::setHeadlessScreenSize(int width, int height) {
    headlessSize_ = glm::max(glm::ivec2(width, height), glm::ivec2(1));
}

int Renderer::addOverlayDrawer(OverlayDrawer drawer) {
    overlay_.emplace_back(nextOverlayId_, std::move(drawer));
    return nextOverlayId_++;
}

void Renderer::removeOverlayDrawer(int id) {
    overlay_.erase(std::remove_if(overlay_.begin(), overlay_.end(),
                                  [id](const auto& entry) { return entry.first == id; }),
                   overlay_.end());
}

std::vector<Camera*> Renderer::cameras() const {
    std::vector<Camera*> out = cameras_;
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        const bool aScreen = !a->targetTexture(), bScreen = !b->targetTexture();
        if (aScreen != bScreen) return !aScreen;
        return a->depth() < b->depth();
    });
    return out;
}

Camera* Renderer::mainCamera() const {
    const std::vector<Camera*> all = cameras();
    for (Camera* c : all)
        if (c->gameObject().compareTag("MainCamera")) return c;
    for (Camera* c : all)
        if (!c->targetTexture()) return c;
    return nullptr;
}

std::optional<Image> Renderer::readPixels(const RenderTexture& texture) {
    if (!window_) return std::nullopt;
    GlDevice& gl = window_->device();
    const std::optional<GlDevice::Target> target = gl.textureTarget(texture);
    if (!target) return std::nullopt;
    return gl.readPixels(target->framebuffer, target->size);
}

void Renderer::add(Camera& camera) { cameras_.push_back(&camera); }
void Renderer::remove(Camera& camera) { removeFrom(cameras_, &camera); }
void Renderer::add(RenderComponent& renderer) { renderers_.push_back(&renderer); }
void Renderer::remove(RenderComponent& renderer) { removeFrom(renderers_, &renderer); }
void Renderer::add(Light& light) { lights_.push_back(&light); }
void Renderer::remove(Light& light) { removeFrom(lights_, &light); }

void Renderer::endFrame() {
    if (!window_) return;
    const double start = threadCpuMilliseconds();
    GlDevice& gl = window_->device();
    const glm::ivec2 windowSize = window_->drawableSize();
    stats_ = {};
    inDriver(stats_.driverMilliseconds, [&] { gl.beginFrame(quality_, windowSize); });
    stats_.gpuMilliseconds = gl.lastGpuMilliseconds();

    items_.clear();
    for (RenderComponent* r : renderers_) r->collect(items_);
    // Every pass culls by the same boxes: worked out once, and once for a renderer's
    // runs, which share a mesh and a place.
    bounds_.resize(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const DrawItem& item = items_[i];
        const DrawItem* before = i > 0 ? &items_[i - 1] : nullptr;
        bounds_[i] = before && before->mesh == item.mesh && before->model == item.model
                         ? bounds_[i - 1]
                         : transformBounds(item.mesh->bounds(), item.model);
    }
    const std::vector<Camera*> order = cameras();
    const Light* sun = lights_.empty() ? nullptr : lights_.front();

    shadowMode_ = ShadowQuality::Disable;
    if (sun && sun->shadows() != LightShadows::None && quality_.shadows() != ShadowQuality::Disable &&
        !order.empty()) {
        const ShadowQuality wanted =
            sun->shadows() == LightShadows::Soft ? ShadowQuality::All : ShadowQuality::HardOnly;
        const ShadowQuality mode = std::min(wanted, quality_.shadows());
        const Camera* view = mainCamera();
        drawShadows(view ? view : order.front(), *sun, mode);
    }

    // Where no camera draws, the screen is black.
    inDriver(stats_.driverMilliseconds, [&] {
        gl.beginView(gl.screenTarget(), {0, 0, gl.screenTarget().size.x, gl.screenTarget().size.y},
                     ClearMode::Color, Color::black());
    });
    for (const Camera* camera : order) drawCamera(*camera, sun);
    inDriver(stats_.driverMilliseconds, [&] { gl.presentScene(windowSize); });

    const OverlayFrame overlay = window_->drawOverlay(overlay_);
    stats_.overlayDrawCalls = overlay.drawCalls;
    stats_.driverMilliseconds += overlay.driverMilliseconds;
    gl.endTiming();
    stats_.drawCalls = gl.drawCalls() + stats_.overlayDrawCalls;
    stats_.shadowDrawCalls = gl.shadowDrawCalls();
    stats_.instancesDrawn = gl.instancesDrawn();
    stats_.triangles = gl.triangles() + overlay.triangles;
    stats_.openGlError = gl.takeError(window_->capturing());
    if (stats_.openGlError && !reportedGlError_) {
        reportedGlError_ = true;  // once: a fault that repeats every frame would flood the log
        Log::error("OpenGL error " + std::to_string(stats_.openGlError) + " while drawing a frame");
    }
    inDriver(stats_.driverMilliseconds, [&] { window_->finishFrame(); });
    stats_.cpuMilliseconds = threadCpuMilliseconds() - start;
}

void Renderer::drawShadows(const Camera* view, const Light& sun, ShadowQuality mode) {
    // The smallest sphere around the part of the view near enough to show shadows, seen
    // from the sun: the tighter it is, the finer the shadow map's texels.
    const Transform& eye = view->transform();
    float reach = 0.f;
    Vec3 centre{0.f};
    const float depth = std::min(view->farClipPlane(), kShadowDistance);
    if (view->orthographic()) {
        centre = eye.position() + eye.forward() * (depth * 0.5f);
        const float h = view->orthographicSize(), w = h * view->aspect();
        reach = std::sqrt(w * w + h * h + depth * depth * 0.25f);
    } else {
        const float near = std::min(view->nearClipPlane(), depth);
        const float tanV = std::tan(glm::radians(view->fieldOfView()) * 0.5f), tanH = tanV * view->aspect();
        const float k2 = tanV * tanV + tanH * tanH;
        // Along the view, the point as far from the near corners as from the far ones.
        const float along = std::min(depth, (depth + near) * 0.5f * (1.f + k2));
        centre = eye.position() + eye.forward() * along;
        const float toFar = std::sqrt((depth - along) * (depth - along) + depth * depth * k2);
        const float toNear = std::sqrt((along - near) * (along - near) + near * near * k2);
        reach = std::max(toFar, toNear);
    }
    const Quat sunRotation = sun.transform().rotation();
    Mat4 toSun = worldToEye(centre, sunRotation);
    // Move the box by whole shadow-map texels only, so shadow edges do not crawl as the
    // view moves.
    const float texel = 2.f * reach / static_cast<float>(kShadowMapSize);
    const Vec3 local = Vec3(worldToEye(Vec3(0.f), sunRotation) * Vec4(centre, 1.f));
    const Vec3 snapped(std::floor(local.x / texel) * texel, std::floor(local.y / texel) * texel, local.z);
    toSun = glm::translate(Mat4(1.f), local - snapped) * toSun;
    const Mat4 projection =
        glm::ortho(-reach, reach, -reach, reach, -(reach + kShadowCasterReach), reach) * gameToOpenGlEye();
    const Mat4 sunClip = projection * toSun;

    const Frustum box(sunClip);
    list_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const DrawItem& item = items_[i];
        if (!item.castShadows) continue;
        const Bounds& bounds = bounds_[i];
        if (spanned(bounds, 1.f / texel) < kSmallestCasterTexels || !box.intersects(bounds)) continue;
        list_.add(coarsened(item, bounds, 1.f / texel));
    }
    list_.build(DrawList::Kind::Shadow);
    inDriver(stats_.driverMilliseconds, [&] { window_->device().drawShadowMap(list_, sunClip); });
    // Clip space to shadow-map coordinates happens in the shader.
    shadowMatrix_ = sunClip;
    shadowTexel_ = texel;
    shadowMode_ = mode;
    shadowStrength_ = std::clamp(sun.shadowStrength(), 0.f, 1.f);
}

void Renderer::drawCamera(const Camera& camera, const Light* sun) {
    GlDevice& gl = window_->device();
    PixelRect viewport = camera.pixelRect();
    GlDevice::Target target;
    if (const auto& texture = camera.targetTexture()) {
        const std::optional<GlDevice::Target> t = gl.textureTarget(*texture);
        if (!t) return;
        target = *t;
    } else {
        target = gl.screenTarget();
        viewport = gl.toScreenTarget(viewport, window_->drawableSize());
    }
    if (viewport.width <= 0 || viewport.height <= 0) return;
    inDriver(stats_.driverMilliseconds,
             [&] { gl.beginView(target, viewport, camera.clearMode(), camera.backgroundColor()); });

    const Mat4 worldToClip = camera.worldToClipMatrix();
    const Frustum frustum(worldToClip);
    const Vec3 eye = camera.transform().position();
    const bool sky = camera.clearMode() == ClearMode::Sky;
    // Pixels a metre spans on screen: at a metre away, or anywhere when orthographic.
    const float pixelsPerMetre =
        static_cast<float>(viewport.height) /
        (camera.orthographic() ? 2.f * camera.orthographicSize()
                               : 2.f * std::tan(glm::radians(camera.fieldOfView()) * 0.5f));
    // Beyond this the haze hides everything: a sky camera leaves it out.
    const float fogEnd = std::min(sky_.visibility, camera.farClipPlane());
    const Quat facing = camera.transform().rotation();
    list_.clear();
    later_.clear();
    panes_.clear();
    halos_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const DrawItem& item = items_[i];
        if (!camera.drawsLayer(item.layer)) continue;
        const Bounds& bounds = bounds_[i];
        if (!frustum.intersects(bounds)) continue;
        const float nearest = glm::length(glm::max(glm::abs(bounds.center - eye) - bounds.extents, Vec3(0.f)));
        if (sky && nearest > fogEnd) continue;
        if (item.material->emission() && item.material->glow() > 0.f) {
            // A square facing the camera, a little in front of the lamp so its housing
            // does not hide the halo's middle. The glow outshines the lamp: it shows
            // even where the lamp itself is too small to draw.
            const float size = item.material->glow() * 2.f;
            const Vec3 toEye = eye - bounds.center;
            const float distance = glm::length(toEye);
            if (distance >= size) {
                const Vec3 at = bounds.center + toEye / distance * std::min(size * 0.5f, distance * 0.5f);
                Mat4 model = glm::mat4_cast(facing);
                model[3] = Vec4(at, 1.f);
                halos_.push_back({&haloQuad_, 0, item.material, glm::scale(model, Vec3(size)), item.layer, false, false});
            }
        }
        const float perMetre = camera.orthographic() ? pixelsPerMetre : pixelsPerMetre / std::max(nearest, 1e-3f);
        if (spanned(bounds, perMetre) < kSmallestDrawnPixels) continue;
        if (item.material->transparent()) panes_.push_back({glm::length(bounds.center - eye), i});
        else list_.add(coarsened(item, bounds, perMetre));
    }
    list_.build(DrawList::Kind::Colour);
    std::sort(panes_.begin(), panes_.end(), [](const Pane& a, const Pane& b) { return a.distance > b.distance; });
    for (const Pane& p : panes_) later_.add(items_[p.item]);
    later_.build(DrawList::Kind::InOrder);

    SceneLighting lighting;
    lighting.ambient = rgb(ambient_);
    lighting.groundAmbient = rgb(ambient_) * rgb(sky_.groundBounce);
    if (sun) {
        lighting.toLight = -glm::normalize(sun->transform().forward());
        lighting.lightColor = rgb(sun->color(), sun->intensity());
    }
    lighting.eye = eye;
    lighting.zenith = rgb(sky_.zenith);
    lighting.horizon = rgb(sky_.horizon);
    lighting.fog = sky;
    lighting.fogEnd = fogEnd;
    lighting.sunDiscCosine = std::cos(glm::radians(sky_.sunDiscDegrees));
    lighting.cloudCover = std::clamp(sky_.cloudCover, 0.f, 1.f);
    lighting.shadows = shadowMode_;
    lighting.shadowStrength = shadowStrength_;
    lighting.shadowMatrix = shadowMatrix_;
    lighting.shadowNormalOffset = shadowTexel_ * 1.5f;
    inDriver(stats_.driverMilliseconds, [&] {
        gl.drawScene(list_, worldToClip, lighting, false);
        if (sky) gl.drawSky(worldToClip, lighting);
        gl.drawScene(later_, worldToClip, lighting, true);
    });
    if (!halos_.empty()) {
        later_.clear();
        for (const DrawItem& h : halos_) later_.add(h);
        later_.build(DrawList::Kind::Colour);
        inDriver(stats_.driverMilliseconds, [&] { gl.drawGlow(later_, worldToClip); });
    }
    ++stats_.camerasDrawn;
}

}  // namespace engine
