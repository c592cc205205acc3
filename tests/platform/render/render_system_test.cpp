/*
 * Renders a small scene through a camera into an offscreen device and checks the result by pixel
 * colours and mesh bounds. The fixture registers the render system with the scene, then sprites
 * and text join it as their components are added. A render draws them by sorting order through the
 * main camera and runs the overlays on top in pixel coordinates. Tests change the scene between
 * renders, since a change shows on the next frame.
 */
#include "platform/render/render_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/offscreen_device.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "platform/scene/scene.h"

namespace rb {
namespace {

Shape Box(Vec2 size, Color color) {
  Shape s;
  s.type = ShapeType::RoundedBox;
  s.size = size;
  s.fill.color = color;
  return s;
}

void ExpectColor(Color actual, Color expected, const std::string& where) {
  EXPECT_NEAR(actual.r, expected.r, 0.02f) << where;
  EXPECT_NEAR(actual.g, expected.g, 0.02f) << where;
  EXPECT_NEAR(actual.b, expected.b, 0.02f) << where;
}

// 320x180 pixels over a view 10 units high: 18 pixels per unit, origin at (160, 90).
struct RenderFixture : ::testing::Test {
  // Members are destroyed in reverse, so the system goes before the device and the scene it refers
  // to.
  Scene scene;
  OffscreenDevice device{320, 180};
  RenderSystem system{scene, &device};
  Camera* camera = nullptr;

  RenderFixture() {
    // Set before any component is added, so that the components can find the system through the
    // scene.
    scene.SetService<RenderSystem>(&system);
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    camera = &cam.AddComponent<Camera>();
    camera->backgroundColor = {0, 0, 1, 1};
  }
  // Clears the scene while the system is still alive, because renderers leave its list as they go
  // away.
  ~RenderFixture() override { scene.Clear(); }

  // The component is added to an active object, so it is enabled before its shapes and order are
  // set. The system therefore has to honour an order that changes after the renderer has joined.
  SpriteRenderer& AddBox(const char* name, Vec2 position, Vec2 size, Color color, int order) {
    GameObject& object = scene.CreateObject(name);
    object.transform().SetLocalPosition({position.x, position.y, 0});
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.SetShapes({Box(size, color)});
    sprite.SetSortingOrder(order);
    return sprite;
  }
};

TEST_F(RenderFixture, DrawsThroughTheMainCameraBySortingOrderThenOverlays) {
  const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, yellow{1, 1, 0, 1}, white{1, 1, 1, 1};
  SpriteRenderer& top = AddBox("Top", {0, 0}, {2, 2}, red, 1);
  AddBox("Below", {0, 0}, {1, 1}, green, 0);  // enabled later, but lower order
  AddBox("Right", {4, 2}, {1, 1}, yellow, 0);
  std::vector<int> overlayOrder;
  // Registered before the overlay of order -1, so the expected sequence -1, 5 can only come from
  // the order values.
  auto late = system.AddOverlay(5, [&](RenderDevice&) { overlayOrder.push_back(5); });
  auto early = system.AddOverlay(-1, [&](RenderDevice& d) {
    overlayOrder.push_back(-1);
    // Overlays draw in pixels from the top left corner, so this triangle covers (2, 2) whatever
    // the camera shows.
    d.DrawTriangles({{{0, 0}, white, {}}, {{10, 0}, white, {}}, {{0, 10}, white, {}}}, {0, 1, 2});
  });

  system.Render();
  ExpectColor(device.ReadPixel(160, 90), red, "centre: order 1 above order 0");
  // Four units right are 4 * 18 = 72 pixels, and two units up are 36 rows less, as screen y runs
  // down.
  ExpectColor(device.ReadPixel(160 + 72, 90 - 36), yellow, "world (4, 2), y up");
  ExpectColor(device.ReadPixel(318, 178), {0, 0, 1, 1}, "background");
  ExpectColor(device.ReadPixel(2, 2), white, "overlay on top");
  EXPECT_EQ(overlayOrder, (std::vector<int>{-1, 5}));

  // A tint, a disabled renderer and a disposed overlay all show on the next frame.
  top.SetColor(red.WithAlpha(0.5f));
  system.Render();
  ExpectColor(device.ReadPixel(160, 90), {0.5f, 0.5f, 0, 1}, "half-transparent red over green");
  top.SetEnabled(false);
  early.Dispose();
  overlayOrder.clear();
  system.Render();
  ExpectColor(device.ReadPixel(160, 90), green, "top disabled");
  ExpectColor(device.ReadPixel(2, 2), {0, 0, 1, 1}, "overlay gone");
  EXPECT_EQ(overlayOrder, (std::vector<int>{5}));

  // Moving the camera moves the world the other way.
  camera->transform().SetLocalPosition({4, 2, 0});
  system.Render();
  ExpectColor(device.ReadPixel(160, 90), yellow, "camera over (4, 2)");

  // A destroyed renderer leaves the list before it is freed.
  std::size_t listed = system.RendererCount();
  scene.Destroy(top.gameObject());
  scene.FlushDestroyed();
  EXPECT_EQ(system.RendererCount(), listed);  // it was already out, being disabled
  scene.Destroy(*scene.Find("Right"));
  scene.FlushDestroyed();
  EXPECT_EQ(system.RendererCount(), listed - 1);
  // Renders once more after both objects are freed, which would reach a renderer that had stayed
  // in the list.
  system.Render();
}

TEST_F(RenderFixture, OverlayChangesDuringTheWalkShowOnTheNextFrame) {
  std::vector<std::string> drawn;
  // Declared ahead of the first overlay so that its callback can capture them by reference; they
  // are filled in later.
  Subscription second, tie, above;
  auto first = system.AddOverlay(0, [&](RenderDevice&) {
    drawn.push_back("first");
    // On the second frame this subscription is already disposed, so the callback returns early and
    // adds the two overlays just once.
    if (!second.IsActive()) return;
    second.Dispose();  // not reached yet: not drawn
    tie = system.AddOverlay(0, [&](RenderDevice&) { drawn.push_back("tie"); });
    above = system.AddOverlay(1, [&](RenderDevice&) { drawn.push_back("above"); });
  });
  second = system.AddOverlay(0, [&](RenderDevice&) { drawn.push_back("second"); });

  system.Render();
  EXPECT_EQ(drawn, (std::vector<std::string>{"first"}));
  drawn.clear();
  system.Render();
  // The overlay tied at order 0 follows the one registered before it, and order 1 comes last.
  EXPECT_EQ(drawn, (std::vector<std::string>{"first", "tie", "above"}));
}

TEST_F(RenderFixture, CameraConvertsBetweenScreenAndWorld) {
  camera->transform().SetLocalPosition({10, -3, 0});
  camera->orthographicSize = 2.5f;  // 36 pixels per unit
  // The view is twice the orthographic size high: 180 / (2 * 2.5) = 36.
  EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 36);
  EXPECT_EQ(camera->WorldToScreenPoint({10, -3}), Vec2(160, 90));
  // One unit right of the camera is 160 + 36 = 196, and one unit up is 90 - 36 = 54.
  EXPECT_EQ(camera->WorldToScreenPoint({11, -2}), Vec2(196, 54));
  Vec2 back = camera->ScreenToWorldPoint({196, 54});
  EXPECT_NEAR(back.x, 11, 1e-4f);
  EXPECT_NEAR(back.y, -2, 1e-4f);
  EXPECT_NEAR(camera->halfExtents().x, 160.0f / 36, 1e-4f);

  // An untagged camera created first loses to the tagged one; without it, it is main.
  Scene other;
  auto& plain = other.CreateObject("Plain").AddComponent<Camera>();
  auto& tagged = other.CreateObject("Tagged").AddComponent<Camera>();
  tagged.gameObject().tag = "MainCamera";
  EXPECT_EQ(Camera::Main(other), &tagged);
  // A disabled camera is passed over even when tagged, so the untagged one takes its place.
  tagged.SetEnabled(false);
  EXPECT_EQ(Camera::Main(other), &plain);
  EXPECT_EQ(plain.viewportSize(), Camera::kDefaultViewport);  // no render system in that scene
  other.Clear();
}

TEST_F(RenderFixture, SlicedKeepsCornersAndTiledRepeats) {
  Shape rounded = Box({1, 1}, Color::White());
  rounded.cornerRadius = 0.25f;
  SpriteRenderer& sprite = AddBox("Panel", {0, 0}, {1, 1}, Color::White(), 0);
  sprite.SetShapes({rounded});
  auto bounds = [](const Mesh& mesh) {
    // Starts from an inverted box so that the first vertex sets both corners.
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (auto& v : mesh.vertices) {
      lo = {std::min(lo.x, v.pos.x), std::min(lo.y, v.pos.y)};
      hi = {std::max(hi.x, v.pos.x), std::max(hi.y, v.pos.y)};
    }
    return hi - lo;
  };
  std::size_t simpleIndices = sprite.LocalMesh().indices.size();
  sprite.SetDrawMode(SpriteDrawMode::Sliced);
  sprite.SetSize({4, 1});
  Vec2 sliced = bounds(sprite.LocalMesh());
  EXPECT_NEAR(sliced.x, 4, 1e-4f);
  EXPECT_NEAR(sliced.y, 1, 1e-4f);
  // The corner arc still starts 0.25 from the end: a stretched one would start at 1.
  bool cornerFound = false;
  // A panel 4 wide ends at x = 2, so an unstretched corner of 0.25 begins at 1.75, close to the
  // bottom edge at -0.5. Stretching by four would move it to x = 1.
  for (auto& v : sprite.LocalMesh().vertices) cornerFound |= std::abs(v.pos.x - 1.75f) < 1e-4f && v.pos.y < -0.49f;
  EXPECT_TRUE(cornerFound);

  sprite.SetDrawMode(SpriteDrawMode::Tiled);
  sprite.SetSize({3.2f, 2});  // rounds to 3 x 2 tiles
  // Six tiles repeat the simple mesh six times. Each is 3.2 / 3, about 1.07, wide, so the bounds
  // still match the asked size.
  EXPECT_EQ(sprite.LocalMesh().indices.size(), simpleIndices * 6);
  Vec2 tiled = bounds(sprite.LocalMesh());
  EXPECT_NEAR(tiled.x, 3.2f, 1e-4f);
  EXPECT_NEAR(tiled.y, 2, 1e-4f);
}

TEST_F(RenderFixture, TextRendererDrawsInTheWorld) {
  GameObject& label = scene.CreateObject("Label");
  label.transform().SetLocalPosition({0, -3, 0});
  auto& text = label.AddComponent<TextRenderer>();
  text.SetText("WWWW");
  text.SetFontSize(1.5f);
  text.SetColor({1, 1, 0, 1});
  system.Render();
  // Some pixel of the glyphs centred on world (0, -3) is yellow.
  bool found = false;
  // Three units down is row 90 + 54. The scan takes in 30 columns on either side of the centre,
  // since the exact columns a glyph fills depend on the font.
  for (int x = 130; x < 190 && !found; ++x) {
    Color c = device.ReadPixel(x, 90 + 54);
    found = c.r > 0.9f && c.g > 0.9f && c.b < 0.1f;
  }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace rb
