/*
 * Compiles two shader bodies and links them into a program that the object owns. Build puts the
 * preamble in front of each body and replaces the held program only after the link succeeded, so a
 * failed rebuild leaves the earlier program usable. The failure paths delete the GL objects made
 * so far and return the driver's log. Building and deleting both need a current OpenGL context.
 */
#include "engine/desktop/GlProgram.h"

#include <utility>
#include <vector>

namespace engine::desktop
{
namespace
{
std::string InfoLog(GLuint object, bool isProgram)
{
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminator. With no log it can be 0, so one zero byte is
    // kept and the result is an empty string.
    std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, log.data());
    else
        glGetShaderInfoLog(object, length, nullptr, log.data());
    return std::string(log.data());
}

Result<GLuint> Compile(GLenum kind, const char* body)
{
    const GLuint shader = glCreateShader(kind);
    // GL joins the two strings into one source; the version line has to come before any other
    // code.
    const char* parts[] = {ShaderPreamble(), body};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok)
    {
        std::string error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                            " shader: " + InfoLog(shader, false);
        glDeleteShader(shader);
        return Result<GLuint>::Failure(std::move(error));
    }
    return Result<GLuint>::Success(shader);
}
} // namespace

const char* ShaderPreamble()
{
#ifdef TARVIX_GLES
    return "#version 300 es\nprecision highp float;\n";
#else
    return "#version 330 core\n";
#endif
}

GlProgram::~GlProgram()
{
    if (m_Program)
        glDeleteProgram(m_Program);
}

Status GlProgram::Build(const std::string& name, const char* vertexBody, const char* fragmentBody)
{
    const Result<GLuint> vertex = Compile(GL_VERTEX_SHADER, vertexBody);
    if (!vertex)
        return Status::Failure(name + ": " + vertex.Error());
    const Result<GLuint> fragment = Compile(GL_FRAGMENT_SHADER, fragmentBody);
    if (!fragment)
    {
        glDeleteShader(vertex.Value());
        return Status::Failure(name + ": " + fragment.Error());
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex.Value());
    glAttachShader(program, fragment.Value());
    glLinkProgram(program);
    // An attached shader is just marked for deletion here and goes away with the program, so both
    // link outcomes need no further cleanup of shaders.
    glDeleteShader(vertex.Value());
    glDeleteShader(fragment.Value());
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok)
    {
        std::string error = name + ": link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return Status::Failure(std::move(error));
    }
    if (m_Program)
        glDeleteProgram(m_Program);
    m_Program = program;
    return Status::Success();
}

} // namespace engine::desktop
