#pragma once
// Draws Dear ImGui's frame: the interface over the finished scene. Written for the
// driver rather than taken from ImGui's examples, which read a dozen settings back
// before drawing and upload each list whole: a threaded driver must catch up with
// itself to answer either, and then does its queued work on this thread. This one
// knows the state it leaves (the scene sets its own again) and streams in pieces.
#include <string>

#include <epoxy/gl.h>

#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlResource.h"

struct ImDrawData;

namespace engine {

class GlInterfaceRenderer : public GlResource {
public:
    // For the current ImGui context, whose font atlas must be built.
    explicit GlInterfaceRenderer(GlLifetime lifetime);
    ~GlInterfaceRenderer();
    GlInterfaceRenderer(const GlInterfaceRenderer&) = delete;
    GlInterfaceRenderer& operator=(const GlInterfaceRenderer&) = delete;

    const std::string& error() const { return error_; }
    // After the font atlas changed: its pictures go to the card again.
    void refreshFontTexture();
    // Draws into the framebuffer and viewport bound; returns the draw calls made.
    int draw(const ImDrawData& data);

private:
    GlProgram program_;
    GLint projection_ = -1;
    GLint picture_ = -1;
    GLuint vertexArray_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
    GLuint fontTexture_ = 0;
    std::string error_;
};

}  // namespace engine
