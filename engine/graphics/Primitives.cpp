/*
 * Draws points, lines, outlines, filled polygons and circles in a single colour with a GL program
 * of its own. The public functions reduce a shape to a list of points and a GL mode, and Draw
 * moves to the stage plane, activates the program and sends the points. The first draw builds the
 * program if Reset has not done so before.
 */
#include "engine/graphics/Primitives.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Ref.h"
#include "engine/graphics/GLProgram.h"
#include "engine/graphics/GLState.h"
#include "engine/graphics/MatrixStack.h"

namespace engine::primitives {
namespace {

constexpr char kVertexSource[] = R"(
uniform mat4 u_MVPMatrix;
attribute vec4 a_position;
attribute vec4 a_color;
attribute float a_pointSize;
varying lowp vec4 v_color;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    gl_PointSize = a_pointSize;
    v_color = a_color;
})";

constexpr char kFragmentSource[] = R"(
varying lowp vec4 v_color;
void main() {
    gl_FragColor = v_color;
})";

// Only the positions come from an array; the other two are constant over a shape.
enum Attribute : GLuint { kPosition, kColor, kPointSize };

// A segment spans 7.5 degrees, so the outline strays from the true circle by about 0.2 percent of
// the radius: 0.2 pixels at a radius of 100.
constexpr int kCircleSegments = 48;

Ref<GLProgram>& Program() {
    static auto& program = *new Ref<GLProgram>;
    return program;
}

void Draw(GLenum mode, std::span<const Point> points, Color color, float pointSize = 1) {
    if (!Program()) Reset();
    // Takes the translation back on both ways out, the early return included.
    const matrix::Scope scope;
    matrix::Translate(0, 0, matrix::kStageDepth);
    if (points.empty() || !Program()->Use()) return;

    const Color blended = color.Premultiplied();
    gl::EnableAttributeArrays(1U << kPosition);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Point), points.data());
    // A constant value counts only while the attribute's array is disabled, which is why the mask
    // above names the position alone.
    glVertexAttrib4f(kColor, blended.red, blended.green, blended.blue, blended.alpha);
    glVertexAttrib1f(kPointSize, pointSize);
    glDrawArrays(mode, 0, static_cast<GLsizei>(points.size()));
}

}  // namespace

void DrawPoints(std::span<const Point> points, float size, Color color) {
    Draw(GL_POINTS, points, color, size);
}

// A quad, because GL need not draw lines wider than one pixel.
void DrawLine(Point from, Point to, float width, Color color) {
    const Point along = to - from;
    const float length = std::hypot(along.x, along.y);
    // A line without length has no direction, and the division below would be by zero.
    if (length == 0) return;
    // From (0, 0) to (10, 0) at width 4, the factor is 0.2 and across is (0, 2), so the quad
    // reaches two pixels to either side.
    const Point across = Point{-along.y, along.x} * (width / 2 / length);
    Draw(GL_TRIANGLE_STRIP, std::array{from + across, from - across, to + across, to - across}, color);
}

void DrawOutline(std::span<const Point> corners, Color color) {
    Draw(GL_LINE_LOOP, corners, color);
}

// The fan fills the right area only if the first corner sees the whole polygon, as it does in a
// convex one.
void DrawSolidPolygon(std::span<const Point> corners, Color color) {
    Draw(GL_TRIANGLE_FAN, corners, color);
}

void DrawCircle(Point centre, float radius, Color color) {
    std::array<Point, kCircleSegments> corners;
    for (int i = 0; i < kCircleSegments; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / kCircleSegments;
        // Starts to the right of the centre and goes counter-clockwise. The first corner is not
        // repeated, because the line loop closes itself.
        corners[i] = centre + Point{std::cos(angle), std::sin(angle)} * radius;
    }
    DrawOutline(corners, color);
}

void Reset() {
    const std::vector<GLProgram::Attribute> attributes{
        {"a_position", kPosition}, {"a_color", kColor}, {"a_pointSize", kPointSize}};
    Program() = MakeRef<GLProgram>(kVertexSource, kFragmentSource, attributes);
}

}  // namespace engine::primitives
