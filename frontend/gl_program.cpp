/*
 * Compiles and links a vertex and fragment shader pair, turning failures into messages that carry
 * the driver's log, and builds the projection matrices in column-major order. Building needs a
 * current GL context.
 */
#include "frontend/gl_program.h"

#include <cmath>
#include <vector>

namespace fe {
namespace {

GLuint compile(GLenum type, const char* source, std::string& log) {
    const GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed character, so an empty log still reads as an empty string.
        std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)));
        glGetShaderInfoLog(s, length, nullptr, text.data());
        log = text.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::build(const char* name, const char* vertexSource, const char* fragmentSource, std::string& error) {
    std::string log;
    const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, log);
    if (!vs) {
        error = std::string("the ") + name + " vertex shader does not compile: " + log;
        return false;
    }
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, log);
    if (!fs) {
        // The vertex shader has compiled by now and belongs to no program, so it is deleted here.
        glDeleteShader(vs);
        error = std::string("the ") + name + " fragment shader does not compile: " + log;
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion and go with the program, so both link outcomes
    // are covered.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)));
        glGetProgramInfoLog(program_, length, nullptr, text.data());
        error = std::string("the ") + name + " shaders do not link: " + text.data();
        return false;
    }
    return true;
}

Mat4 Mat4::perspective(float fovYDegrees, float aspect, float nearClip, float farClip) {
    // Half the angle in radians, hence 360: 90 degrees gives tan(45°) = 1 and f = 1.
    const float f = 1.0f / std::tan(fovYDegrees * 3.14159265f / 360.0f);
    Mat4 r;
    r.m[0] = f / aspect;
    r.m[5] = f;
    r.m[10] = (farClip + nearClip) / (nearClip - farClip);
    // Makes w the distance in front of a camera looking down -z. With clips 1 and 3, z = -1 lands
    // on depth -1 and z = -3 on 1.
    r.m[11] = -1;
    r.m[14] = 2 * farClip * nearClip / (nearClip - farClip);
    r.m[15] = 0;
    return r;
}

Mat4 Mat4::ortho(float left, float right, float bottom, float top) {
    Mat4 r;
    r.m[0] = 2 / (right - left);
    r.m[5] = 2 / (top - bottom);
    r.m[10] = -1;
    // Moves the middle to 0: for left 0 and right 800, x = 0 gives -1 and x = 800 gives 1.
    r.m[12] = -(right + left) / (right - left);
    r.m[13] = -(top + bottom) / (top - bottom);
    return r;
}

}  // namespace fe
