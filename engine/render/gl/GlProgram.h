#pragma once
#include <string>

#include <epoxy/gl.h>

#include "engine/render/gl/GlResource.h"

namespace engine {

class GlProgram : public GlResource {
public:
    using GlResource::GlResource;
    ~GlProgram();

    // Compiles and links; false with the driver's log in `error`.
    bool build(const char* vertexSource, const char* fragmentSource, std::string& error);
    GLuint id() const { return program_; }
    GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint program_ = 0;
};

}  // namespace engine
