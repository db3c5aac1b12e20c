/*
 * Keeps one picture on the card in step with its Texture. refresh() uploads pixels, wrap mode and
 * filter when the version changes, then forgets the anisotropy so that the next setAnisotropy()
 * sets it again. Both leave this texture bound on the active unit.
 */
#include "engine/render/gl/GlTexture.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

GlTexture::GlTexture(GlLifetime lifetime) : GlResource(std::move(lifetime)) { glGenTextures(1, &name_); }

GlTexture::~GlTexture() {
    if (contextAlive()) glDeleteTextures(1, &name_);
}

void GlTexture::refresh(const Texture& texture, GLint maxSize) {
    // The version covers the wrap and filter modes here too: a change to them takes effect only if
    // the version moves with it.
    if (uploaded_ && version_ == texture.version()) return;
    uploaded_ = true;
    version_ = texture.version();
    const Image& image = texture.image();
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (image.width > maxSize || image.height > maxSize) {
        Log::error("texture '" + texture.name() + "' of " + std::to_string(image.width) + " x " +
                   std::to_string(image.height) + " is larger than this graphics card takes (" +
                   std::to_string(maxSize) + "); showing white");
        // One white pixel keeps the texture usable, and the lit shader's multiplication then shows
        // the plain material and vertex colour.
        const std::uint8_t white[4] = {255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    } else {
        // OpenGL's first row is texture coordinate 0, the picture's bottom.
        const std::size_t row = static_cast<std::size_t>(image.width) * 4;
        std::vector<std::uint8_t> flipped(image.rgba.size());
        // Copies rows in reverse order: in a picture 4 rows high, row 0 of the upload comes from
        // row 3. rgba must hold width * height * 4 bytes.
        for (int y = 0; y < image.height; ++y)
            std::copy_n(&image.rgba[static_cast<std::size_t>(image.height - 1 - y) * row], row,
                        &flipped[static_cast<std::size_t>(y) * row]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, flipped.data());
    }
    const GLint wrap = texture.wrapMode() == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Mipmaps are derived from level 0, so they have to be generated after the upload above. Point
    // filtering reads level 0 alone and needs none; Bilinear picks the nearest level, Trilinear
    // blends two.
    switch (texture.filterMode()) {
    case FilterMode::Point:
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        break;
    case FilterMode::Bilinear:
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        break;
    case FilterMode::Trilinear:
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        break;
    }
    anisotropy_ = 0.f;  // applied again by the caller
}

void GlTexture::setAnisotropy(float level) {
    // Starts at 1, OpenGL's own default, so asking for 1 before the first refresh() costs no call.
    // The 0 set by refresh() matches no valid level, so the next request gets through.
    if (level == anisotropy_) return;
    anisotropy_ = level;
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, level);
}

}  // namespace engine
