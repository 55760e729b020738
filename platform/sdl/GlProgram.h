#pragma once

#include "engine/core/MathUtil.h"
#include "engine/render/Color.h"
#include "platform/sdl/GlApi.h"

#include <string>
#include <unordered_map>

namespace platform {

// One linked shader program and its uniform locations (looked up once each).
class GlProgram {
public:
    GlProgram(const GlApi& gl, std::string name) : _gl(gl), _name(std::move(name)) {}
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links both stages; false with the driver's log in error.
    bool Build(const std::string& vertexSource, const std::string& fragmentSource, std::string& error);

    void Use() const { _gl.UseProgram(_program); }
    GLuint id() const { return _program; }

    // Setters on the program in use; a uniform the compiler removed is skipped.
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, const engine::Vec2& value);
    void Set(const char* name, const engine::Vec3& value);
    void Set(const char* name, const engine::Vec4& value);
    void Set(const char* name, const engine::Color& value) { Set(name, value.ToVec4()); }
    void Set(const char* name, const engine::Mat4& value);
    void Set(const char* name, const glm::mat3& value);

private:
    GLint Location(const char* name);
    GLuint Compile(GLenum stage, const std::string& source, std::string& error);

    const GlApi& _gl;
    std::string _name;
    GLuint _program = 0;
    std::unordered_map<std::string, GLint> _locations;
};

}  // namespace platform
