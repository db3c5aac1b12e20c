#pragma once
// Draws the scene at the end of every frame: the shadow map of the sun, then each
// enabled camera into its target texture or the screen, then the interface drawers,
// then shows the frame. With no window it does no drawing at all; cameras, renderers
// and materials are plain data then, and the game runs the same.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Module.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/platform/Image.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Sky.h"

namespace engine {

class Camera;
class Light;
class RenderComponent;
class RenderTexture;
class Window;

struct FrameStats {
    int drawCalls = 0;  // everything: shadows, cameras and interface
    int shadowDrawCalls = 0;
    int overlayDrawCalls = 0;
    int camerasDrawn = 0;
    int instancesDrawn = 0;
    int triangles = 0;  // handed to the driver, every instance's and the interface's
    // The main thread's CPU time drawing the frame, and the part of it spent inside the
    // graphics driver's calls (drawing, the interface's drawing, showing the frame). The
    // rest is ours: collecting, culling and batching, and laying out the interface.
    double cpuMilliseconds = 0.0;
    double driverMilliseconds = 0.0;
    // The first error OpenGL raised since it was last read, 0 for none: read on a frame
    // that is captured and on one in 30 otherwise (a threaded driver waits to answer).
    unsigned openGlError = 0;
    // What the graphics card spent on a recent frame (its answer comes a frame or two
    // late); negative while the driver has not reported one.
    double gpuMilliseconds = -1.0;
};

class Renderer : public Module {
public:
    using OverlayDrawer = std::function<void()>;

    explicit Renderer(World& world);
    ~Renderer() override;

    static constexpr FrameStage kStage = FrameStage::Rendering;
    void endFrame() override;

    QualitySettings& quality() { return quality_; }
    // Skylight on faces pointing up, in linear light; faces pointing down get it
    // times the sky's ground bounce.
    const Color& ambientLight() const { return ambient_; }
    void setAmbientLight(const Color& color) { ambient_ = color; }
    Sky& sky() { return sky_; }

    // The window's drawable size in pixels; with no window, the size set here
    // (1280 x 720 unless set), so headless cameras and layouts see a screen too.
    glm::ivec2 screenSize() const;
    void setHeadlessScreenSize(int width, int height);
    Window* window() const { return window_; }

    // Called in the order added on every drawn frame, inside a Dear ImGui frame, after
    // the cameras: draw the interface there. Returns an id for removeOverlayDrawer.
    int addOverlayDrawer(OverlayDrawer drawer);
    void removeOverlayDrawer(int id);

    // Enabled cameras in the order they draw.
    std::vector<Camera*> cameras() const;
    // The first enabled camera tagged "MainCamera", else the first screen camera.
    Camera* mainCamera() const;
    const FrameStats& lastFrame() const { return stats_; }
    // What the last frame drew into `texture`; nothing with no window.
    std::optional<Image> readPixels(const RenderTexture& texture);

    // The components register themselves while they are enabled.
    void add(Camera& camera);
    void remove(Camera& camera);
    void add(RenderComponent& renderer);
    void remove(RenderComponent& renderer);
    void add(Light& light);
    void remove(Light& light);

private:
    friend class Window;
    void attach(Window* window) { window_ = window; }
    void drawShadows(const Camera* view, const Light& sun, ShadowQuality mode);
    void drawCamera(const Camera& camera, const Light* sun);

    Window* window_ = nullptr;
    QualitySettings quality_;
    Color ambient_{0.36f, 0.38f, 0.42f, 1.f};
    Sky sky_;
    Mesh haloQuad_;
    DrawList later_;  // see-through surfaces and halos, after the solid ones
    glm::ivec2 headlessSize_{1280, 720};
    std::vector<Camera*> cameras_;
    std::vector<RenderComponent*> renderers_;
    std::vector<Light*> lights_;
    std::vector<std::pair<int, OverlayDrawer>> overlay_;
    int nextOverlayId_ = 1;
    FrameStats stats_;
    // This frame's: what every renderer draws, the world box around each, and a camera's
    // see-through surfaces (by distance) and halos. Kept to reuse their memory.
    struct Pane {
        float distance;
        std::size_t item;
    };
    std::vector<DrawItem> items_;
    std::vector<Bounds> bounds_;
    std::vector<Pane> panes_;
    std::vector<DrawItem> halos_;
    DrawList list_;
    // Of the shadow map drawn this frame; shadowMode_ None when there is none.
    Mat4 shadowMatrix_{1.f};
    ShadowQuality shadowMode_ = ShadowQuality::Disable;
    float shadowStrength_ = 0.f;
    float shadowTexel_ = 0.f;  // metres a shadow-map texel covers
    bool reportedGlError_ = false;
};

}  // namespace engine
