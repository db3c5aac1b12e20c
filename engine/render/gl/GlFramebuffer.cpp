/*
 * Owns a framebuffer with its attachments and rebuilds them when another kind, size or sample
 * count is asked for. ensure() does all the making and may be called every frame; release() drops
 * everything and resets the record that ensure() compares against. A failed build ends released,
 * so the object holds either a complete framebuffer or none.
 */
#include "engine/render/gl/GlFramebuffer.h"

namespace engine {

GlFramebuffer::~GlFramebuffer() {
    // Once the context is gone its names went with it, and there is nothing left to call GL on.
    if (contextAlive()) release();
}

void GlFramebuffer::release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
    if (colour_) glDeleteRenderbuffers(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = texture_ = colour_ = depth_ = 0;
    size_ = glm::ivec2(0);
    // No request asks for -1 samples, so a released object matches none.
    samples_ = -1;
}

bool GlFramebuffer::ensure(Kind kind, glm::ivec2 size, int samples) {
    // An unchanged request keeps the picture already drawn, and binds nothing.
    if (framebuffer_ && kind == kind_ && size == size_ && samples == samples_) return true;
    release();
    kind_ = kind;
    size_ = size;
    samples_ = samples;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    switch (kind) {
    case Kind::SampledColour:
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
        break;
    case Kind::MultisampleColour:
        glGenRenderbuffers(1, &colour_);
        glBindRenderbuffer(GL_RENDERBUFFER, colour_);
        // A renderbuffer cannot be sampled by a shader, only drawn into and blitted from; 0
        // samples gives ordinary storage.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
        break;
    case Kind::DepthTexture:
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size.x, size.y, 0, GL_DEPTH_COMPONENT,
                     GL_FLOAT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Linear with a depth comparison: each lookup weighs the four nearest texels'
        // verdicts, so even a single tap gives an edge without stair-steps.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
        // With no colour attachment, some drivers call the framebuffer incomplete unless both
        // colour buffers are off.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
        break;
    }
    if (kind != Kind::DepthTexture) {
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        // Depth must have as many samples as colour, or the framebuffer is incomplete; the sampled
        // texture has none, so `samples` is ignored for it.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kind == Kind::MultisampleColour ? samples : 0,
                                         GL_DEPTH24_STENCIL8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete && kind == Kind::SampledColour) {
        // Shown before any camera draws into it, it is clear, not leftover memory.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0.f, 0.f, 0.f, 0.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // The framebuffer bound before the rebuild is not restored, so callers must bind their own
    // afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Without this the next identical request would take the early return above and report
    // success.
    if (!complete) release();
    return complete;
}

}  // namespace engine
