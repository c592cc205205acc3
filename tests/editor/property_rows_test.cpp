/*
 * Checks how a property row's value is stepped, and that a field's reader refuses a value outside
 * its range. The first test makes rows by hand and passes them to SteppedValue. The second takes a
 * registered field and feeds it JSON directly, then looks at the result and the error collected in
 * the LoadContext.
 */
#include "editor/property_rows.h"

#include <gtest/gtest.h>

#include "platform/scene/component_registry.h"
#include "platform/scene/load_context.h"
#include "support/headless_game.h"

namespace rb {
namespace {

// Range, choices and part keep their defaults, and a case sets the ones it needs.
PropertyRow Row(const std::string& type, nlohmann::json value) {
  PropertyRow row;
  row.type = type;
  row.value = std::move(value);
  row.editable = true;
  return row;
}

TEST(PropertyRows, StepsStayInTheFieldsTypeAndRange) {
  PropertyRow interval = Row("float", 0.3);
  interval.min = 0.2;
  interval.max = 60;
  EXPECT_EQ(SteppedValue(interval, -1, false), 0.2);
  EXPECT_EQ(SteppedValue(interval, -1, true), 0.2) << "a coarse step stops at the range";
  // A fine step on an int is 1 and a coarse one is 10, so 3 becomes 13.
  EXPECT_EQ(SteppedValue(Row("int", 3), 1, true), 13);
  EXPECT_EQ(SteppedValue(Row("bool", false), 1, false), true);
  PropertyRow state = Row("enum", "MoveRage");
  state.choices = {"OnlyIdle", "MoveFree", "MoveRage"};
  EXPECT_EQ(SteppedValue(state, 1, false), "OnlyIdle") << "choices go round";
  PropertyRow point = Row("Vec2", {1, 2});
  // Part 1 is the y of the vector. The step returns the whole vector, with x as it was and y
  // raised by 0.1.
  point.part = 1;
  EXPECT_EQ(SteppedValue(point, 1, false), nlohmann::json({1, 2.1}));
}

// The panel and the loader read the same field list: a range the panel keeps to is one
// a level file cannot break either.
TEST(PropertyRows, ARangedFieldRefusesAValueOutsideItWhenLoaded) {
  HeadlessGame game;
  const ComponentType* cannon = ComponentRegistry::Instance().Find("Cannon");
  ASSERT_TRUE(cannon);
  auto field = std::find_if(cannon->fields.begin(), cannon->fields.end(), [](const FieldInfo& f) { return f.name == "_interval"; });
  ASSERT_NE(field, cannon->fields.end());
  ASSERT_TRUE(field->min && field->max);
  std::vector<JsonError> errors;
  LoadContext ctx;
  ctx.file = "level.json";
  ctx.errors = &errors;
  auto made = cannon->create();
  // The reader returns false and also reports the reason through ctx.errors. Zero lies below the
  // minimum of 0.2.
  EXPECT_FALSE(field->read(cannon->cast(made.get()), nlohmann::json(0), ctx));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].message.find("from 0.2 to 60"), std::string::npos) << errors[0].message;
  EXPECT_TRUE(field->read(cannon->cast(made.get()), nlohmann::json(4.5), ctx));
}

}  // namespace
}  // namespace rb
