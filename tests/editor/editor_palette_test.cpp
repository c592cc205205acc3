/*
 * Checks the editor's palette against the real game content: what it offers, whether its entries
 * can be placed and shown, and how terrain looks are told apart. A fresh headless game and a
 * palette loaded from its resources stand behind each test. Two tests put elements into a
 * LevelDocument, have LevelPreview build it into the scene, and pass the document and the expanded
 * JSON to BuildPropertyRows. Edits go to the document alone, so the preview has to be built again
 * before its expansion shows them.
 */
#include "editor/editor_palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "editor/level_document.h"
#include "editor/level_preview.h"
#include "editor/property_rows.h"
#include "editor/terrain_piece.h"
#include "platform/scene/resources.h"
#include "support/headless_game.h"

namespace rb {
namespace {

class Palette : public ::testing::Test {
 protected:
  // A constructor cannot use ASSERT_TRUE, which returns from the function, so a failed load is
  // recorded here and the test body still runs.
  Palette() {
    std::string error;
    loaded = palette.Load(game.engine().resources(), &error);
    EXPECT_TRUE(loaded) << error;
  }
  HeadlessGame game;
  EditorPalette palette;
  bool loaded = false;
};

TEST_F(Palette, OffersEveryElementTemplateOfTheGame) {
  std::set<std::string> offered;
  // An entry may have no template, and operator[] on a const json object with a missing key is
  // undefined, so contains has to be asked first.
  for (const auto& e : palette.entries())
    if (e.object.contains("template")) offered.insert(e.object["template"].get<std::string>());
  // Parts other templates spawn or hold, never placed alone.
  const std::set<std::string> parts = {"Elements/Bullet", "Elements/Explosion", "Elements/CoinLabel",
                                       "Elements/RopeLink", "Elements/RopeHook", "Elements/SurfaceWater"};
  auto& resources = game.engine().resources();
  std::vector<std::string> all = resources.List("Elements");
  // The listing covers Elements only, so the placeable templates kept under Maps are added by
  // name.
  for (const char* flow : {"Maps/CheckPoint", "Maps/Heart", "Maps/WoodBox"}) all.push_back(flow);
  for (const auto& path : all)
    if (!parts.contains(path)) {
      EXPECT_TRUE(offered.contains(path)) << path << " is missing from the palette";
    }
}

TEST_F(Palette, EveryEntryPlacesAndShowsWithoutAContentError) {
  LevelDocument doc = LevelDocument::NewLevel();
  float x = 0;
  for (const auto& e : palette.entries()) {
    // Terrain JSON is generated from its kind and a style, while other entries bring their object
    // ready made.
    nlohmann::json object = e.group == "terrain" ? TerrainObject(e.terrain, 4, 1, palette.Style(0)) : e.object;
    doc.Add(object, e.label, {x += 3, 0});
  }
  LevelPreview preview;
  preview.Build(game.scene(), game.engine().resources(), doc);
  // front() on an empty list would be undefined, but a streamed message is evaluated only when the
  // check fails, and then there is an error to show.
  EXPECT_TRUE(preview.errors().empty()) << preview.errors().front();
  // The loop below uses one index for both the document and the preview, so a differing count must
  // end the test here. The count includes the start that a new level already holds.
  ASSERT_EQ(preview.size(), doc.ElementCount());
  for (std::size_t i = 0; i < doc.ElementCount(); ++i) {
    EXPECT_LT(preview.Bounds(i).min.x, preview.Bounds(i).max.x) << doc.ElementName(i);
    // Every element whose root has components has their fields to edit beyond where it stands.
    if (!preview.Expanded(i).value("components", nlohmann::json::array()).empty()) {
      // Five rows are there for any element: x, y, rotation, scale.x and scale.y. A sixth has to
      // come from a component.
      EXPECT_GT(BuildPropertyRows(doc, i, preview.Expanded(i)).size(), 5u) << doc.ElementName(i);
    }
  }
}

// A rope platform's ropes are children of the element: their fields are on the panel too,
// and a change lands on that child by name, where the template merges it.
TEST_F(Palette, ChildrenFieldsAreEditedOnTheChildTheyBelongTo) {
  LevelDocument doc = LevelDocument::NewLevel();
  std::size_t at = doc.Add({{"template", "Elements/RopePlatform"}}, "RopePlatform", {3, 0});
  LevelPreview preview;
  preview.Build(game.scene(), game.engine().resources(), doc);
  ASSERT_TRUE(preview.errors().empty()) << preview.errors().front();
  auto rows = BuildPropertyRows(doc, at, preview.Expanded(at));
  auto rope = std::find_if(rows.begin(), rows.end(), [](const PropertyRow& r) {
    return r.child == std::vector<std::string>{"RopeLeft"} && r.component == "Chain" && r.editable;
  });
  ASSERT_NE(rope, rows.end()) << "the left rope's chain fields are listed";
  EXPECT_EQ(rope->Caption().rfind("RopeLeft/", 0), 0u) << rope->Caption();
  const nlohmann::json value = SteppedValue(*rope, 1, false);
  ApplyRow(doc, at, *rope, value);
  // The override is looked up by child path, component and field. A null result means the document
  // holds none, which is what the right rope must give.
  const auto* written = doc.FieldOverride(at, {"RopeLeft"}, "Chain", 0, rope->field);
  ASSERT_TRUE(written);
  EXPECT_EQ(*written, value);
  EXPECT_EQ(doc.FieldOverride(at, {"RopeRight"}, "Chain", 0, rope->field), nullptr) << "the other rope keeps its own";
  preview.Build(game.scene(), game.engine().resources(), doc);
  EXPECT_TRUE(preview.errors().empty()) << preview.errors().front();
  // The first rows were made from the old expansion. They stay alive because rope still points
  // into them for the comparison below.
  auto again = BuildPropertyRows(doc, at, preview.Expanded(at));
  auto same = std::find_if(again.begin(), again.end(), [&](const PropertyRow& r) {
    return r.child == rope->child && r.component == rope->component && r.field == rope->field && r.part == rope->part;
  });
  ASSERT_NE(same, again.end());
  EXPECT_EQ(same->value, value) << "the template merges the override into its child";
}

TEST_F(Palette, TheWorldsDrawTheirOwnTerrain) {
  ASSERT_GE(palette.styles().size(), 3u);
  EXPECT_NE(palette.WorldStyle(1).name, palette.WorldStyle(2).name);
  nlohmann::json ground = TerrainObject(TerrainKind::Ground, 8, 0, palette.WorldStyle(2));
  ground["name"] = "Ground1";
  // A width of 8 is centred on the element, so the surface runs from -4 to 4. The base points of
  // the polygon are not part of the profile.
  EXPECT_EQ(GroundProfile(ground), (std::vector<Vec2>{{-4, 0}, {4, 0}}));
  EXPECT_EQ(StyleOf(ground, palette.styles(), palette.Style(0)).name, palette.WorldStyle(2).name);

  // Another look keeps the shape and how slippery it is.
  ground["components"][0]["friction"] = 0.05;
  nlohmann::json snowy = Restyled(ground, palette.WorldStyle(3));
  EXPECT_EQ(StyleOf(snowy, palette.styles(), palette.Style(0)).name, palette.WorldStyle(3).name);
  EXPECT_EQ(GroundProfile(snowy), GroundProfile(ground));
  EXPECT_EQ(snowy["components"][0]["friction"], 0.05);
}

}  // namespace
}  // namespace rb
