/*
 * Checks the splitting of outlines into convex pieces, first as plain geometry and then through
 * colliders that balls come to rest on. The geometry tests compare summed piece areas with the
 * outline's own area, so gaps show up without fixing where the cuts go. The scene tests derive the
 * ball's resting height from the terrain's shape.
 */
#include "platform/physics/polygon_decomposition.h"

#include <gtest/gtest.h>

#include <cmath>

#include "physics_scene_fixture.h"
#include "platform/physics/edge_collider_2d.h"
#include "platform/physics/polygon_collider_2d.h"

namespace rb {
namespace {

// Takes the cross product of successive edges, wrapping at the end: a negative value is a right
// turn, so a clockwise or dented outline fails. The small tolerance lets collinear points and
// rounding pass.
bool IsConvexCcw(const std::vector<Vec2>& p) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
    if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) < -1e-5f) return false;
  }
  return true;
}

TEST(PolygonDecomposition, PiecesAreConvexSmallAndCoverTheOutline) {
  std::vector<Vec2> circle;
  for (int i = 0; i < 20; ++i) {
    float a = static_cast<float>(i) * 6.2831853f / 20;
    circle.push_back({std::cos(a) * 3, std::sin(a) * 3});
  }
  std::vector<Vec2> terrain{{-10, -2}, {10, -2}, {10, 1}, {7, 1}, {6, 0.5f}, {5, 2}, {3, 0},  {2, 0},
                            {1, 1.5f}, {0, 0},   {-1, 0}, {-3, 2}, {-5, -1}, {-7, 1}, {-10, 1}};
  std::vector<Vec2> clockwiseU{{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}};
  std::vector<Vec2> withNoise{{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}};  // duplicate and collinear
  for (const auto* outline : {&circle, &terrain, &clockwiseU, &withNoise}) {
    std::string error;
    auto pieces = DecomposeConvex(*outline, 8, &error);
    ASSERT_FALSE(pieces.empty()) << error;
    float area = 0;
    for (auto& piece : pieces) {
      EXPECT_LE(piece.size(), 8u);
      EXPECT_GE(piece.size(), 3u);
      EXPECT_TRUE(IsConvexCcw(piece));
      area += SignedArea2(piece);
    }
    // The pieces are counter-clockwise and add up positive, while clockwiseU has a negative signed
    // area, hence the fabs.
    EXPECT_NEAR(area, std::fabs(SignedArea2(*outline)), 1e-3f);
  }
  // Each cut adds two vertices to the total, so k pieces hold 20 + 2(k - 1) vertices and may hold
  // at most 8k. That needs k >= 3, and three pieces fit exactly with 24.
  EXPECT_EQ(DecomposeConvex(circle, 8).size(), 3u);  // 20 vertices need at least 3 pieces
}

TEST(PolygonDecomposition, OutlinesWithoutAreaAreErrors) {
  std::string error;
  EXPECT_TRUE(DecomposeConvex({{0, 0}, {1, 1}}, 8, &error).empty());
  EXPECT_FALSE(error.empty());
  error.clear();
  // Enough points this time, but they lie on one line and enclose nothing.
  EXPECT_TRUE(DecomposeConvex({{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 8, &error).empty());
  EXPECT_FALSE(error.empty());
}

using TerrainTest = PhysicsSceneTest;

TEST_F(TerrainTest, BallSettlesInAConcaveNotch) {
  GameObject& ground = Object("Terrain", {0, 0});
  auto& polygon = ground.AddComponent<PolygonCollider2D>();
  polygon.SetPoints({{-5, -1}, {5, -1}, {5, 2}, {1, 2}, {1, 0}, {-1, 0}, {-1, 2}, {-5, 2}});
  EXPECT_GE(polygon.shapeCount(), 2);
  GameObject& ball = Ball({0, 3}, 0.4f);
  Run(100);
  EXPECT_NEAR(Pos(ball).y, 0.4f, 0.03f);
  // The notch runs from x = -1 to 1, so a ball of radius 0.4 can rest up to 0.6 off centre.
  EXPECT_NEAR(Pos(ball).x, 0.0f, 0.61f);

  polygon.SetPoints({{0, 0}, {1, 1}});  // broken content: reported, nothing built
  EXPECT_EQ(polygon.shapeCount(), 0);
}

TEST_F(TerrainTest, EdgeChainHoldsFromAbove) {
  GameObject& line = Object("Line", {0, 0});
  line.AddComponent<EdgeCollider2D>().SetPoints({{-5, 0}, {0, -1}, {5, 0}});
  GameObject& ball = Ball({0, 2}, 0.5f);
  Run(150);
  EXPECT_NEAR(Pos(ball).x, 0.0f, 0.1f);
  // Both slopes drop 1 in 5. The centre is 0.5 from each line measured at right angles, which is
  // 0.5 / cos(atan 0.2) ≈ 0.51 measured straight up from the vertex.
  EXPECT_NEAR(Pos(ball).y, -1.0f + 0.5f / std::cos(std::atan(0.2f)), 0.03f);
}

}  // namespace
}  // namespace rb
