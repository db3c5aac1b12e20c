#pragma once
// Data streamed to a buffer every frame. A threaded driver (Mesa's runs its work on a
// thread of its own) copies a small update into its queue, but must catch up with
// itself before taking a large one; sent in pieces, an upload never waits.
#include <cstddef>

#include <epoxy/gl.h>

namespace engine {

inline constexpr std::size_t kUploadPiece = 4096;  // bytes a call: threaded drivers queue these as they come

// Replaces the buffer bound to `target` with `size` bytes from `data`.
void uploadStream(GLenum target, const void* data, std::size_t size);

}  // namespace engine
