#include "elements_test.h"
#include "platform/engine/engine.h"
#include "platform/scene/resources.h"

namespace rb {
namespace {

using ElementTemplatesTest = ElementsTest;

// Every element template builds without a load error: types, fields, paths and resources.
TEST_F(ElementTemplatesTest, EveryElementTemplateBuilds) {
  Resources& resources = game_->engine().resources();
  std::vector<std::string> paths = resources.List("Elements");
  EXPECT_GE(paths.size(), 11u);
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    std::vector<JsonError> errors;
    EXPECT_TRUE(resources.Instantiate(scene(), path, Vec3{}, std::nullopt, nullptr, &errors));
    for (const JsonError& e : errors) ADD_FAILURE() << e.ToString();
  }
  game_->Step(2);
}

}  // namespace
}  // namespace rb
