#pragma once
#include <cstdint>

#include <epoxy/gl.h>

#include "engine/render/gl/GlResource.h"
#include "engine/render/GpuSlot.h"

namespace engine {

class Texture;

class GlTexture : public GpuObject, public GlResource {
public:
    explicit GlTexture(GlLifetime lifetime);
    ~GlTexture() override;

    // Uploads the picture again if the texture changed since the last upload.
    void refresh(const Texture& texture, GLint maxSize);
    void setAnisotropy(float level);
    GLuint name() const { return name_; }

private:
    GLuint name_ = 0;
    std::uint64_t version_ = 0;
    bool uploaded_ = false;
    float anisotropy_ = 1.f;
};

}  // namespace engine
