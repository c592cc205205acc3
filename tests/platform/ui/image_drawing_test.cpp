/*
 * Checks image meshes by geometry and canvas drawing by counters. The mesh tests build an
 * ImageGeometry, pass it to BuildImageMesh and measure the triangles' area or vertex positions,
 * with no device involved. The canvas test renders a scene into a NullDevice and reads its draw
 * call and triangle counts.
 */
#include "platform/ui/image_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/render/null_device.h"
#include "platform/render/render_system.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace rb {
namespace {

// Sums half the absolute cross product of each triangle's edges, so winding doesn't matter, but
// overlapping triangles would count twice.
float Area(const Mesh& mesh) {
  float area = 0;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    Vec2 a = mesh.vertices[mesh.indices[i]].pos, b = mesh.vertices[mesh.indices[i + 1]].pos,
         c = mesh.vertices[mesh.indices[i + 2]].pos;
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

TEST(ImageMesh, FillsCoverTheirShareOfTheShape) {
  struct Case {
    const char* what;
    ImageShape shape;
    ImageType type;
    FillMethod method;
    float amount;
    float expectedArea;
  };
  const float pi = std::numbers::pi_v<float>;
  const Case cases[] = {
      {"plain rect", ImageShape::Rect, ImageType::Simple, FillMethod::Radial360, 0.1f, 200 * 100},
      {"bar from the left", ImageShape::Rect, ImageType::Filled, FillMethod::Horizontal, 0.25f, 50 * 100},
      {"bar from the bottom", ImageShape::Rect, ImageType::Filled, FillMethod::Vertical, 0.5f, 200 * 50},
      {"radial 45 degrees of a wide rect", ImageShape::Rect, ImageType::Filled, FillMethod::Radial360, 0.125f, 50 * 50 * 0.5f},
      {"radial three quarters", ImageShape::Rect, ImageType::Filled, FillMethod::Radial360, 0.75f, 200 * 100 * 0.75f},
      {"empty fill", ImageShape::Rect, ImageType::Filled, FillMethod::Radial360, 0, 0},
      {"over-full fill", ImageShape::Rect, ImageType::Filled, FillMethod::Horizontal, 7, 200 * 100},
      {"ellipse", ImageShape::Circle, ImageType::Simple, FillMethod::Radial360, 1, pi * 100 * 50},
      {"half an ellipse", ImageShape::Circle, ImageType::Filled, FillMethod::Radial360, 0.5f, pi * 100 * 50 * 0.5f},
  };
  // The rect is 200 by 100. An eighth of a turn from the top runs from the centre 50 up and 50
  // along the top edge, a triangle of 1250. An amount of 7 is clamped to a full fill, and a Simple
  // image ignores its amount.
  for (const auto& c : cases) {
    ImageGeometry g;
    g.rect = {{10, 20}, {210, 120}};
    g.shape = c.shape;
    g.type = c.type;
    g.fillMethod = c.method;
    g.fillAmount = c.amount;
    // Circles are polygons: allow their chords' shortfall.
    EXPECT_NEAR(Area(BuildImageMesh(g)), c.expectedArea, c.expectedArea * 0.01f + 0.5f) << c.what;
  }
  // A rect without width has no area to draw, so no geometry comes back at all.
  ImageGeometry flat;
  flat.rect = {{0, 0}, {0, 50}};
  EXPECT_TRUE(BuildImageMesh(flat).empty());
}

TEST(ImageMesh, RadialSweepStartsAtTheTopClockwise) {
  ImageGeometry g;
  g.rect = {{0, 0}, {100, 100}};
  g.type = ImageType::Filled;
  g.fillAmount = 0.25f;  // the top-right quarter
  // The sweep's centre (50,50) is a vertex too, hence the inclusive comparison with a small
  // allowance for rounding.
  for (const Vertex& v : BuildImageMesh(g).vertices) {
    EXPECT_GE(v.pos.x, 50 - 1e-3f);
    EXPECT_GE(v.pos.y, 50 - 1e-3f);
  }
}

TEST(Canvas, DrawsAboveTheWorldOnlyWhileShown) {
  test::UiScene ui;
  NullDevice device;
  RenderSystem render(ui.scene, &device);
  ui.scene.SetService<RenderDevice>(&device);
  ui.scene.SetService<RenderSystem>(&render);
  Canvas& canvas = ui.MakeCanvas("Canvas");
  ui.MakeButton("Play", canvas.transform(), {640, 360});
  GameObject& hidden = ui.MakeButton("Hidden", canvas.transform(), {100, 100}).gameObject();
  hidden.SetActive(false);

  render.Render(false);
  // One quad, two triangles, for the visible button; the inactive one adds nothing.
  EXPECT_EQ(device.drawCalls(), 1);
  EXPECT_EQ(device.triangles(), 2);

  canvas.SetEnabled(false);
  render.Render(false);
  EXPECT_EQ(device.drawCalls(), 0);
  // The device and the render system are declared after ui and so are destroyed before it.
  // Clearing here removes the scene's objects while the services they may use still exist.
  ui.scene.Clear();
}

}  // namespace
}  // namespace rb
