/*
 * Builds a complete engine around process-wide game state and steps it by hand for tests. The
 * constructor resets that state, seeds the random generator and registers components before the
 * engine starts, then attaches the report, the services and the message spy. Time moves only when
 * a test steps frames.
 */
#include "support/headless_game.h"

#include <algorithm>
#include <cassert>

#include "app/content_roots.h"
#include "app/game_services.h"
#include "app/register_app_components.h"
#include "core/message_broker.h"
#include "core/random.h"
#include "platform/base/log.h"
#include "platform/engine/run_report.h"
#include "platform/input/input_system.h"
#include "platform/scene/resources.h"
#include "platform/ui/ui_event_system.h"

namespace rb {

HeadlessGame::HeadlessGame() : HeadlessGame(Options{}) {}

HeadlessGame::HeadlessGame(Options options) : _report(std::make_unique<RunReport>()) {
  ResetGameState();
  Random::Shared().Seed(options.seed);
  RegisterAppComponents();
  EngineOptions engineOptions;
  engineOptions.display = options.offscreen ? EngineOptions::Display::Offscreen : EngineOptions::Display::None;
  engineOptions.contentRoots = options.contentRoots.empty() ? ContentRoots("") : options.contentRoots;
  // Custom roots get the generated content appended as the last root; the default roots are used
  // as they come.
  if (!options.contentRoots.empty()) engineOptions.contentRoots.push_back(RB_GENERATED_DIR);
  engineOptions.seed = options.seed;
  engineOptions.dataDir = options.dataDir;
  _engine = std::make_unique<Engine>(engineOptions);
  std::string error;
  // With NDEBUG the assert disappears and ok would be an unused variable.
  [[maybe_unused]] bool ok = _engine->Init(error);
  assert(ok && "the headless engine always starts");
  _engine->scene().SetService<RunReport>(_report.get());
  BindGameServices(*_engine);
  // Subscribed after Init, so messages published while the engine starts are not recorded.
  _spy = MessageBroker::Default().ReceiveAll(
      [this](std::type_index type, const void*) { _messages.push_back(MessageBroker::TypeName(type)); });
}

HeadlessGame::~HeadlessGame() {
  // The spy writes into this object, so it goes first. The engine goes next, while the report its
  // scene points to still exists; by member order alone the report would be destroyed before it.
  _spy.Dispose();
  _engine.reset();
  ResetGameState();
}

std::filesystem::path HeadlessGame::FixturesDir() { return RB_FIXTURES_DIR; }

GameObject* HeadlessGame::Instantiate(const std::string& resourcePath, Vec3 position) {
  return _engine->resources().Instantiate(scene(), resourcePath, position);
}

void HeadlessGame::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    _engine->input().BeginFrame();
    _engine->Frame(Time::kHeadlessFrame);
  }
}

// Rounds to the nearest frame: 0.35 s gives 21.5, cut to 21. Without the half, a product just
// under a whole number would lose a frame.
void HeadlessGame::StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }

// The control stays held across steps until Release is called.
void HeadlessGame::Hold(const std::string& control) { _engine->input().SetControlOverride(control, true); }

void HeadlessGame::Release(const std::string& control) { _engine->input().SetControlOverride(control, false); }

bool HeadlessGame::Click(const std::string& path) { return ClickObjectByPath(scene(), path); }

int HeadlessGame::CountMessages(const std::string& typeName) const {
  return static_cast<int>(std::count(_messages.begin(), _messages.end(), typeName));
}

}  // namespace rb
