#include <gtest/gtest.h>

#include "app/overview.h"

namespace rb {
namespace {

// A level is cut into as many rows as keep the stacked picture near the view's shape.
TEST(Overview, WrapsOnlyLongLevelsIntoRows) {
  struct Case {
    Vec2 size;
    int rows;
  };
  for (const Case& c : {Case{{30, 18}, 1}, Case{{202, 18}, 3}, Case{{190, 19}, 2}, Case{{1000, 1}, 8},
                        Case{{0, 10}, 1}, Case{{10, 0}, 1}})
    EXPECT_EQ(OverviewRows(c.size, 16.0f / 9.0f), c.rows) << c.size.x << " x " << c.size.y;
}

}  // namespace
}  // namespace rb
