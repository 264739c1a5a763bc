/*
 * Passes shapes on to the engine's primitives and limits drawing with GL's scissor test. Both
 * kinds of clipping end in Scissor, which sets the context's one rectangle, so a later clip
 * replaces an earlier one. DisableClipping, which LayoutClip's destructor also calls, turns the
 * test off altogether; the end of an inner clip does not bring back the outer one.
 */
#include "TSYEngine/Graphics/GLUtils.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "TSYEngine/Application/EngineUtils.h"
#include "engine/graphics/Primitives.h"

namespace tessaly::GLUtils {
namespace {

void Scissor(engine::Point lowerLeft, engine::Point upperRight) {
    const auto pixel = [](float value) { return static_cast<GLint>(std::lround(value)); };
    const GLint x = pixel(lowerLeft.x);
    const GLint y = pixel(lowerLeft.y);
    glEnable(GL_SCISSOR_TEST);
    // Rounding the corners, not the size, lets neighbouring clips meet without a gap: 10.4 to 20.6
    // becomes 10 to 21, a width of 11. The floor of 0 matters because glScissor rejects a negative
    // size.
    glScissor(x, y, std::max(0, pixel(upperRight.x) - x), std::max(0, pixel(upperRight.y) - y));
}

}  // namespace

void DrawPoint(engine::Point point, float size, engine::Color color) {
    DrawBatchedPoints({&point, 1}, size, color);
}

void DrawBatchedPoints(std::span<const engine::Point> points, float size, engine::Color color) {
    engine::primitives::DrawPoints(points, size, color);
}

void DrawLine(engine::Point from, engine::Point to, engine::Color color, float width) {
    engine::primitives::DrawLine(from, to, width, color);
}

void DrawPolygon(std::span<const engine::Point> corners, engine::Color color, bool filled) {
    if (filled) {
        engine::primitives::DrawSolidPolygon(corners, color);
    } else {
        engine::primitives::DrawOutline(corners, color);
    }
}

void DrawCircle(engine::Point centre, float radius, engine::Color color) {
    engine::primitives::DrawCircle(centre, radius, color);
}

void FillRect(engine::Rect rect, engine::Color color) {
    const float right = rect.x + rect.width;
    const float top = rect.y + rect.height;
    // The corners go round the edge in order; a fan over corners listed crosswise would not fill
    // the rectangle.
    const engine::Point corners[] = {{rect.x, rect.y}, {right, rect.y}, {right, top}, {rect.x, top}};
    DrawPolygon(corners, color, true);
}

void DrawDimmingLayer(float alpha) {
    const EngineUtils& utils = EngineUtils::GetInstance();
    FillRect({0, 0, static_cast<float>(utils.screenWidth), static_cast<float>(utils.screenHeight)}, {0, 0, 0, alpha});
}

void EnableClippingInRect(float x, float y, float width, float height) {
    const float scale = EngineUtils::GetInstance().GetContentScale();
    Scissor(engine::Point{x, y} * scale, engine::Point{x + width, y + height} * scale);
}

void EnableClippingInRect(engine::Rect rect) {
    EnableClippingInRect(rect.x, rect.y, rect.width, rect.height);
}

void DisableClipping() {
    glDisable(GL_SCISSOR_TEST);
}

LayoutClip::LayoutClip(engine::Rect rect) {
    const EngineUtils& utils = EngineUtils::GetInstance();
    // Both corners are converted, and Scissor takes the size from their difference, so the
    // conversion's scale reaches the width and height too.
    Scissor(utils.LayoutToWindow({rect.x, rect.y}), utils.LayoutToWindow({rect.x + rect.width, rect.y + rect.height}));
}

}  // namespace tessaly::GLUtils
