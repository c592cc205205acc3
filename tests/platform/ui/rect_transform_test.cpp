/*
 * Checks how rects are placed from anchors, pivot, position and size, first as plain arithmetic
 * through LayoutIn and then inside a live scene. There rect() follows the parent chain up to the
 * canvas, and ContainsCanvasPoint also takes scale into account. The last test covers the canvas's
 * own scale and the conversion between screen and canvas points.
 */
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/null_device.h"
#include "ui_fixture.h"

namespace rb {
namespace {

struct LayoutCase {
  const char* what;
  Vec2 anchorMin, anchorMax, pivot, position, size;
  Rect expected;
};

TEST(RectTransform, LayoutInParentRect) {
  const Rect parent{{0, 0}, {400, 200}};
  const LayoutCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {{150, 75}, {250, 125}}},
      {"bottom left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 50}, {{10, 20}, {60, 70}}},
      {"top right inset", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {{340, 140}, {390, 190}}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {{10, 10}, {390, 190}}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40}, {{0, 160}, {400, 200}}},
      {"pivot top left at centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 50}, {{200, 50}, {300, 100}}},
  };
  // Anchors are fractions of the parent, and sizeDelta is added to the span between them:
  // stretched over 400x200, -20 gives 380x180, centred at 10..390 by 10..190. With equal anchors
  // the size is sizeDelta itself. For the top right inset, the pivot corner lands at (400-10,
  // 200-10) = (390,190) and the rect extends 50 back from there.
  for (const auto& c : cases) {
    RectTransform rt;
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.position;
    rt.sizeDelta = c.size;
    Rect r = rt.LayoutIn(parent);
    EXPECT_EQ(r, c.expected) << c.what << ": got (" << r.min.x << "," << r.min.y << ")-(" << r.max.x << ","
                             << r.max.y << ")";
  }
}

TEST(RectTransform, NestedRectsFollowParentAndScale) {
  test::UiScene ui;
  Canvas& canvas = ui.MakeCanvas("Canvas");
  GameObject& panel = ui.MakeRect("Panel", canvas.transform(), {640, 360}, {400, 200});
  GameObject& corner = ui.scene.CreateObject("Corner", &panel.transform());
  auto& rt = corner.AddComponent<RectTransform>();
  rt.SetAnchors({1, 1});
  rt.pivot = {1, 1};
  rt.sizeDelta = {40, 40};
  // The panel spans (440,260) to (840,460), and the child hangs by its own top right corner from
  // the panel's.
  EXPECT_EQ(rt.rect(), (Rect{{800, 420}, {840, 460}}));

  // Scaling the panel about its pivot (its centre) carries the child with it.
  panel.transform().SetLocalScale({2, 2, 1});
  // Doubled about (640,360), the child covers x 960..1040 and y 480..560. The second point lies in
  // its old, unscaled place and must miss.
  EXPECT_TRUE(rt.ContainsCanvasPoint({1030, 550}));
  EXPECT_FALSE(rt.ContainsCanvasPoint({830, 450}));
  panel.transform().SetLocalScale({0, 0, 1});
  // The tested point is the very one the panel collapses onto, so even there the answer must be
  // no.
  EXPECT_FALSE(rt.ContainsCanvasPoint({640, 360})) << "a rect scaled to nothing takes no pointer";
}

// The layout keeps what it walks to between frames: a move or a removed parent rect must show.
TEST(RectTransform, LayoutFollowsChangesOfTheTree) {
  test::UiScene ui;
  Canvas& canvas = ui.MakeCanvas("Canvas");
  GameObject& left = ui.MakeRect("Left", canvas.transform(), {200, 200}, {100, 100});
  GameObject& right = ui.MakeRect("Right", canvas.transform(), {900, 500}, {300, 100});
  GameObject& corner = ui.scene.CreateObject("Corner", &left.transform());
  auto& rt = corner.AddComponent<RectTransform>();
  rt.SetAnchors({1, 1});
  rt.pivot = {1, 1};
  rt.sizeDelta = {40, 40};
  // Left spans 150..250 both ways, so its top right corner is (250,250). Reading the rect here
  // also gives the layout something to keep before the tree changes.
  EXPECT_EQ(rt.rect(), (Rect{{210, 210}, {250, 250}}));

  corner.transform().SetParent(&right.transform(), false);
  EXPECT_EQ(rt.rect(), (Rect{{1010, 510}, {1050, 550}})) << "laid out in its new parent";

  // Only the component goes; the Right object stays as the parent in the tree. Layout then skips
  // it and uses the 1280x720 canvas.
  ui.scene.Destroy(*right.GetComponent<RectTransform>());
  ui.scene.FlushDestroyed();
  EXPECT_EQ(rt.rect(), (Rect{{1240, 680}, {1280, 720}})) << "with no parent rect, in the canvas";
}

TEST(Canvas, ScalesReferenceResolutionToScreen) {
  // The last argument weighs width (0) against height (1). Here both ratios are 2, so the weight
  // changes nothing; below they are 1 and 2, and halfway gives their geometric mean, the square
  // root of 2.
  EXPECT_FLOAT_EQ(Canvas::ScaleFactorFor({2560, 1440}, {1280, 720}, 0.3f), 2);
  EXPECT_FLOAT_EQ(Canvas::ScaleFactorFor({1280, 1440}, {1280, 720}, 0), 1);
  EXPECT_FLOAT_EQ(Canvas::ScaleFactorFor({1280, 1440}, {1280, 720}, 1), 2);
  EXPECT_FLOAT_EQ(Canvas::ScaleFactorFor({1280, 1440}, {1280, 720}, 0.5f), std::sqrt(2.f));

  test::UiScene ui;
  NullDevice device({1280, 720});
  ui.scene.SetService<RenderDevice>(&device);
  Canvas& canvas = ui.MakeCanvas("Canvas");
  canvas.SetReferenceResolution({640, 360});
  EXPECT_EQ(canvas.rect(), (Rect{{0, 0}, {640, 360}}));
  // The scale is 1280/640 = 2. Screen y 700 is 20 pixels above the bottom, which makes 10 canvas
  // pixels, and x 100 becomes 50.
  EXPECT_EQ(canvas.ScreenToCanvas({100, 700}), Vec2(50, 10)) << "screen y runs down, canvas y up";
  EXPECT_EQ(canvas.CanvasToScreen({50, 10}), Vec2(100, 700));
}

}  // namespace
}  // namespace rb
