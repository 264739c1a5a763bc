#pragma once

#include <span>

#include "engine/core/Geometry.h"

// Untextured shapes under the current matrix, in window pixels when that is the identity. Colours are not
// premultiplied. Nothing here allocates. Game thread only.
namespace engine::primitives {

void DrawPoints(std::span<const Point> points, float size, Color color);
void DrawLine(Point from, Point to, float width, Color color);
void DrawOutline(std::span<const Point> corners, Color color);
// Filled as a fan from the first corner.
void DrawSolidPolygon(std::span<const Point> corners, Color color);
void DrawCircle(Point centre, float radius, Color color);

// Builds the shapes' program anew.
void Reset();

}  // namespace engine::primitives
