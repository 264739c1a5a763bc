#include "engine/graphics/MatrixStack.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace engine::matrix {
namespace {

// In window heights. Far enough for a turning card to stay in shape, near enough for it to have depth.
constexpr float kEyeDistance = 2;

// Each entry has the projection multiplied in already, so that a draw has nothing left to compute.
std::vector<glm::mat4>& Stack() {
    static auto& stack = *new std::vector<glm::mat4>(1, glm::mat4(1));
    return stack;
}

glm::mat4& Top() {
    return Stack().back();
}

void Rotate(float degrees, glm::vec3 axis) {
    if (degrees != 0) Top() = glm::rotate(Top(), glm::radians(degrees), axis);
}

}  // namespace

void ResetCamera(float width, float height) {
    const float distance = kEyeDistance * height;
    // The near plane is halfway to the stage, where the window looks half its size.
    const glm::mat4 projection =
        glm::frustum(-width / 4, width / 4, -height / 4, height / 4, distance / 2, distance * 2);
    Stack().assign(1, glm::translate(projection, {-width / 2, -height / 2, -distance - kStageDepth}));
}

Scope::Scope() {
    Stack().push_back(Top());
}

Scope::~Scope() {
    if (Stack().size() > 1) Stack().pop_back();
}

void Translate(float x, float y, float z) {
    Top() = glm::translate(Top(), {x, y, z});
}

void Scale(float x, float y, float z) {
    Top() = glm::scale(Top(), {x, y, z});
}

void RotateX(float degrees) {
    Rotate(degrees, {1, 0, 0});
}

void RotateY(float degrees) {
    Rotate(degrees, {0, 1, 0});
}

void RotateZ(float degrees) {
    Rotate(degrees, {0, 0, 1});
}

const float* ModelViewProjection() {
    return glm::value_ptr(Top());
}

std::array<float, 4> ToClipSpace(float x, float y) {
    const glm::vec4 clip = Top() * glm::vec4(x, y, 0, 1);
    return {clip.x, clip.y, clip.z, clip.w};
}

}  // namespace engine::matrix
