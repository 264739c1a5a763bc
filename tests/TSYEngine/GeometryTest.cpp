/*
 * Checks vector and polygon arithmetic against results worked out by hand, with angles in degrees
 * that grow counterclockwise.
 */
#include <gtest/gtest.h>

#include "TSYEngine/Geometry/unused/TSYPolygon.h"

namespace tessaly {
namespace {

TEST(Vectors, TurnMoveAndMeasureAngles) {
    TSYVector2 vector{3, 4};
    vector.RotateVector(90);
    EXPECT_LT(TSYVector2::GetDistance(vector, {-4, 3}), 1e-5);
    TSYVector2::MoveVector(vector, {-4, 103}, 2);
    EXPECT_LT(TSYVector2::GetDistance(vector, {-4, 5}), 1e-5);
    // The zero vector has no direction and comes back as it is, without a division by its length.
    EXPECT_EQ(TSYVector2{}.GetNormalized(), TSYVector2{});

    // The result is the turn from (7, 7) to the other vector, between 0 and 360: (1, -1) lies 90
    // degrees clockwise and so gives 270. Lengths play no part.
    for (auto [other, degrees] : {std::pair{TSYVector2{1, 1}, 0}, {{-1, 1}, 90}, {{1, -1}, 270}, {{-2, -2}, 180}}) {
        EXPECT_EQ((TSYVector2{7, 7}.GetRotation(other)), degrees);
    }
}

TEST(Polygons, KnowWhatLiesInsideThemAlsoWhenTurned) {
    TSYPolygon corner;  // an L
    EXPECT_FALSE(corner.IsPointInPolygon(0, 0));
    for (const TSYVector2 vertex : {TSYVector2{0, 0}, {10, 0}, {10, 2}, {2, 2}, {2, 10}, {0, 10}}) {
        corner.AddVertex(vertex.x, vertex.y);
    }
    EXPECT_TRUE(corner.IsPointInPolygon(9, 1));
    // The point lies in the notch of the L, within its bounding box but outside its outline.
    EXPECT_FALSE(corner.IsPointInPolygon(5, 5));

    TSYPolygon moved = corner.Clone();
    moved.MovePosition(1, 1);
    EXPECT_TRUE(corner.IsPolygonColliding(moved));
    EXPECT_FALSE(moved.IsPolygonInPolygon(corner));
    // Shifted by 3 in all, the copy sits in the notch: the boxes still overlap, the outlines do
    // not.
    moved.MovePosition(2, 2);
    EXPECT_FALSE(corner.IsPolygonColliding(moved));

    corner.SetOrigin(std::size_t{1}, 0, 0);
    corner.RotatePolygon(45);
    // The angle is set, not added, so the polygon ends at 90 degrees about its vertex 1, (10, 0).
    // That takes (0, 0) to (10, -10) and the inner point (1, 9) to (1, -9).
    corner.RotatePolygon(90);
    EXPECT_TRUE(corner.IsPointInPolygon(1, -9));
    EXPECT_TRUE(corner.IsPointInsideRadius(10, -10, 0.1f));
}

}  // namespace
}  // namespace tessaly
