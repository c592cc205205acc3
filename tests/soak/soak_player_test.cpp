/*
 * Runs the watching half of SoakPlayer over small hand-built scenes without a level and checks its
 * verdict on each. Only AfterFrame is called, so no random input disturbs a scene, and the game
 * itself advances a single frame before the watch begins.
 */
#include "soak/soak_player.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/headless_game.h"

namespace rb {
namespace {

// Anchoring to {0, 0} makes the centre count from the parent's corner. The Image gives the rect
// something to be hit by, which is how a plain panel can cover a button.
GameObject& MakeRect(Scene& scene, const std::string& name, Transform& parent, Vec2 centre, Vec2 size) {
  GameObject& o = scene.CreateObject(name, &parent);
  auto& rt = o.AddComponent<RectTransform>();
  rt.SetAnchors({0, 0});
  rt.anchoredPosition = centre;
  rt.sizeDelta = size;
  o.AddComponent<Image>();
  return o;
}

// Whether the watcher calls a soft lock within the limit, from a scene with no level.
TEST(SoakPlayer, CallsASoftLockOnlyWithNoReachableButton) {
  struct Case {
    const char* name;
    std::function<void(Scene&)> build;
    bool stuck;
  };
  const Case cases[] = {
      {"nothing shown", [](Scene&) {}, true},
      {"a shown button",
       [](Scene& s) {
         auto& canvas = s.CreateObject("Menu").AddComponent<Canvas>();
         MakeRect(s, "Play", canvas.transform(), {640, 360}, {200, 100}).AddComponent<Button>();
       },
       false},
      {"a button under a full-screen panel",
       [](Scene& s) {
         auto& menu = s.CreateObject("Menu").AddComponent<Canvas>();
         MakeRect(s, "Play", menu.transform(), {640, 360}, {200, 100}).AddComponent<Button>();
         auto& cover = s.CreateObject("Cover").AddComponent<Canvas>();
         // The higher order puts this canvas over the menu. The panel spans 0 to 1280 by 0 to 720,
         // so it lies over the button's centre at {640, 360}.
         cover.SetSortingOrder(5);
         MakeRect(s, "Panel", cover.transform(), {640, 360}, {1280, 720});
       },
       true},
      {"a button on a hidden canvas",
       [](Scene& s) {
         auto& canvas = s.CreateObject("Menu").AddComponent<Canvas>();
         MakeRect(s, "Play", canvas.transform(), {640, 360}, {200, 100}).AddComponent<Button>();
         canvas.SetEnabled(false);
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessGame game({.contentRoots = {HeadlessGame::FixturesDir()}});
    c.build(game.scene());
    game.Step();
    SoakPlayer player(1);
    std::string stuck;
    bool alive = true;
    int frames = 0;
    // Gives the watcher up to 15 * 60 + 60 = 960 calls, one second past the limit, and stops at
    // the first verdict.
    for (; alive && frames < static_cast<int>(SoakPlayer::kStuckSeconds * 60) + 60; ++frames)
      alive = player.AfterFrame(game.engine(), 1.0 / 60, stuck);
    EXPECT_EQ(!alive, c.stuck) << stuck;
    if (c.stuck) {
      // Summing 1/60 is inexact, so the verdict may come one call early, at 899, but no sooner.
      EXPECT_GE(frames, static_cast<int>(SoakPlayer::kStuckSeconds * 60) - 1);
    }
  }
}

}  // namespace
}  // namespace rb
