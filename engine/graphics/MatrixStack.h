#pragma once

#include <array>

// The projection and the stack of model-view matrices. Angles are degrees, counter-clockwise. Game thread only.
namespace engine::matrix {

// The camera has perspective; on this plane one unit is exactly one pixel. Sprites and primitives are drawn on it.
inline constexpr float kStageDepth = 1;

// Looks at a window of this size, with the origin at its lower left corner, and empties the stack.
void ResetCamera(float width, float height);

// Pushes the current matrix, and pops it at the end of the scope.
class Scope {
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

void Translate(float x, float y, float z);
void Scale(float x, float y, float z);
void RotateX(float degrees);
void RotateY(float degrees);
void RotateZ(float degrees);

// Sixteen floats, column by column, valid until the stack changes.
const float* ModelViewProjection();

// A point of the current plane in clip space: x, y, z and w, as a vertex shader would compute them.
std::array<float, 4> ToClipSpace(float x, float y);

}  // namespace engine::matrix
