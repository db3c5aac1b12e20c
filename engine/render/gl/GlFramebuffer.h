#pragma once
#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "engine/render/gl/GlResource.h"

namespace engine {

// A framebuffer with a colour and a depth attachment, or a depth texture alone.
class GlFramebuffer : public GlResource {
public:
    enum class Kind {
        SampledColour,      // colour in a texture others can read (render textures)
        MultisampleColour,  // colour in a renderbuffer of `samples` samples (the screen)
        DepthTexture,       // depth alone, in a comparing texture (the shadow map)
    };

    using GlResource::GlResource;
    ~GlFramebuffer();

    // Makes it again if the size, samples or kind differ; false if the driver refuses.
    bool ensure(Kind kind, glm::ivec2 size, int samples = 0);
    // Gives the card's memory back; ensure() makes it again.
    void release();
    GLuint framebuffer() const { return framebuffer_; }
    GLuint texture() const { return texture_; }
    glm::ivec2 size() const { return size_; }
    int samples() const { return samples_; }

private:
    Kind kind_ = Kind::SampledColour;
    glm::ivec2 size_{0};
    int samples_ = -1;
    GLuint framebuffer_ = 0, texture_ = 0, colour_ = 0, depth_ = 0;
};

}  // namespace engine
