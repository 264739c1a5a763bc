#pragma once

#include <span>

#include "engine/core/Geometry.h"

// Untextured shapes and clipping. Shapes are in window pixels, y upwards (see EngineUtils::LayoutToWindow), and their
// colours are not premultiplied.
namespace tessaly::GLUtils {

void DrawPoint(engine::Point point, float size, engine::Color color);
void DrawBatchedPoints(std::span<const engine::Point> points, float size, engine::Color color);
void DrawLine(engine::Point from, engine::Point to, engine::Color color, float width);
// Solid, as a fan from the first corner, or a closed outline.
void DrawPolygon(std::span<const engine::Point> corners, engine::Color color, bool filled);
void DrawCircle(engine::Point centre, float radius, engine::Color color);
void FillRect(engine::Rect rect, engine::Color color);

// Darkens the whole window, as behind an overlay or a popup.
void DrawDimmingLayer(float alpha = 0.7f);

// The rectangle is in window pixels, doubled on an HD display; neither the resolution factor nor the letterbox counts.
void EnableClippingInRect(float x, float y, float width, float height);
void EnableClippingInRect(engine::Rect rect);
void DisableClipping();

// Until the end of its scope, draws only inside a rectangle of the layout space, in a window of any size.
class LayoutClip {
public:
    explicit LayoutClip(engine::Rect rect);
    ~LayoutClip() { DisableClipping(); }
    LayoutClip(const LayoutClip&) = delete;
    LayoutClip& operator=(const LayoutClip&) = delete;
};

}  // namespace tessaly::GLUtils
