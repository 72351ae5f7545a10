#include "engine/desktop/GlProgram.h"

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
    std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, log.data());
    else
        glGetShaderInfoLog(object, length, nullptr, log.data());
    return std::string(log.data());
}

GLuint Compile(GLenum kind, const char* body, std::string& error)
{
    const GLuint shader = glCreateShader(kind);
    const char* parts[] = {ShaderPreamble(), body};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok)
    {
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                " shader: " + InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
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

bool GlProgram::Build(const std::string& name, const char* vertexBody, const char* fragmentBody,
                      std::string& error)
{
    std::string stageError;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexBody, stageError);
    const GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, fragmentBody, stageError) : 0;
    if (!vertex || !fragment)
    {
        if (vertex)
            glDeleteShader(vertex);
        error = name + ": " + stageError;
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok)
    {
        error = name + ": link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return false;
    }
    if (m_Program)
        glDeleteProgram(m_Program);
    m_Program = program;
    return true;
}

} // namespace engine::desktop
