#pragma once

#include <GLES2/gl2.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// A linked pair of shaders. It links itself again when it is used in a new GL context.
class GLProgram : public Object {
public:
    struct Attribute {
        std::string name;
        GLuint index;
    };

    // `samplers` names the texture uniforms: the first reads unit 0, the second unit 1. Errors are logged.
    GLProgram(std::string vertexSource, std::string fragmentSource, std::vector<Attribute> attributes,
              std::vector<std::string> samplers = {});
    ~GLProgram() override;
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    // Makes this the current program and loads "u_MVPMatrix" from the matrix stack. False when it did not link.
    bool Use();
    GLint UniformLocation(const char* name) const;

private:
    void Link();

    std::string vertexSource_;
    std::string fragmentSource_;
    std::vector<Attribute> attributes_;
    std::vector<std::string> samplers_;
    GLuint name_ = 0;
    GLint matrixLocation_ = -1;
    int context_ = 0;
};

}  // namespace engine
