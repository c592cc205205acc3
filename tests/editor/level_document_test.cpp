/*
 * Checks the JSON document behind the level editor, and the undo history, without a scene or an
 * engine. Elements are addressed by index, and removing one shifts the later ones down, so a kept
 * index can go stale. Across edits the document keeps names free of clashes, a single start, wires
 * that end with their device, and bounds that hold what is placed. The history does not know the
 * present state: the caller hands it to Undo or Redo and gets back the state to show.
 */
#include "editor/level_document.h"

#include <gtest/gtest.h>

#include "editor/edit_history.h"

namespace rb {
namespace {

// The y of 0.6 is a height above the tapped point: a tap at {5, 0} puts the coin at {5, 0.6}.
nlohmann::json Coin() { return {{"template", "Elements/Coin"}, {"position", {0, 0.6, 0}}}; }
nlohmann::json SlideDoor() {
  return {{"template", "Elements/DoorRemoted"},
          {"position", {0, 1.5, 0}},
          {"components", {{{"type", "DoorRemoted"}, {"_pos1", {0, 1.5}}, {"_pos2", {0, 4.6}}}}}};
}

TEST(LevelDocument, NewLevelHasOneStartAndBounds) {
  LevelDocument doc = LevelDocument::NewLevel();
  ASSERT_EQ(doc.ElementCount(), 1u);
  EXPECT_TRUE(doc.IsStart(0));
  EXPECT_LT(doc.BottomLeft().x, doc.TopRight().x);
}

TEST(LevelDocument, PlacedElementsGetFreeNamesAndStandAboveThePointTapped) {
  LevelDocument doc = LevelDocument::NewLevel();
  std::size_t a = doc.Add(Coin(), "Coin", {3, 0});
  std::size_t b = doc.Add(Coin(), "Coin", {4, 0});
  doc.Remove(a);
  std::size_t c = doc.Add(Coin(), "Coin", {5, 0});
  // The start is element 0 and the coins were 1 and 2. Removing the first moved the second down to
  // 1, hence b - 1.
  EXPECT_EQ(doc.ElementName(b - 1), "Coin2");
  EXPECT_EQ(doc.ElementName(c), "Coin1") << "a freed name is used again, never a taken one";
  EXPECT_EQ(doc.Position(c), (Vec2{5, 0.6f}));
}

TEST(LevelDocument, MovingCarriesTheWorldPointsAnElementHolds) {
  LevelDocument doc = LevelDocument::NewLevel();
  std::size_t door = doc.Add(SlideDoor(), "SlideDoor", {10, 0});
  doc.MoveTo(door, {12, 3});
  const auto* p1 = doc.FieldOverride(door, "DoorRemoted", 0, "_pos1");
  const auto* p2 = doc.FieldOverride(door, "DoorRemoted", 0, "_pos2");
  ASSERT_TRUE(p1 && p2);
  // The door was placed at {10, 1.5}, so this move shifts it by {2, 1.5}. The same shift takes
  // _pos1 to {12, 3} and the y of _pos2 from 4.6 to 6.1.
  EXPECT_EQ(*p1, nlohmann::json({12, 3}));
  EXPECT_FLOAT_EQ((*p2)[1].get<float>(), 6.1f);
}

TEST(LevelDocument, WiresFollowTheirDevicesAndGoWithThem) {
  LevelDocument doc = LevelDocument::NewLevel();
  std::size_t lever = doc.Add({{"template", "Elements/Remote"}}, "Lever", {0, 0});
  std::size_t door = doc.Add(SlideDoor(), "SlideDoor", {4, 0});
  doc.ToggleWire(lever, door);
  EXPECT_EQ(doc.Wires(lever), std::vector<std::string>{"../SlideDoor1"});
  doc.ToggleWire(lever, door);
  EXPECT_TRUE(doc.Wires(lever).empty()) << "a second pick unwires";
  doc.ToggleWire(lever, door);
  doc.Remove(door);
  EXPECT_TRUE(doc.Wires(lever).empty()) << "a deleted device leaves no dangling path";
}

TEST(LevelDocument, ALevelHasOneStartWhateverIsCopiedOrChosen) {
  LevelDocument doc = LevelDocument::NewLevel();
  std::size_t copy = doc.Duplicate(0, {6, 0});
  EXPECT_TRUE(doc.IsCheckpoint(copy));
  EXPECT_FALSE(doc.IsStart(copy));
  doc.SetStart(copy);
  EXPECT_FALSE(doc.IsStart(0));
  EXPECT_TRUE(doc.IsStart(copy));
  EXPECT_EQ(doc.Element(copy)["children"][0], nlohmann::json({{"name", "StartMap"}, {"active", true}}));
}

TEST(LevelDocument, BoundsGrowToHoldWhatIsPlaced) {
  LevelDocument doc = LevelDocument::NewLevel();
  doc.Add(Coin(), "Coin", {80, 30});
  EXPECT_GE(doc.TopRight().x, 80);
  EXPECT_GE(doc.TopRight().y, 30);
}

TEST(LevelDocument, RefusesWhatIsNotAMapTemplate) {
  LevelDocument doc;
  std::string error;
  // In turn: a root that is no object, children that are no array, a child that is no object, and
  // components that are no array.
  for (const char* text : {"[]", R"({"children": 3})", R"({"children": [1]})", R"({"components": {}})"}) {
    EXPECT_FALSE(doc.Assign(nlohmann::json::parse(text), &error)) << text;
    EXPECT_FALSE(error.empty());
  }
  EXPECT_TRUE(doc.Assign(nlohmann::json::parse(R"({"children": []})"), &error));
  EXPECT_EQ(doc.BottomLeft(), (Vec2{-6, -4})) << "a map without bounds gets the default ones";
}

TEST(EditHistory, UndoAndRedoWalkTheSnapshotsAndANewChangeDropsTheRedo) {
  EditHistory history;
  nlohmann::json a = 1, b = 2, c = 3;
  // Push takes the state before a change, not the one after it.
  history.Push(a);  // a -> b
  history.Push(b);  // b -> c
  EXPECT_EQ(history.Undo(c), b);
  EXPECT_EQ(history.Undo(b), a);
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(history.Redo(a), b);
  // At this point c still waits to be redone. A new change starting from b makes it unreachable,
  // so it is dropped.
  history.Push(b);
  EXPECT_FALSE(history.CanRedo());
}

}  // namespace
}  // namespace rb
