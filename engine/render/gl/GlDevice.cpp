/*
 * Draws a frame with OpenGL. beginFrame() must come first, as it chooses between the window and an
 * off-screen target, and screenTarget(), toScreenTarget() and presentScene() all follow that
 * choice. The drawing passes share one instance buffer, refilled by each pass that draws a list,
 * and make or refresh the GPU copies of meshes and textures on the way through prepare().
 * drawShadowMap() fills the depth texture that drawScene() samples, so it belongs before it.
 * endTiming() closes the timer query that beginFrame() may have opened, and presentScene() copies
 * an off-screen picture onto the window.
 */
#include "engine/render/gl/GlDevice.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/GlTexture.h"
#include "engine/render/gl/GlUpload.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

// Set only when the constructor reaches its end, so a device that failed to build is never handed
// out by current().
GlDevice* gCurrent = nullptr;
constexpr int kShadowMapSize = 2048;
constexpr float kForcedAnisotropy = 16.f;
// The shadow map keeps a unit of its own, so changing materials in drawScene() does not displace
// it.
enum : GLint { kMainTextureUnit = 0, kShadowMapUnit = 1 };

// Highlight strength, shininess, how much sky it mirrors, how metallic: per finish.
Vec4 finishParameters(Finish finish) {
    switch (finish) {
    case Finish::Matte: return {0.f, 1.f, 0.f, 0.f};
    case Finish::Paint: return {0.6f, 90.f, 0.12f, 0.f};
    case Finish::Chrome: return {1.f, 160.f, 0.9f, 1.f};
    case Finish::Glass: return {1.2f, 300.f, 0.8f, 0.f};
    case Finish::Rubber: return {0.08f, 10.f, 0.f, 0.f};
    case Finish::Asphalt: return {0.12f, 14.f, 0.04f, 0.f};
    }
    // Reached only by a value outside the enum, which then looks like Matte.
    return {0.f, 1.f, 0.f, 0.f};
}

void setVec3(GLint location, const Vec3& v) { glUniform3f(location, v.x, v.y, v.z); }

// Drivers put other details around the name in their renderer string, so the name is looked for
// anywhere in it; case matters.
bool isSoftwareRasteriser(std::string_view renderer) {
    for (std::string_view name : {"llvmpipe", "softpipe", "swrast", "SwiftShader"})
        if (renderer.find(name) != std::string_view::npos) return true;
    return false;
}

// A render texture's framebuffer, kept in the texture's slot.
class GlRenderTarget : public GpuObject {
public:
    explicit GlRenderTarget(GlLifetime lifetime) : framebuffer(std::move(lifetime)) {}
    GlFramebuffer framebuffer;
    // Together these remember which version of the texture was refused, so textureTarget() neither
    // retries nor logs again until the version changes.
    bool failed = false;
    std::uint64_t version = 0;
};

}  // namespace

// Any failure returns early. The GL names not yet made are still zero then, which is how the
// destructor knows what to delete.
GlDevice::GlDevice() {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbufferSize_);
    // The scene draws straight into the window only where its depth is as fine as ours.
    GLint depthKind = GL_NONE, depthBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &depthKind);
    // Asking for the depth size of an attachment that does not exist would raise a GL error, so
    // the bits stay 0 instead.
    if (depthKind != GL_NONE)
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
    // 24 bits is what GlFramebuffer gives its own targets. A window with 16 is therefore drawn
    // through an off-screen target even when size and samples would allow drawing straight into
    // it.
    windowHasDepth_ = depthBits >= 24;
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    softwareRasteriser_ = renderer && isSoftwareRasteriser(renderer);
    // A software rasteriser's anisotropic filter costs without bound where ground is seen
    // edge-on, as just past a crest from a walker's eye height: such a view took seconds a
    // frame. Plain mipmaps there only blur the far ground a little.
    if (!softwareRasteriser_ && (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
                                 epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic")))
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maxAnisotropy_);

    const std::string common = shaders::kCommon;
    // The chain stops at the first program that fails to build, so the later ones are not
    // attempted.
    if (!lit_.build(shaders::kLitVertex, (common + shaders::kLitFragment).c_str(), error_) ||
        !sky_.build(shaders::kSkyVertex, (common + shaders::kSkyFragment).c_str(), error_) ||
        !glow_.build(shaders::kGlowVertex, (common + shaders::kGlowFragment).c_str(), error_) ||
        !depth_.build(shaders::kDepthVertex, shaders::kDepthFragment, error_))
        return;
    auto lit = [this](const char* name) { return lit_.uniform(name); };
    // Filled by position: the order must match the fields of litUniforms_ in the header. All are
    // GLint, so a swapped pair would compile and send values to the wrong uniform.
    litUniforms_ = {lit("uWorldToClip"), lit("uShadowMatrix"), lit("uShadowNormalOffset"), lit("uColor"),
                    lit("uMainTexture"), lit("uEmission"),     lit("uToLight"),            lit("uLightColor"),
                    lit("uAmbient"),     lit("uShadowMode"),   lit("uShadowStrength"),     lit("uShadowMap"),
                    lit("uGroundAmbient"), lit("uFinish"),     lit("uEye"),                lit("uFog"),
                    lit("uFogEnd"),      lit("uZenith"),       lit("uHorizon"),            lit("uUvScale")};
    auto sky = [this](const char* name) { return sky_.uniform(name); };
    // By position too, in the order of the fields of skyUniforms_.
    skyUniforms_ = {sky("uClipToWorld"), sky("uToLight"),  sky("uLightColor"), sky("uZenith"),
                    sky("uHorizon"),     sky("uSunDisc"), sky("uCloudCover")};
    glowWorldToClip_ = glow_.uniform("uWorldToClip");
    glowColor_ = glow_.uniform("uColor");
    depthWorldToClip_ = depth_.uniform("uWorldToClip");
    glGenVertexArrays(1, &emptyVertexArray_);
    glGenQueries(kTimers, timers_);
    glGenBuffers(1, &instanceBuffer_);
    // Stands in for a material without a main texture, and for a render texture that could not be
    // made.
    white_ = std::make_unique<Texture>(Image(1, 1), "Branco");
    // Bound even when no shadows are cast, so the shadow sampler always has its kind
    // of texture behind it.
    if (!shadowMap_.ensure(GlFramebuffer::Kind::DepthTexture, glm::ivec2(kShadowMapSize))) {
        error_ = "the graphics card refused a shadow map";
        return;
    }
    gCurrent = this;
}

// Needs the context still current. The programs and framebuffers are destroyed after this body,
// and lifetime_ last of all, since it is declared first; they can still see that the context lives
// and delete their names.
GlDevice::~GlDevice() {
    if (gCurrent == this) gCurrent = nullptr;
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
    if (emptyVertexArray_) glDeleteVertexArrays(1, &emptyVertexArray_);
    // All the queries are made by one call, so the first name speaks for the rest.
    if (timers_[0]) glDeleteQueries(kTimers, timers_);
}

GlDevice* GlDevice::current() { return gCurrent; }

std::uintptr_t GlDevice::textureName(const Texture& texture) { return prepare(texture); }

GLuint GlDevice::prepare(const Texture& texture) {
    // Must be tested first: a render texture's slot holds a GlRenderTarget, and the cast to
    // GlTexture below would misread it. Falling back to white_ recurses once only, as white_ is a
    // plain Texture.
    if (const auto* rt = dynamic_cast<const RenderTexture*>(&texture)) {
        const std::optional<Target> target = textureTarget(*rt);
        return target ? static_cast<GlRenderTarget*>(rt->gpu().get())->framebuffer.texture()
                      : prepare(*white_);
    }
    auto* gl = static_cast<GlTexture*>(texture.gpu().get());
    if (!gl) {
        auto made = std::make_unique<GlTexture>(lifetime_);
        gl = made.get();
        texture.gpu().reset(std::move(made));
    }
    gl->refresh(texture, maxTextureSize_);
    // The limit stays 1 without the extension or on a software rasteriser, and the setting is then
    // left alone. Otherwise the wish is capped by the card: ForceEnable asks for 16, and a card
    // that allows 8 gets 8.
    if (maxAnisotropy_ > 1.f) {
        const float wanted = anisotropic_ == AnisotropicFiltering::Disable      ? 1.f
                             : anisotropic_ == AnisotropicFiltering::ForceEnable ? kForcedAnisotropy
                                                                                 : static_cast<float>(texture.anisoLevel());
        gl->setAnisotropy(std::min(wanted, maxAnisotropy_));
    }
    return gl->name();
}

// Returns null when the mesh's refresh fails, and the drawing passes then skip the batch. Each
// GlMesh is given instanceBuffer_ when made, so that name must stay the same for the device's
// life.
GlMesh* GlDevice::prepare(const Mesh& mesh) {
    auto* gl = static_cast<GlMesh*>(mesh.gpu().get());
    if (!gl) {
        auto made = std::make_unique<GlMesh>(lifetime_, instanceBuffer_);
        gl = made.get();
        mesh.gpu().reset(std::move(made));
    }
    return gl->refresh(mesh) ? gl : nullptr;
}

std::optional<GlDevice::Target> GlDevice::textureTarget(const RenderTexture& texture) {
    auto* gl = static_cast<GlRenderTarget*>(texture.gpu().get());
    if (!gl) {
        auto made = std::make_unique<GlRenderTarget>(lifetime_);
        gl = made.get();
        texture.gpu().reset(std::move(made));
    }
    if (gl->failed && gl->version == texture.version()) return std::nullopt;
    // Each side is capped on its own, so the shape can change: with a limit of 16384, 20000 x 1000
    // becomes 16384 x 1000. Callers must take the size from the returned Target, not from the
    // texture.
    const glm::ivec2 size(std::min(texture.width(), maxRenderbufferSize_),
                          std::min(texture.height(), maxRenderbufferSize_));
    if (!gl->framebuffer.ensure(GlFramebuffer::Kind::SampledColour, size)) {
        Log::error("render texture '" + texture.name() + "' of " + std::to_string(size.x) + " x " +
                   std::to_string(size.y) + " could not be made on this graphics card");
        gl->failed = true;
        gl->version = texture.version();
        return std::nullopt;
    }
    gl->failed = false;
    return Target{gl->framebuffer.framebuffer(), size};
}

void GlDevice::beginFrame(const QualitySettings& quality, glm::ivec2 windowSize) {
    drawCalls_ = shadowDrawCalls_ = instancesDrawn_ = triangles_ = 0;
    // Counted up before anything asks readBackFrame(), which therefore holds on frames 1, 31, 61
    // and so on, and gives takeError() the same answer later in the frame.
    ++frame_;
    if (timers_[0]) {
        // Outside a read-back frame the condition ends the loop at once. Availability is asked
        // before the result, because fetching a result that is not ready would block until the
        // card finishes.
        for (int i = 0; i < kTimers && readBackFrame(); ++i) {
            if (!timerPending_[i]) continue;
            GLint ready = 0;
            glGetQueryObjectiv(timers_[i], GL_QUERY_RESULT_AVAILABLE, &ready);
            if (!ready) continue;
            GLuint64 nanoseconds = 0;
            glGetQueryObjectui64v(timers_[i], GL_QUERY_RESULT, &nanoseconds);
            gpuMilliseconds_ = static_cast<double>(nanoseconds) / 1e6;
            timerPending_[i] = false;
        }
        timer_ = (timer_ + 1) % kTimers;
        // A slot still waiting to be read is not reused. Frames 1, 2 and 3 take slots 1, 2 and 0;
        // frame 4 finds slot 1 pending and goes untimed, as do the following frames until the
        // read-back on frame 31 frees slots.
        if (!timerPending_[timer_]) {
            glBeginQuery(GL_TIME_ELAPSED, timers_[timer_]);
            timing_ = true;
        }
    }
    anisotropic_ = quality.anisotropicFiltering();
    // A window reported as 0 x 0 still gives a target of at least one pixel.
    windowSize_ = glm::max(windowSize, glm::ivec2(1));
    // A resolution set in the quality settings wins over the window's size; either way it is kept
    // within what a renderbuffer can hold.
    glm::ivec2 size = quality.resolution().value_or(windowSize_);
    size = glm::clamp(size, glm::ivec2(1), glm::ivec2(std::max(maxRenderbufferSize_, 1)));
    int samples = std::min(quality.antiAliasing(), maxSamples_);
    // One sample is no multisampling, so it counts as 0, which also lets such a frame go straight
    // to the window.
    if (samples < 2) samples = 0;
    // A copy of the picture onto the window costs the driver's thread half a millisecond
    // a frame on a software rasteriser: skip it wherever the copy would change nothing.
    direct_ = windowHasDepth_ && size == windowSize_ && samples == 0;
    if (direct_) {
        screen_.release();
        resolved_.release();
        return;
    }
    // Costs next to nothing while size and samples stay the same, as ensure() then keeps what it
    // has.
    if (screen_.ensure(GlFramebuffer::Kind::MultisampleColour, size, samples)) return;
    // Nothing clears screenFailed_, so the message appears once per device. It only silences the
    // log and does not alter what later frames ask for.
    if (!screenFailed_)
        Log::error("the screen could not be drawn at " + std::to_string(size.x) + " x " +
                   std::to_string(size.y) + " with " + std::to_string(samples) +
                   " samples; drawing without multisampling");
    screenFailed_ = true;
    screen_.ensure(GlFramebuffer::Kind::MultisampleColour, size, 0);
}

GlDevice::Target GlDevice::screenTarget() const {
    return direct_ ? Target{0, windowSize_} : Target{screen_.framebuffer(), screen_.size()};
}

PixelRect GlDevice::toScreenTarget(const PixelRect& r, glm::ivec2 windowSize) const {
    const glm::ivec2 target = screenTarget().size;
    // Multiplies in 64 bits before dividing, so no precision is lost and large sizes do not
    // overflow. A window side of 0 leaves the value unscaled instead of dividing by zero.
    auto scale = [](int v, int to, int from) {
        return from > 0 ? static_cast<int>(static_cast<long long>(v) * to / from) : v;
    };
    // Both edges are scaled and the size taken from their difference, so neighbouring views still
    // meet. From a window 5 wide to a target 3 wide, views 0-2 and 2-5 share the edge 2*3/5 = 1
    // and get widths 1 and 2; scaling the widths themselves would give 1 and 1 and leave a gap.
    const int x0 = scale(r.x, target.x, windowSize.x), y0 = scale(r.y, target.y, windowSize.y);
    const int x1 = scale(r.x + r.width, target.x, windowSize.x);
    const int y1 = scale(r.y + r.height, target.y, windowSize.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

void GlDevice::beginView(const Target& target, const PixelRect& v, ClearMode clear, const Color& c) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(v.x, v.y, v.width, v.height);
    if (clear == ClearMode::Nothing) return;
    // glClear ignores the viewport, so the scissor keeps the clear inside this view and off other
    // cameras' pictures in the same target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(v.x, v.y, v.width, v.height);
    // glClear obeys the write masks, so both are opened first.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Sky clears the colour as well; drawSky() then covers the pixels whose depth is still the
    // cleared one.
    if (clear == ClearMode::Color || clear == ClearMode::Sky) {
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

// Replaces the previous pass's instances. The firstInstance offsets in the draws count from the
// start of this upload, so a pass must upload the same list it then walks.
void GlDevice::uploadInstances(const DrawList& list) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    uploadStream(GL_ARRAY_BUFFER, list.instances().data(), list.instances().size() * sizeof(InstanceData));
}

void GlDevice::drawShadowMap(const DrawList& casters, const Mat4& lightWorldToClip) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowMap_.framebuffer());
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    // A scissor left on would keep part of the old shadow map from being cleared.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Thin parts (panels, planes) must cast from either side; a closed mesh's nearest
    // surface towards the sun faces it, so its far side can be left out.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    // Mirrors the GL culling state so it is switched only when a batch differs; it must agree with
    // the glDisable below.
    bool culling = false;
    glDisable(GL_CULL_FACE);
    // Pushes the stored depth slightly away from the light, further on faces steeply tilted to it,
    // so that a lit surface does not shadow itself through rounding.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.f, 4.f);
    glUseProgram(depth_.id());
    glUniformMatrix4fv(depthWorldToClip_, 1, GL_FALSE, &lightWorldToClip[0][0]);
    uploadInstances(casters);
    for (const Batch& b : casters.batches()) {
        // Depth needs no material, so a batch may cover all the mesh's runs in one draw.
        const SubMesh run = b.subMesh == Batch::kAllRuns ? b.mesh->allRuns() : b.mesh->subMesh(b.subMesh);
        GlMesh* mesh = run.count ? prepare(*b.mesh) : nullptr;
        if (!mesh) continue;
        // Only the whole mesh is closed; one of its runs alone may be a lid.
        const bool cull = run.start == 0 && run.count == b.mesh->triangles().size() && b.mesh->closed();
        if (cull != culling) {
            culling = cull;
            if (cull) glEnable(GL_CULL_FACE);
            else glDisable(GL_CULL_FACE);
        }
        mesh->bind();
        // This draw call has no argument for a first instance, so the batch's start is given as a
        // byte offset into the instance buffer.
        mesh->useInstancesFrom(b.firstInstance * sizeof(InstanceData));
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(run.count), GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(std::uintptr_t{run.start} * sizeof(std::uint32_t)),
                                static_cast<GLsizei>(b.instanceCount));
        // Three indices to a triangle, once per instance: 36 indices drawn 10 times add 120.
        triangles_ += static_cast<int>(run.count / 3 * b.instanceCount);
        ++drawCalls_;
        ++shadowDrawCalls_;
    }
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlDevice::drawScene(const DrawList& list, const Mat4& worldToClip, const SceneLighting& light, bool blended) {
    if (list.batches().empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // front faces wind clockwise in the game's frame, and on screen
    glEnable(GL_CULL_FACE);  // a pane's far side would tint what is behind it twice
    glCullFace(GL_BACK);
    // See-through surfaces are still hidden by solid ones in front, but write no depth, so one
    // pane does not remove another behind it that is drawn later.
    if (blended) {
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glUseProgram(lit_.id());
    const auto& u = litUniforms_;
    glUniformMatrix4fv(u.worldToClip, 1, GL_FALSE, &worldToClip[0][0]);
    glUniformMatrix4fv(u.shadowMatrix, 1, GL_FALSE, &light.shadowMatrix[0][0]);
    glUniform1f(u.shadowNormalOffset, light.shadowNormalOffset);
    setVec3(u.toLight, light.toLight);
    setVec3(u.lightColor, light.lightColor);
    setVec3(u.ambient, light.ambient);
    setVec3(u.groundAmbient, light.groundAmbient);
    setVec3(u.eye, light.eye);
    setVec3(u.zenith, light.zenith);
    setVec3(u.horizon, light.horizon);
    glUniform1i(u.fog, light.fog ? 1 : 0);
    // Keeps the shader from getting a zero or negative distance; a fogEnd of 0 is sent as 1.
    glUniform1f(u.fogEnd, std::max(light.fogEnd, 1.f));
    glUniform1f(u.shadowStrength, light.shadowStrength);
    glUniform1i(u.mainTexture, kMainTextureUnit);
    glUniform1i(u.shadowMap, kShadowMapUnit);
    glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
    // Must be the active unit before the loop: prepare() can bind textures while it makes them, as
    // GlFramebuffer::ensure() does, and on the other unit that would replace the shadow map.
    glActiveTexture(GL_TEXTURE0 + kMainTextureUnit);
    uploadInstances(list);

    // Neither start value matches a real batch, so the first one drawn sends its material and
    // shadow mode.
    const Material* bound = nullptr;
    int shadowMode = -1;
    for (const Batch& b : list.batches()) {
        const SubMesh run = b.mesh->subMesh(b.subMesh);
        GlMesh* mesh = run.count ? prepare(*b.mesh) : nullptr;
        if (!mesh) continue;
        if (b.material != bound) {
            bound = b.material;
            const Color& c = bound->color();
            glUniform4f(u.color, c.r, c.g, c.b, c.a);
            glUniform1i(u.emission, bound->emission() ? 1 : 0);
            const Vec4 finish = finishParameters(bound->finish());
            glUniform4f(u.finish, finish.x, finish.y, finish.z, finish.w);
            const Texture& picture = bound->mainTexture() ? *bound->mainTexture() : *white_;
            glUniform2f(u.uvScale, picture.uvScale().x, picture.uvScale().y);
            // Prepared before the bind below, since making or refreshing a texture may leave
            // another one bound.
            const GLuint texture = prepare(picture);
            glActiveTexture(GL_TEXTURE0 + kMainTextureUnit);
            glBindTexture(GL_TEXTURE_2D, texture);
        }
        const int wantedShadows = b.receiveShadows ? static_cast<int>(light.shadows) : 0;
        if (wantedShadows != shadowMode) {
            shadowMode = wantedShadows;
            glUniform1i(u.shadowMode, shadowMode);
        }
        mesh->bind();
        mesh->useInstancesFrom(b.firstInstance * sizeof(InstanceData));
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(run.count), GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(std::uintptr_t{run.start} * sizeof(std::uint32_t)),
                                static_cast<GLsizei>(b.instanceCount));
        triangles_ += static_cast<int>(run.count / 3 * b.instanceCount);
        ++drawCalls_;
        // Counted in this pass alone; shadow casters and halos add to the draw calls and triangles
        // but not here.
        instancesDrawn_ += static_cast<int>(b.instanceCount);
    }
    glBindVertexArray(0);
    // Left off, the mask would make a later depth clear do nothing, and presentScene() clears
    // without setting it.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Belongs between the solid and the see-through surfaces. The latter leave no depth behind, so a
// sky drawn after them would paint over those with nothing solid behind.
void GlDevice::drawSky(const Mat4& worldToClip, const SceneLighting& light) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);  // only where the cleared far depth is left
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(sky_.id());
    const auto& u = skyUniforms_;
    const Mat4 clipToWorld = glm::inverse(worldToClip);
    glUniformMatrix4fv(u.clipToWorld, 1, GL_FALSE, &clipToWorld[0][0]);
    setVec3(u.toLight, light.toLight);
    setVec3(u.lightColor, light.lightColor);
    setVec3(u.zenith, light.zenith);
    setVec3(u.horizon, light.horizon);
    glUniform1f(u.sunDisc, light.sunDiscCosine);
    glUniform1f(u.cloudCover, light.cloudCover);
    // The sky reads no vertex buffers, but a core profile context refuses to draw without a vertex
    // array bound.
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++triangles_;
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    ++drawCalls_;
}

void GlDevice::drawGlow(const DrawList& halos, const Mat4& worldToClip) {
    if (halos.batches().empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Plain addition: halos brighten what is there, overlapping ones add up whatever their order,
    // and alpha does not weigh them.
    glBlendFunc(GL_ONE, GL_ONE);
    glUseProgram(glow_.id());
    glUniformMatrix4fv(glowWorldToClip_, 1, GL_FALSE, &worldToClip[0][0]);
    uploadInstances(halos);
    for (const Batch& b : halos.batches()) {
        const SubMesh run = b.mesh->subMesh(b.subMesh);
        GlMesh* mesh = run.count ? prepare(*b.mesh) : nullptr;
        if (!mesh) continue;
        const Color& c = b.material->color();
        glUniform4f(glowColor_, c.r, c.g, c.b, c.a);
        mesh->bind();
        mesh->useInstancesFrom(b.firstInstance * sizeof(InstanceData));
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(run.count), GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(std::uintptr_t{run.start} * sizeof(std::uint32_t)),
                                static_cast<GLsizei>(b.instanceCount));
        triangles_ += static_cast<int>(run.count / 3 * b.instanceCount);
        ++drawCalls_;
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlDevice::endTiming() {
    // False when beginFrame() found its slot still pending and opened no query; ending one then
    // would raise a GL error.
    if (!timing_) return;
    glEndQuery(GL_TIME_ELAPSED);
    timerPending_[timer_] = true;
    timing_ = false;
}

void GlDevice::presentScene(glm::ivec2 windowSize) {
    // The picture is already in the window, so there is nothing to copy.
    if (direct_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    // The scissor would limit both the clear and the blits.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    GLuint source = screen_.framebuffer();
    const glm::ivec2 size = screen_.size();
    const bool scaled = size != windowSize;
    // A multisampled picture resolves only at its own size; scale it afterwards.
    if (screen_.samples() > 0 && scaled &&
        resolved_.ensure(GlFramebuffer::Kind::MultisampleColour, size, 0)) {
        // Bound only now because ensure() leaves framebuffer 0 bound. With 4 samples at 1280 x 720
        // and a 1920 x 1080 window, this blit resolves at 1280 x 720 and the next one stretches
        // the result.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.framebuffer());
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = resolved_.framebuffer();
    }
    // A multisampled picture of the window's own size is resolved by this blit itself.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT,
                      scaled ? GL_LINEAR : GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GLenum GlDevice::takeError(bool waitingAnyway) {
    // GL_NO_ERROR here means only that nobody looked; an error stays flagged in GL until a later
    // read.
    if (!waitingAnyway && !readBackFrame()) return GL_NO_ERROR;
    const GLenum first = glGetError();
    // GL can hold several error flags; clearing the rest keeps them from being blamed on a later
    // frame.
    if (first != GL_NO_ERROR)
        while (glGetError() != GL_NO_ERROR) {
        }
    return first;
}

// Expects a framebuffer without multisampling, as glReadPixels refuses others.
Image GlDevice::readPixels(GLuint framebuffer, glm::ivec2 size) {
    Image image(size.x, size.y, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // The window's picture is in the back buffer, so it must be read before the buffers are
    // swapped.
    glReadBuffer(framebuffer == 0 ? GL_BACK : GL_COLOR_ATTACHMENT0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> bottomUp(image.rgba.size());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const std::size_t row = static_cast<std::size_t>(size.x) * 4;
    // GL hands rows over from the bottom up, so they are copied in reverse: of 3 rows, image row 0
    // comes from row 2.
    for (int y = 0; y < size.y; ++y)
        std::copy_n(&bottomUp[static_cast<std::size_t>(size.y - 1 - y) * row], row,
                    &image.rgba[static_cast<std::size_t>(y) * row]);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return image;
}

}  // namespace engine
