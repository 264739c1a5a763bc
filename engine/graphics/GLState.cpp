/*
 * Keeps a copy of some GL state, compares each request with it and calls GL just for differences.
 * The copy is right as long as changes to that state pass through here. A context counter tells
 * owners of GL names when those names have lapsed.
 */
#include "engine/graphics/GLState.h"

#include <algorithm>
#include <array>

namespace engine::gl {
namespace {

constexpr GLuint kAttributeArrays = 8;

// The initial values are those of a new context.
struct State {
    GLuint program = 0;
    std::array<GLuint, 2> textures{};
    unsigned attributeArrays = 0;
    GLenum blendSource = GL_ONE;
    GLenum blendDestination = GL_ZERO;
};

State state;
int contextNumber = 1;

}  // namespace

void UseProgram(GLuint program) {
    if (state.program == program) return;
    state.program = program;
    glUseProgram(program);
}

void DeleteProgram(GLuint program) {
    // Without this the copy would still hold the number, and a new program given the same one
    // would never be made current.
    if (state.program == program) UseProgram(0);
    glDeleteProgram(program);
}

void BindTexture(GLuint texture, int unit) {
    // at() throws for a unit other than 0 or 1.
    if (state.textures.at(unit) == texture) return;
    state.textures[unit] = texture;
    if (unit != 0) glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (unit != 0) glActiveTexture(GL_TEXTURE0);
}

void DeleteTexture(GLuint texture) {
    // GL unbinds a deleted texture by itself; the copy follows.
    std::replace(state.textures.begin(), state.textures.end(), texture, GLuint{0});
    glDeleteTextures(1, &texture);
}

void EnableAttributeArrays(unsigned mask) {
    // Going from mask 0b011 to 0b101 changes 0b110: array 1 is disabled, array 2 enabled and array
    // 0 left alone.
    const unsigned changed = mask ^ state.attributeArrays;
    if (changed == 0) return;
    state.attributeArrays = mask;
    for (GLuint index = 0; index < kAttributeArrays; ++index) {
        const unsigned bit = 1U << index;
        if (changed & bit) (mask & bit ? glEnableVertexAttribArray : glDisableVertexAttribArray)(index);
    }
}

void SetBlendFunction(GLenum source, GLenum destination) {
    if (state.blendSource == source && state.blendDestination == destination) return;
    state.blendSource = source;
    state.blendDestination = destination;
    glBlendFunc(source, destination);
}

void ContextRecreated() {
    ++contextNumber;
    // A host may also report a context that in fact survived, so GL is put into the initial state too.
    state.attributeArrays = ~0U;
    // With all bits remembered as set, each of the eight arrays counts as changed and is disabled.
    EnableAttributeArrays(0);
    UseProgram(0);
    BindTexture(0, 1);
    BindTexture(0, 0);
    SetBlendFunction(GL_ONE, GL_ZERO);
}

int ContextNumber() {
    return contextNumber;
}

}  // namespace engine::gl
