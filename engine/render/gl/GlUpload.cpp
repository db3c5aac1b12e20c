/*
 * Gives the bound buffer fresh storage, then fills it in order in pieces of kUploadPiece bytes,
 * the last one shorter: 10000 bytes go as 4096, 4096 and 1808.
 */
#include "engine/render/gl/GlUpload.h"

#include <algorithm>
#include <cstdint>

namespace engine {

void uploadStream(GLenum target, const void* data, std::size_t size) {
    glBufferData(target, static_cast<GLsizeiptr>(size), nullptr, GL_STREAM_DRAW);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    for (std::size_t at = 0; at < size; at += kUploadPiece)
        glBufferSubData(target, static_cast<GLintptr>(at), static_cast<GLsizeiptr>(std::min(kUploadPiece, size - at)),
                        bytes + at);
}

}  // namespace engine
