/*
 * Turns ImGui's draw lists into indexed OpenGL draws. The constructor builds the program, wires
 * one vertex array to a vertex and an index buffer, and loads the font atlas; draw() then refills
 * those same two buffers for each list and walks its commands. Texture names travel through ImGui
 * as pointer-sized ids: refreshFontTexture() stores one in the atlas and draw() casts it back. If
 * the program does not build, error() holds the reason, the other names stay 0 and draw() returns
 * 0.
 */
#include "engine/render/gl/GlInterfaceRenderer.h"

#include <cstddef>
#include <cstdint>

#include <imgui.h>

#include "engine/render/gl/GlUpload.h"

namespace engine {
namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// The vertex colour multiplies the texel, so a white opaque texel shows the vertex colour
// unchanged.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uPicture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uPicture, vUv); }
)";

}  // namespace

GlInterfaceRenderer::GlInterfaceRenderer(GlLifetime lifetime) : GlResource(lifetime), program_(lifetime) {
    if (!program_.build(kVertex, kFragment, error_)) {
        error_ = "the interface's program did not build: " + error_;
        // Leaves every name at 0, which the destructor tests before deleting.
        return;
    }
    projection_ = program_.uniform("uProjection");
    picture_ = program_.uniform("uPicture");
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The index buffer's binding is stored in the vertex array, so it must be made while the array
    // is bound. The GL_ARRAY_BUFFER binding is not, which is why draw() binds vertices_ again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    const auto stride = static_cast<GLsizei>(sizeof(ImDrawVert));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
    // Four bytes, normalised: 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);
    ImGuiIO& io = ImGui::GetIO();
    io.BackendRendererName = "boleia";
    // Promises that draw() honours VtxOffset, so ImGui may put more than 65536 vertices in a list
    // even with 16-bit indices.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    refreshFontTexture();
}

GlInterfaceRenderer::~GlInterfaceRenderer() {
    // Comes before the context check because the atlas belongs to ImGui and can outlive the OpenGL
    // context; it must not keep the name of a dead texture.
    if (ImGui::GetCurrentContext()) ImGui::GetIO().Fonts->SetTexID(nullptr);
    if (!contextAlive()) return;
    if (fontTexture_) glDeleteTextures(1, &fontTexture_);
    if (indices_) glDeleteBuffers(1, &indices_);
    if (vertices_) glDeleteBuffers(1, &vertices_);
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

void GlInterfaceRenderer::refreshFontTexture() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // The atlas owns these pixels, so they are not freed here.
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
    // Made once and refilled later, so the id held by the atlas stays the same across refreshes.
    if (!fontTexture_) glGenTextures(1, &fontTexture_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    // Only level 0 is uploaded. OpenGL's default filter expects mipmaps and would leave the
    // texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glBindTexture(GL_TEXTURE_2D, 0);
    atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(fontTexture_)));
}

int GlInterfaceRenderer::draw(const ImDrawData& data) {
    const float width = data.DisplaySize.x * data.FramebufferScale.x;
    const float height = data.DisplaySize.y * data.FramebufferScale.y;
    // An empty display, as with a minimised window, would divide by zero in the projection below.
    if (width <= 0.f || height <= 0.f || !program_.id()) return 0;

    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5
    // = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(program_.id());
    // Interface pixels, y down, onto clip space.
    const float l = data.DisplayPos.x, r = data.DisplayPos.x + data.DisplaySize.x;
    const float t = data.DisplayPos.y, b = data.DisplayPos.y + data.DisplaySize.y;
    // Stored column by column, the translation last. For an 800 x 600 display at the origin, x =
    // 800 gives 800 * 2/800 - 1 = 1, and y = 0 gives 1, the top of clip space.
    const float projection[16] = {2.f / (r - l),     0.f, 0.f, 0.f, 0.f, 2.f / (t - b), 0.f, 0.f, 0.f, 0.f, -1.f, 0.f,
                                  (r + l) / (l - r), (t + b) / (b - t), 0.f, 1.f};
    glUniformMatrix4fv(projection_, 1, GL_FALSE, projection);
    glUniform1i(picture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);

    int drawCalls = 0;
    GLuint bound = 0;
    const ImVec2 offset = data.DisplayPos, scale = data.FramebufferScale;
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        uploadStream(GL_ARRAY_BUFFER, list.VtxBuffer.Data, static_cast<std::size_t>(list.VtxBuffer.Size) * sizeof(ImDrawVert));
        uploadStream(GL_ELEMENT_ARRAY_BUFFER, list.IdxBuffer.Data, static_cast<std::size_t>(list.IdxBuffer.Size) * sizeof(ImDrawIdx));
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            if (cmd.UserCallback) {
                // The reset request is a marker value and not a real function, so calling it would
                // crash.
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(&list, &cmd);
                continue;
            }
            // ClipRect holds two corners, not a corner and a size. With an offset of 100 and a
            // scale of 2, a left edge of 150 becomes pixel 100.
            const float x0 = (cmd.ClipRect.x - offset.x) * scale.x, y0 = (cmd.ClipRect.y - offset.y) * scale.y;
            const float x1 = (cmd.ClipRect.z - offset.x) * scale.x, y1 = (cmd.ClipRect.w - offset.y) * scale.y;
            // Also keeps negative sizes away from glScissor, which rejects them.
            if (x1 <= x0 || y1 <= y0 || cmd.ElemCount == 0) continue;
            // Scissor boxes count from the bottom. In a 600 pixel high target, y0 = 100 and y1 =
            // 250 give a box starting at 350, 150 high.
            glScissor(static_cast<GLint>(x0), static_cast<GLint>(height - y1), static_cast<GLsizei>(x1 - x0),
                      static_cast<GLsizei>(y1 - y0));
            const auto texture = static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(cmd.GetTexID()));
            if (texture != bound) {
                glBindTexture(GL_TEXTURE_2D, texture);
                bound = texture;
            }
            // IdxOffset counts indices and is turned into bytes here; VtxOffset is added to each
            // index by the driver.
            glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount),
                                     sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                                     reinterpret_cast<void*>(cmd.IdxOffset * sizeof(ImDrawIdx)),
                                     static_cast<GLint>(cmd.VtxOffset));
            ++drawCalls;
        }
    }
    // What the scene's drawing does not set again itself.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(0);
    return drawCalls;
}

}  // namespace engine
