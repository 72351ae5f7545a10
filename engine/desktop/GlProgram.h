#pragma once
// A linked vertex + fragment shader pair. Shader bodies are written once, without a version line;
// the line that fits the build ("#version 330 core" or "#version 300 es" with precision) is put
// in front here.
#include "engine/core/Result.h"
#include "engine/desktop/GlHeaders.h"

#include <string>

namespace engine::desktop
{

// The version line (and, for OpenGL ES, the precision line) this build's shaders start with.
const char* ShaderPreamble();

class GlProgram
{
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; a failure carries the driver's log.
    Status Build(const std::string& name, const char* vertexBody, const char* fragmentBody);
    void Use() const { glUseProgram(m_Program); }
    // -1 for a uniform the driver optimised away (setting it is then harmless).
    GLint Uniform(const char* name) const { return glGetUniformLocation(m_Program, name); }
    bool Valid() const { return m_Program != 0; }

private:
    GLuint m_Program = 0;
};

} // namespace engine::desktop
