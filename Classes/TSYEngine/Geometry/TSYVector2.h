#pragma once

namespace tessaly {

// A point or a direction in layout units. Angles are degrees, counter-clockwise.
struct TSYVector2 {
    float x = 0;
    float y = 0;

    void SetX(float value) { x = value; }
    void SetY(float value) { y = value; }
    void CopyFromTSYVector2(const TSYVector2& other) { *this = other; }
    bool operator==(const TSYVector2&) const = default;

    float GetMagnitude() const;
    float Dot(const TSYVector2& other) const { return x * other.x + y * other.y; }
    static float DotProduct(const TSYVector2& a, const TSYVector2& b) { return a.Dot(b); }
    static float GetDistance(const TSYVector2& a, const TSYVector2& b);
    void GetPointAtDistance(TSYVector2& out, const TSYVector2& direction, float distance) const;

    // These change the vector itself. A zero vector stays zero.
    void DoNormalize();
    void SetMagnitude(float magnitude);
    TSYVector2& GetNormalized();
    TSYVector2& Add(const TSYVector2& other);
    TSYVector2& Subtract(const TSYVector2& other);
    TSYVector2& Multiply(float factor);
    void RotateVector(float degrees) { MultiplyRotateMatrix(*this, degrees); }
    // The whole degrees between the two directions, counted the long way round when they lie on opposite sides of
    // the x axis. Normalises both.
    float GetRotation(TSYVector2& other);

    static void MultiplyRotateMatrix(TSYVector2& vector, float degrees);
    static void MoveVector(TSYVector2& from, const TSYVector2& to, float step);
};

}  // namespace tessaly
