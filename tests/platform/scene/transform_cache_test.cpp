/*
 * Checks that an object two levels below the root reports fresh world values after each change to
 * its ancestors. The chain is read once so that its values are cached; then Root is turned and
 * scaled, and Mid gets another parent.
 */
#include <gtest/gtest.h>

#include "platform/scene/scene.h"

namespace rb {
namespace {

// Cached world values must follow every change up the chain, however it is made.
TEST(TransformCache, WorldValuesFollowChangesOfAnyAncestor) {
  Scene scene;
  GameObject& root = scene.CreateObject("Root");
  GameObject& mid = scene.CreateObject("Mid", &root.transform());
  GameObject& leaf = scene.CreateObject("Leaf", &mid.transform());
  mid.transform().SetLocalPosition({1, 0, 0});
  leaf.transform().SetLocalPosition({1, 0, 0});
  EXPECT_NEAR(leaf.transform().position().x, 2, 1e-6);  // cached from here on

  const std::uint64_t moves = leaf.transform().moveCount();
  root.transform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_GT(leaf.transform().moveCount(), moves);
  // The turn of 90 degrees takes (2, 0) to (0, 2).
  EXPECT_NEAR(leaf.transform().position().x, 0, 1e-6);
  EXPECT_NEAR(leaf.transform().position().y, 2, 1e-6);
  EXPECT_NEAR(leaf.transform().eulerAngles().z, 90, 1e-6);
  EXPECT_NEAR(leaf.transform().right().y, 1, 1e-6);

  root.transform().SetLocalScale({3, 3, 1});
  EXPECT_NEAR(leaf.transform().position().y, 6, 1e-5);

  GameObject& other = scene.CreateObject("Other");
  other.transform().SetLocalPosition({0, 100, 0});
  // With false, Mid keeps its local (1, 0, 0) under Other, so Leaf lands at x 1 + 1 = 2 and y 100,
  // without Root's turn and scale.
  mid.transform().SetParent(&other.transform(), false);
  EXPECT_NEAR(leaf.transform().position().x, 2, 1e-5);
  EXPECT_NEAR(leaf.transform().position().y, 100, 1e-5);
  EXPECT_NEAR(leaf.transform().eulerAngles().z, 0, 1e-6);

  // Reading never counts as a move.
  const std::uint64_t settled = leaf.transform().moveCount();
  leaf.transform().position();
  leaf.transform().eulerAngles();
  EXPECT_EQ(leaf.transform().moveCount(), settled);
}

}  // namespace
}  // namespace rb
