#pragma once
// Everything the renderer does on the graphics card, for the one OpenGL context of the
// window: GPU copies of meshes and textures (kept in their GpuSlot), the two programs,
// the instance buffer, the shadow map, and the screen target the cameras draw into
// when the picture must be scaled or multisample-resolved onto the window (else they
// draw straight into the window).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <epoxy/gl.h>

#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/platform/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/gl/GlFramebuffer.h"
#include "engine/render/gl/GlProgram.h"

namespace engine {

class DrawList;
class Material;
class Mesh;
class RenderTexture;
class Texture;
class GlMesh;

struct SceneLighting {
    Vec3 toLight{0.f, 1.f, 0.f};
    Vec3 lightColor{0.f};
    Vec3 ambient{0.f};
    Vec3 groundAmbient{0.f};
    Vec3 eye{0.f};
    Vec3 zenith{0.f};
    Vec3 horizon{0.f};
    bool fog = false;
    float fogEnd = 1000.f;  // metres at which the haze hides everything
    float sunDiscCosine = 1.f;
    float cloudCover = 0.f;
    ShadowQuality shadows = ShadowQuality::Disable;
    float shadowStrength = 0.f;
    Mat4 shadowMatrix{1.f};
    float shadowNormalOffset = 0.f;  // metres
};

class GlDevice {
public:
    // Needs the window's context current; check error() afterwards.
    GlDevice();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    // The device of the context in use, or null (headless).
    static GlDevice* current();
    const std::string& error() const { return error_; }

    std::uintptr_t textureName(const Texture& texture);
    // Drawing on the processor (Mesa's llvmpipe and the like): no anisotropic filtering.
    bool softwareRasteriser() const { return softwareRasteriser_; }

    // A framebuffer and its size.
    struct Target {
        GLuint framebuffer = 0;
        glm::ivec2 size{0};
    };

    // Fits the screen target to the quality settings and the window.
    void beginFrame(const QualitySettings& quality, glm::ivec2 windowSize);
    // Where the cameras that draw on the screen draw: the window itself (framebuffer 0)
    // when the picture needs neither scaling nor multisampling.
    Target screenTarget() const;
    std::optional<Target> textureTarget(const RenderTexture& texture);
    // Scales a camera's rect on the screen (in window pixels) to the screen target.
    PixelRect toScreenTarget(const PixelRect& rect, glm::ivec2 windowSize) const;
    void beginView(const Target& target, const PixelRect& viewport, ClearMode clear, const Color& colour);

    void drawShadowMap(const DrawList& casters, const Mat4& lightWorldToClip);
    // Solid surfaces, or with `blended` see-through ones over what is drawn (in the
    // list's order, without writing depth).
    void drawScene(const DrawList& list, const Mat4& worldToClip, const SceneLighting& lighting, bool blended);
    // Where nothing was drawn yet in the view; after the solid surfaces.
    void drawSky(const Mat4& worldToClip, const SceneLighting& lighting);
    // Lamp halos (squares facing the camera, one per instance), added onto the picture.
    void drawGlow(const DrawList& halos, const Mat4& worldToClip);
    // The screen target onto the window's back buffer, unless it is the window.
    void presentScene(glm::ivec2 windowSize);
    // Pixels of `framebuffer` (0: the back buffer), top row first.
    Image readPixels(GLuint framebuffer, glm::ivec2 size);

    // The first OpenGL error raised since the last read, 0 for none. Read on a frame
    // that waits for the driver anyway (one read back), else only every
    // kReadBackFrames frames: a threaded driver must catch up to answer.
    GLenum takeError(bool waitingAnyway);

    // Milliseconds the card spent on the latest frame whose timing has arrived; negative
    // before the first.
    double lastGpuMilliseconds() const { return gpuMilliseconds_; }
    // Closes the frame's timing, after its last drawing.
    void endTiming();

    // Objects made for this context delete their names only while it lives.
    GlLifetime lifetime() const { return lifetime_; }
    // The widest texture the card takes, in pixels.
    int maxTextureSize() const { return maxTextureSize_; }
    int drawCalls() const { return drawCalls_; }
    int shadowDrawCalls() const { return shadowDrawCalls_; }
    int instancesDrawn() const { return instancesDrawn_; }
    int triangles() const { return triangles_; }

private:
    GlMesh* prepare(const Mesh& mesh);
    GLuint prepare(const Texture& texture);
    void uploadInstances(const DrawList& list);

    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
    std::string error_;
    GlProgram lit_{lifetime_};
    GlProgram depth_{lifetime_};
    GlProgram sky_{lifetime_};
    GlProgram glow_{lifetime_};
    struct {
        GLint worldToClip, shadowMatrix, shadowNormalOffset, color, mainTexture, emission, toLight, lightColor, ambient,
            shadowMode, shadowStrength, shadowMap, groundAmbient, finish, eye, fog, fogEnd, zenith, horizon, uvScale;
    } litUniforms_{};
    struct {
        GLint clipToWorld, toLight, lightColor, zenith, horizon, sunDisc, cloudCover;
    } skyUniforms_{};
    GLint glowWorldToClip_ = -1, glowColor_ = -1;
    GLuint emptyVertexArray_ = 0;  // the sky's triangle comes from its vertex ids alone
    GLint depthWorldToClip_ = -1;
    GLuint instanceBuffer_ = 0;
    std::unique_ptr<Texture> white_;
    GlFramebuffer screen_{lifetime_};
    GlFramebuffer resolved_{lifetime_};  // the multisampled screen, resolved before scaling
    GlFramebuffer shadowMap_{lifetime_};
    bool screenFailed_ = false;
    bool windowHasDepth_ = false;
    bool direct_ = false;          // this frame draws straight into the window
    glm::ivec2 windowSize_{1};
    GLint maxTextureSize_ = 0;
    GLint maxSamples_ = 0;
    GLint maxRenderbufferSize_ = 0;
    float maxAnisotropy_ = 1.f;  // 1 when the driver has no anisotropic filtering, or is software
    bool softwareRasteriser_ = false;
    AnisotropicFiltering anisotropic_ = AnisotropicFiltering::Enable;
    // Anything read back from a threaded driver (Mesa's runs its work on a thread of its
    // own) waits for it to catch up with every call sent; errors and timings are read on
    // one frame in this many.
    static constexpr int kReadBackFrames = 30;
    bool readBackFrame() const { return frame_ % kReadBackFrames == 1; }
    long long frame_ = 0;
    // Timer queries in turn, one a frame, read back only once the card has answered.
    static constexpr int kTimers = 3;
    GLuint timers_[kTimers] = {};
    bool timerPending_[kTimers] = {};
    int timer_ = 0;
    bool timing_ = false;
    double gpuMilliseconds_ = -1.0;
    int drawCalls_ = 0;
    int shadowDrawCalls_ = 0;
    int instancesDrawn_ = 0;
    int triangles_ = 0;
};

}  // namespace engine
