/*
 * Builds a shader program from sources that it keeps, so that it can build it again after the GL
 * context changes. Both ways of using a program first compare context numbers, link if they
 * differ, make the program current and then load the matrix. Program changes go through the
 * remembered GL state, which has to match what GL really holds.
 */
#include "engine/graphics/GLProgram.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/graphics/GLState.h"
#include "engine/graphics/MatrixStack.h"

namespace engine {
namespace {

using InfoLog = std::array<char, 1024>;

void AttachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // A failed compile is logged and the shader attached all the same; the link then fails, and
    // that decides the outcome.
    if (!compiled) {
        InfoLog log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        Log("A shader did not compile: %s", log.data());
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lives on until the program goes
}

bool LinkProgram(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return true;

    InfoLog log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    Log("A program did not link: %s", log.data());
    return false;
}

}  // namespace

GLProgram::GLProgram(std::string vertexSource, std::string fragmentSource, std::vector<Attribute> attributes,
                     std::vector<std::string> samplers)
    : vertexSource_(std::move(vertexSource)),
      fragmentSource_(std::move(fragmentSource)),
      attributes_(std::move(attributes)),
      samplers_(std::move(samplers)) {
    Link();
}

GLProgram::~GLProgram() {
    // A name from an earlier context may by now belong to another object, so it is dropped without
    // a GL call.
    if (name_ != 0 && context_ == gl::ContextNumber()) gl::DeleteProgram(name_);
}

bool GLProgram::Use() {
    if (!UseProgram()) return false;
    // glUniform calls write to the current program, so this has to follow UseProgram.
    glUniformMatrix4fv(matrixLocation_, 1, GL_FALSE, matrix::ModelViewProjection());
    holdsIdentity_ = false;
    return true;
}

bool GLProgram::UseInClipSpace() {
    if (!UseProgram()) return false;
    // Uniform values stay with their program while others are in use, so the identity survives
    // until Use overwrites it or the program is linked again.
    if (!holdsIdentity_) {
        static constexpr std::array<float, 16> kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        glUniformMatrix4fv(matrixLocation_, 1, GL_FALSE, kIdentity.data());
        holdsIdentity_ = true;
    }
    return true;
}

bool GLProgram::UseProgram() {
    if (context_ != gl::ContextNumber()) Link();
    if (name_ == 0) return false;
    gl::UseProgram(name_);
    return true;
}

GLint GLProgram::UniformLocation(const char* name) const {
    // GL ignores writes to location -1, so callers need no check of their own.
    return name_ == 0 ? -1 : glGetUniformLocation(name_, name);
}

void GLProgram::Link() {
    // Recorded before the outcome is known, so a program that fails is not compiled again on each
    // use in the same context.
    context_ = gl::ContextNumber();
    holdsIdentity_ = false;
    name_ = glCreateProgram();
    AttachShader(name_, GL_VERTEX_SHADER, vertexSource_);
    AttachShader(name_, GL_FRAGMENT_SHADER, fragmentSource_);
    // Bound indices take effect at the next link, so this must come before it.
    for (const Attribute& attribute : attributes_) glBindAttribLocation(name_, attribute.index, attribute.name.c_str());
    // Name 0 marks the failure, and makes Use and UseInClipSpace return false.
    if (!LinkProgram(name_)) return gl::DeleteProgram(std::exchange(name_, 0));

    // Locations are settled by linking, so a new link needs a new lookup.
    matrixLocation_ = UniformLocation("u_MVPMatrix");
    gl::UseProgram(name_);
    GLint unit = 0;
    for (const std::string& sampler : samplers_) glUniform1i(UniformLocation(sampler.c_str()), unit++);
}

}  // namespace engine
