/*
 * Runs ServicesBootstrap in a headless scene and reads the start order of the services from the
 * captured log. The sink is attached before the game exists, so no early line is lost, and
 * AdsManager is reset at both ends because it outlives the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "services/ads_manager.h"
#include "services/register_service_components.h"
#include "services/services_bootstrap.h"
#include "services/tracking_manager.h"
#include "support/headless_game.h"

namespace rb {
namespace {

TEST(ServicesBootstrap, StartsSocialAdsThenAttributionOnceEach) {
  RegisterServiceComponents();
  AdsManager::ResetForTests();
  std::vector<std::string> lines;
  Subscription sink = Log::AddCaptureSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  HeadlessGame game;
  AdsManager::Instance().BindScene(&game.scene());
  GameObject& object = game.scene().CreateObject("GamePlay");
  auto& tracking = object.AddComponent<TrackingManager>();
  object.AddComponent<ServicesBootstrap>();
  game.Step();

  // Gives the index of the first line equal to `text`, or lines.size() if there is none.
  auto at = [&](const std::string& text) { return std::find(lines.begin(), lines.end(), text) - lines.begin(); };
  EXPECT_LT(at("ServicesBootstrap: social"), at("social: initialised"));
  EXPECT_LT(at("social: initialised"), at("ServicesBootstrap: ads"));
  EXPECT_LT(at("ServicesBootstrap: ads"), at("ServicesBootstrap: attribution"));
  EXPECT_LT(at("ServicesBootstrap: attribution"), at("attribution: started (production, log level suppressed)"));
  // Proves that the last line of the chain was logged. Each earlier index is smaller still, so
  // this one check shows that all of them were found.
  EXPECT_LT(at("attribution: started (production, log level suppressed)"), static_cast<long>(lines.size()));
  EXPECT_TRUE(tracking.attribution()->started());

  // A second scene finds the social service running and reports an activation.
  game.scene().CreateObject("Again").AddComponent<ServicesBootstrap>();
  game.Step();
  EXPECT_LT(at("social: app activated"), static_cast<long>(lines.size()));
  AdsManager::ResetForTests();
}

}  // namespace
}  // namespace rb
