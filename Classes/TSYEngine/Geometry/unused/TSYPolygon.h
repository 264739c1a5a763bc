#pragma once

#include <cstddef>
#include <vector>

#include "TSYEngine/Geometry/TSYVector2.h"

namespace tessaly {

// A list of vertices that can be turned about an origin and tested against points and other polygons. An index out of
// range changes nothing and reads as (0, 0).
class TSYPolygon {
public:
    void AddVertex(float x, float y) { vertices_.push_back({{x, y}, {x, y}}); }
    void RemoveVertex(std::size_t index);
    int GetVertexCount() const { return static_cast<int>(vertices_.size()); }
    // The vertices as they stand now, unturned.
    TSYPolygon Clone() const;
    void Dealloc() { *this = {}; }

    void SetX(std::size_t index, float x);
    void SetY(std::size_t index, float y);
    void Set(std::size_t index, float x, float y);
    TSYVector2 Get(std::size_t index) const { return VertexAt(index).current; }
    float GetX(std::size_t index) const { return Get(index).x; }
    float GetY(std::size_t index) const { return Get(index).y; }

    void MoveX(float dx) { MovePosition(dx, 0); }
    void MoveY(float dy) { MovePosition(0, dy); }
    void MovePosition(float dx, float dy);
    void FlipHorizontal() { Mirror(-1, 1); }
    void FlipVertical() { Mirror(1, -1); }

    void SetOrigin(float x, float y) { origin_ = {x, y}; }
    // Beside a vertex as it was added.
    void SetOrigin(std::size_t index, float dx, float dy) { origin_ = VertexAt(index).reference.Add({dx, dy}); }
    // Counter-clockwise from the shape as it was added; turns do not add up.
    void RotatePolygon(float degrees);
    float GetRotation() const { return rotation_; }

    // Whether a vertex lies strictly within the square of this half-side around the point.
    bool IsPointInsideRadius(float x, float y, float radius) const;
    bool IsPointInPolygon(float x, float y) const;
    // Whether a vertex of either lies in the other.
    bool IsPolygonColliding(const TSYPolygon& other) const;
    bool IsPolygonInPolygon(const TSYPolygon& other) const;

    // A black outline.
    void DrawPolygon() const;

private:
    struct Vertex {
        TSYVector2 current;
        TSYVector2 reference;  // unturned
    };

    Vertex VertexAt(std::size_t index) const { return index < vertices_.size() ? vertices_[index] : Vertex{}; }
    void Mirror(float signX, float signY);
    int CountVerticesIn(const TSYPolygon& other) const;

    std::vector<Vertex> vertices_;
    TSYVector2 origin_;
    float rotation_ = 0;
};

}  // namespace tessaly
