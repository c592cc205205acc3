/*
 * Turns shapes into triangle meshes and judges them mainly by area, which does not depend on how a
 * shape was cut up. The expected areas come from plain geometry or from the polygon's own signed
 * area. Other cases cover input that encloses no area, stroke width and gradient colours.
 */
#include "platform/render/shape_tessellator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rb {
namespace {

// Adds half the absolute cross product of each triangle, so winding does not matter. Overlapping
// triangles count twice, and both gaps and overlaps move the sum away from the expected area.
float MeshArea(const Mesh& mesh) {
  float area = 0;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    Vec2 a = mesh.vertices[mesh.indices[i]].pos, b = mesh.vertices[mesh.indices[i + 1]].pos,
         c = mesh.vertices[mesh.indices[i + 2]].pos;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
  }
  return area;
}

Shape Polygon(std::vector<Vec2> path) {
  Shape s;
  s.type = ShapeType::Polygon;
  s.path = std::move(path);
  return s;
}

TEST(ShapeTessellator, FilledShapesCoverTheirArea) {
  Shape box;
  box.type = ShapeType::RoundedBox;
  box.size = {2, 1};
  Shape rounded = box;
  rounded.cornerRadius = 0.25f;
  // With this many segments the area lost between chord and arc stays far below the 2e-3
  // tolerance.
  rounded.segments = 256;
  Shape circle;
  circle.radius = 0.5f;
  circle.segments = 256;
  Shape star;
  star.type = ShapeType::Star;
  star.points = 4;
  star.radius = 1;
  star.innerRatio = 0.5f;
  const float pi = 3.14159265f;
  // For the rounded box, four corner squares of 0.0625 become quarter circles, which takes away (4
  // - pi) * 0.0625, about 0.054, and leaves 1.946.
  struct Case {
    const char* name;
    Shape shape;
    float area;
  } cases[] = {
      {"box", box, 2.0f},
      {"rounded box", rounded, 2.0f - (4 - pi) * 0.0625f},
      {"circle", circle, pi * 0.25f},
      // Eight triangles between a tip and its inner neighbours: 8 * 0.5 * 1 * 0.5 * sin(45°).
      {"star", star, 8 * 0.5f * 0.5f * std::sin(pi / 4)},
  };
  for (const auto& c : cases) {
    Mesh mesh;
    ShapeTessellator::Tessellate(c.shape, mesh);
    EXPECT_NEAR(MeshArea(mesh), c.area, 2e-3f) << c.name;
  }
  Mesh boxMesh;
  ShapeTessellator::Tessellate(box, boxMesh);
  EXPECT_EQ(boxMesh.indices.size() / 3, 4u);  // a fan of four around the centre
}

TEST(ShapeTessellator, ConcavePolygonKeepsItsAreaInEitherWinding) {
  // An L of area 3 and a terrain-like comb with collinear points and a notch.
  std::vector<Vec2> ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  std::vector<Vec2> comb = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 2}, {2.5f, 2}, {2.5f, 0.5f},
                            {1.5f, 0.5f}, {1.5f, 2}, {0, 2}};
  for (auto path : {ell, comb}) {
    // SignedArea2 is twice the area, with a sign that follows the winding. The comb gives 3 * 2
    // less a notch of 1 * 1.5, so 4.5.
    float expected = std::abs(ShapeTessellator::SignedArea2(path)) / 2;
    for (int winding = 0; winding < 2; ++winding) {
      Mesh mesh;
      ShapeTessellator::Tessellate(Polygon(path), mesh);
      EXPECT_NEAR(MeshArea(mesh), expected, 1e-4f);
      EXPECT_EQ(mesh.indices.size() % 3, 0u);
      // The second pass runs on the reversed points, which flips the winding but not the expected
      // area.
      std::reverse(path.begin(), path.end());
    }
  }
}

TEST(ShapeTessellator, DegenerateInputGivesNoTrianglesAndTerminates) {
  Mesh mesh;
  // Two points cannot bound an area, and the four points after them lie on one line.
  ShapeTessellator::Tessellate(Polygon({{0, 0}, {1, 1}}), mesh);
  ShapeTessellator::Tessellate(Polygon({{0, 0}, {1, 0}, {2, 0}, {3, 0}}), mesh);
  EXPECT_TRUE(mesh.empty());
  // A bow tie crosses itself: no promise about the picture, only that it ends.
  ShapeTessellator::Tessellate(Polygon({{0, 0}, {1, 1}, {1, 0}, {0, 1}}), mesh);
  EXPECT_EQ(mesh.indices.size() % 3, 0u);
}

TEST(ShapeTessellator, StrokeHasWidthAndGradientRunsTopToBottom) {
  Shape line;
  line.type = ShapeType::Line;
  line.path = {{0, 0}, {4, 0}, {4, 2}};
  line.width = 0.5f;
  Mesh mesh;
  ShapeTessellator::Tessellate(line, mesh);
  EXPECT_NEAR(MeshArea(mesh), (4 + 2) * 0.5f, 1e-4f);  // the mitred corner adds and removes equal parts

  Shape box;
  box.type = ShapeType::RoundedBox;
  box.size = {2, 2};
  box.fill.gradient = true;
  box.fill.color = {1, 0, 0, 1};
  box.fill.color2 = {0, 0, 1, 1};
  box.outline = {0.1f, Color::Black()};
  Mesh filled;
  ShapeTessellator::Tessellate(box, filled);
  for (const Vertex& v : filled.vertices) {
    // The fill blends red into blue, so none of its vertices can be black and be skipped by
    // mistake.
    if (v.color == Color::Black()) continue;  // outline
    // The box runs from y = -1 to 1, so red is 1 at the top, 0.5 in the middle and 0 at the
    // bottom.
    EXPECT_NEAR(v.color.r, (v.pos.y + 1) / 2, 1e-5f) << v.pos.y;
  }
}

}  // namespace
}  // namespace rb
