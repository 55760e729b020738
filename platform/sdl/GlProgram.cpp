/*
 * Builds a shader program from two source texts and sets its uniforms by name. Build compiles both
 * stages through Compile, links them and reports the driver's log on failure; the GL program
 * exists only after it has returned true. Each Set overload finds its uniform through Location,
 * which asks the driver once per name and remembers the answer. Set writes to whichever program is
 * in use, so this one must be made current first.
 */
#include "platform/sdl/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <vector>

namespace platform {

GlProgram::~GlProgram() {
    if (_program)
        _gl.DeleteProgram(_program);
}

namespace {

// The driver's log of a shader or program, for error messages.
template <typename GetParameter, typename GetLog>
std::string InfoLog(GLuint object, GetParameter getParameter, GetLog getLog) {
    GLint length = 0;
    getParameter(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the closing zero and is 0 when there is no log. At least one
    // zero byte is kept so that the result is then an empty string.
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    getLog(object, length, nullptr, log.data());
    return log.data();
}

}  // namespace

GLuint GlProgram::Compile(GLenum stage, const std::string& source, std::string& error) {
    const GLuint shader = _gl.CreateShader(stage);
    const char* text = source.c_str();
    // The null length array means the source is read up to its terminating zero.
    _gl.ShaderSource(shader, 1, &text, nullptr);
    _gl.CompileShader(shader);
    GLint ok = 0;
    _gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The log must be fetched before the shader is deleted. Returning 0 signals failure, as GL
        // never gives that name to a shader.
        error = _name + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                " shader: " + InfoLog(shader, _gl.GetShaderiv, _gl.GetShaderInfoLog);
        _gl.DeleteShader(shader);
        return 0;
    }
    return shader;
}

bool GlProgram::Build(const std::string& vertexSource, const std::string& fragmentSource,
                      std::string& error) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vertex)
        return false;
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fragment) {
        // The vertex stage has already compiled and would leak if it weren't deleted here.
        _gl.DeleteShader(vertex);
        return false;
    }
    _program = _gl.CreateProgram();
    _gl.AttachShader(_program, vertex);
    _gl.AttachShader(_program, fragment);
    _gl.LinkProgram(_program);
    // An attached shader is only marked for deletion and goes away with the program, so this is
    // right whether or not the link worked.
    _gl.DeleteShader(vertex);
    _gl.DeleteShader(fragment);
    GLint ok = 0;
    _gl.GetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = _name + " program: " + InfoLog(_program, _gl.GetProgramiv, _gl.GetProgramInfoLog);
        _gl.DeleteProgram(_program);
        // Cleared so that the destructor doesn't delete the same name again.
        _program = 0;
        return false;
    }
    return true;
}

GLint GlProgram::Location(const char* name) {
    auto it = _locations.find(name);
    if (it != _locations.end())
        return it->second;
    const GLint location = _gl.GetUniformLocation(_program, name);
    // A result of -1 is remembered as well, so a name the linked program lacks costs one query.
    _locations.emplace(name, location);
    return location;
}

// In all the overloads a uniform that isn't active, because it is misspelt or was optimized away,
// is skipped without an error. The overload must fit the uniform's type in the shader: samplers
// and int switches need this one.
void GlProgram::Set(const char* name, int value) {
    if (const GLint at = Location(name); at >= 0)
        _gl.Uniform1i(at, value);
}

void GlProgram::Set(const char* name, float value) {
    if (const GLint at = Location(name); at >= 0)
        _gl.Uniform1f(at, value);
}

void GlProgram::Set(const char* name, const engine::Vec2& value) {
    if (const GLint at = Location(name); at >= 0)
        _gl.Uniform2f(at, value.x, value.y);
}

void GlProgram::Set(const char* name, const engine::Vec3& value) {
    if (const GLint at = Location(name); at >= 0)
        _gl.Uniform3f(at, value.x, value.y, value.z);
}

void GlProgram::Set(const char* name, const engine::Vec4& value) {
    if (const GLint at = Location(name); at >= 0)
        _gl.Uniform4f(at, value.x, value.y, value.z, value.w);
}

void GlProgram::Set(const char* name, const engine::Mat4& value) {
    // glm stores matrices column by column, as GL expects, hence no transpose.
    if (const GLint at = Location(name); at >= 0)
        _gl.UniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(value));
}

void GlProgram::Set(const char* name, const glm::mat3& value) {
    if (const GLint at = Location(name); at >= 0)
        _gl.UniformMatrix3fv(at, 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace platform
