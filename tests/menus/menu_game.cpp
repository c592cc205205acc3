/*
 * Builds the state the menu tests share: registered components, a virtual clock installed as the
 * local clock, and a headless game that reads the menu fixtures and the shipped content. A test
 * may fill the store once this is constructed; Boot then loads the scene and runs one frame. The
 * lookup helpers read what that scene shows.
 */
#include "menu_game.h"

#include "menus/register_menu_components.h"
#include "progress/ball_data_manager.h"
#include "services/ads_manager.h"
#include "services/register_service_components.h"

namespace rb::testing {

MenuTest::MenuTest() : clock(*ParseLocalDateTime(kStart)) {
  RegisterMenuComponents();
  RegisterServiceComponents();
  AdsManager::ResetForTests();
  LocalClock::Set(&clock);
  HeadlessGame::Options options;
  options.contentRoots = {HeadlessGame::FixturesDir() / "menus", RB_CONTENT_DIR};
  _game = std::make_unique<HeadlessGame>(options);
  BallDataManager::ResetForTests();
}

MenuTest::~MenuTest() {
  AdsManager::ResetForTests();
  // The game goes while the virtual clock is still installed. The clock is a member and dies after
  // this body, so the global pointer to it is cleared here.
  _game.reset();
  LocalClock::Set(nullptr);
}

void MenuTest::Boot() {
  ASSERT_TRUE(_game->LoadScene("Scenes/Menus"));
  Step();
}

void MenuTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The clock moves first, so the frame that follows already reads the new time.
    clock.Advance(Time::kHeadlessFrame);
    _game->Step();
  }
}

MenuWorldPopup& MenuTest::worldMenu() {
  auto* menu = scene().FindFirst<MenuWorldPopup>();
  EXPECT_NE(menu, nullptr);
  return *menu;
}

MenuLevelPopup& MenuTest::levelMenu() {
  auto* menu = scene().FindFirst<MenuLevelPopup>();
  EXPECT_NE(menu, nullptr);
  return *menu;
}

World& MenuTest::world(int id) { return *GameData::Instance().TotalWorld.at(static_cast<std::size_t>(id - 1)); }

void MenuTest::LevelsStillToCome(World& w) {
  for (auto& map : w.maps) map.id += 1000;
}

bool MenuTest::CanvasShown(const std::string& screen) {
  GameObject* o = Find(screen);
  Canvas* canvas = o ? o->GetComponent<Canvas>() : nullptr;
  return canvas && canvas->enabled();
}

bool MenuTest::Shown(const std::string& path) {
  GameObject* o = Find(path);
  if (!o || !o->activeInHierarchy()) return false;
  // The nearest canvas, on the object itself or above it, decides alone; with none the answer is
  // false.
  for (Transform* t = &o->transform(); t; t = t->parent())
    if (auto* canvas = t->gameObject().GetComponent<Canvas>()) return canvas->enabled();
  return false;
}

std::string MenuTest::TextAt(const std::string& path) {
  GameObject* o = Find(path);
  Text* text = o ? o->GetComponent<Text>() : nullptr;
  EXPECT_NE(text, nullptr) << path;
  return text ? text->text() : "";
}

}  // namespace rb::testing
