#pragma once

#include <GLES2/gl2.h>

// Remembers the GL state that drawing changes most, and skips calls that would change nothing. Whoever uses a
// program, binds a texture, enables an attribute array or sets the blend function does it here. Game thread only.
namespace engine::gl {

void UseProgram(GLuint program);
void DeleteProgram(GLuint program);

// Binds to texture unit 0 or 1. Unit 0 is the active one afterwards.
void BindTexture(GLuint texture, int unit = 0);
void DeleteTexture(GLuint texture);

// Enables the vertex attribute arrays 0 to 7 whose bits are set, and disables the others.
void EnableAttributeArrays(unsigned mask);

void SetBlendFunction(GLenum source, GLenum destination);

// Forgets the remembered state and every GL name: the context was lost and a new one is current.
void ContextRecreated();
// Counts contexts. A GL name made under an earlier number must be neither used nor deleted.
int ContextNumber();

}  // namespace engine::gl
