#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/i_character.h"
#include "elements/register_element_components.h"
#include "flow/game_data.h"
#include "flow/register_flow_components.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene.h"
#include "support/headless_game.h"

namespace rb {

// Stands in for the ball and the enemies: records what the hazards do to it.
class FixtureCharacter : public Component, public ICharacter {
 public:
  static void Describe(TypeBuilder<FixtureCharacter>&) {}
  void SubtractHealth(int damage, std::function<void(int)>) override { damage_.push_back(damage); }
  void DropWater() override { ++drops_; }

  std::vector<int> damage_;
  int drops_ = 0;
};

// A headless game on the element fixtures (tests/fixtures/elements) over the real content.
class ElementsTest : public ::testing::Test {
 protected:
  ElementsTest() {
    RegisterElementComponents();
    RegisterFlowComponents();
    ComponentRegistry::Instance().Register<FixtureCharacter>("FixtureCharacter");
    Restart();
  }
  // A fresh game and game state.
  void Restart() {
    game_.reset();
    GameData::ResetForTests();
    HeadlessGame::Options options;
    options.contentRoots = {HeadlessGame::FixturesDir() / "elements", RB_CONTENT_DIR};
    game_ = std::make_unique<HeadlessGame>(options);
  }
  ~ElementsTest() override {
    game_.reset();
    GameData::ResetForTests();
  }

  // Null (and a failure) when the template does not build.
  GameObject* Spawn(const std::string& path, Vec3 position = {}) {
    GameObject* object = game_->Instantiate(path, position);
    if (!object) ADD_FAILURE() << "cannot instantiate " << path;
    return object;
  }
  // The fixture ball ("Player", no gravity), a dynamic circle of radius 0.4.
  FixtureCharacter* Ball(Vec3 position, const std::string& path = "FixtureBall") {
    GameObject* ball = Spawn(path, position);
    return ball ? ball->GetComponent<FixtureCharacter>() : nullptr;
  }
  static void MoveTo(Component& c, Vec3 position) { c.transform().SetPosition(position); }

  Scene& scene() { return game_->scene(); }
  int Count(const std::string& message) const { return game_->CountMessages(message); }

  std::unique_ptr<HeadlessGame> game_;
};

}  // namespace rb
