/*
 * Keeps two positions for each vertex, one to test and draw and one to turn from. Edits, moves and
 * flips change both, while a rotation rewrites the current one from the reference and the stored
 * origin. The tests and the drawing therefore follow the last rotation. Moving the vertices leaves
 * the origin where it was set.
 */
#include "TSYEngine/Geometry/unused/TSYPolygon.h"

#include <algorithm>

#include "TSYEngine/Geometry/TSYUtils.h"
#include "TSYEngine/Graphics/GLUtils.h"

namespace tessaly {

void TSYPolygon::RemoveVertex(std::size_t index) {
    if (index < vertices_.size()) vertices_.erase(vertices_.begin() + static_cast<std::ptrdiff_t>(index));
}

TSYPolygon TSYPolygon::Clone() const {
    TSYPolygon clone;
    // AddVertex sets both positions, so later turns of the clone start from the shape copied here;
    // the origin and rotation are not carried over.
    for (const Vertex& vertex : vertices_) clone.AddVertex(vertex.current.x, vertex.current.y);
    return clone;
}

void TSYPolygon::SetX(std::size_t index, float x) {
    if (index < vertices_.size()) vertices_[index].current.x = vertices_[index].reference.x = x;
}

void TSYPolygon::SetY(std::size_t index, float y) {
    if (index < vertices_.size()) vertices_[index].current.y = vertices_[index].reference.y = y;
}

void TSYPolygon::Set(std::size_t index, float x, float y) {
    SetX(index, x);
    SetY(index, y);
}

void TSYPolygon::MovePosition(float dx, float dy) {
    for (Vertex& vertex : vertices_) {
        vertex.current.Add({dx, dy});
        vertex.reference.Add({dx, dy});
    }
}

void TSYPolygon::Mirror(float signX, float signY) {
    for (Vertex& vertex : vertices_) {
        for (TSYVector2* point : {&vertex.current, &vertex.reference}) *point = {point->x * signX, point->y * signY};
    }
}

void TSYPolygon::RotatePolygon(float degrees) {
    rotation_ = degrees;
    for (Vertex& vertex : vertices_) {
        // Starting afresh from the reference keeps rounding errors from building up: about (1, 0),
        // 90 degrees take (3, 0) to (1, 2), and asking for 90 again leaves it there.
        vertex.current = vertex.reference;
        vertex.current.Subtract(origin_).RotateVector(degrees);
        vertex.current.Add(origin_);
    }
}

bool TSYPolygon::IsPointInsideRadius(float x, float y, float radius) const {
    return std::any_of(vertices_.begin(), vertices_.end(), [=](const Vertex& vertex) {
        return TSYUtils::IsPoint(vertex.current.x, vertex.current.y, x - radius, y - radius, x + radius, y + radius);
    });
}

// Counts the edges that a ray from the point to the left crosses.
bool TSYPolygon::IsPointInPolygon(float x, float y) const {
    if (vertices_.empty()) return false;
    bool inside = false;
    // Starting at the last vertex brings in the edge that closes the shape.
    TSYVector2 p = vertices_.back().current;
    for (const Vertex& vertex : vertices_) {
        const TSYVector2& q = vertex.current;
        // A level edge fails this test, so the division below never meets 0. In the square from
        // (0, 0) to (4, 4), the point (1, 2) crosses the left edge alone and is inside; (5, 2)
        // crosses two edges and is outside.
        const bool spansY = (y > q.y) != (y > p.y);
        if (spansY && x > q.x + (y - q.y) / (p.y - q.y) * (p.x - q.x)) inside = !inside;
        p = q;
    }
    return inside;
}

int TSYPolygon::CountVerticesIn(const TSYPolygon& other) const {
    return static_cast<int>(std::count_if(vertices_.begin(), vertices_.end(), [&](const Vertex& vertex) {
        return other.IsPointInPolygon(vertex.current.x, vertex.current.y);
    }));
}

bool TSYPolygon::IsPolygonColliding(const TSYPolygon& other) const {
    return CountVerticesIn(other) > 0 || other.CountVerticesIn(*this) > 0;
}

bool TSYPolygon::IsPolygonInPolygon(const TSYPolygon& other) const {
    // An empty polygon passes, since 0 equals 0.
    return CountVerticesIn(other) == GetVertexCount();
}

void TSYPolygon::DrawPolygon() const {
    std::vector<engine::Point> corners;
    corners.reserve(vertices_.size());
    for (const Vertex& vertex : vertices_) corners.push_back({vertex.current.x, vertex.current.y});
    GLUtils::DrawPolygon(corners, {0, 0, 0, 1}, false);
}

}  // namespace tessaly
