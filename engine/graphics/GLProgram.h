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
    // The same for vertices already in clip space: the matrix is the identity, loaded only when it is not already.
    // Drawing many small things this way saves the driver a change of uniforms for each.
    bool UseInClipSpace();
    GLint UniformLocation(const char* name) const;

private:
    // Links when the context is new. False when it did not link.
    bool UseProgram();
    void Link();

    std::string vertexSource_;
    std::string fragmentSource_;
    std::vector<Attribute> attributes_;
    std::vector<std::string> samplers_;
    GLuint name_ = 0;
    GLint matrixLocation_ = -1;
    bool holdsIdentity_ = false;  // whether "u_MVPMatrix" is the identity
    int context_ = 0;
};

}  // namespace engine
