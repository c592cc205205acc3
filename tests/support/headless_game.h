#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/subscription.h"
#include "platform/engine/engine.h"

namespace rb {

class RunReport;

// Boots the game headless for a test: no window, no audio, an in-memory store,
// frames of exactly 1/60 s, a fresh message broker and random generator, and a
// spy that records every message type published.
class HeadlessGame {
 public:
  struct Options {
    std::vector<std::filesystem::path> contentRoots;  // empty: the game's content folder
    unsigned seed = 1;
    bool offscreen = false;  // draw into an offscreen surface (for pixel checks)
    std::filesystem::path dataDir{};  // empty: an in-memory store and no data directory
  };
  HeadlessGame();
  explicit HeadlessGame(Options options);
  ~HeadlessGame();

  // The fixtures folder of the test suite, as a content root.
  static std::filesystem::path FixturesDir();

  Engine& engine() { return *_engine; }
  Scene& scene() { return _engine->scene(); }
  RunReport& report() { return *_report; }

  bool LoadScene(const std::string& resourcePath) { return _engine->LoadScene(resourcePath); }
  GameObject* Instantiate(const std::string& resourcePath, Vec3 position = {});

  // Runs frames (or seconds of frames) with the current control states.
  void Step(int frames = 1);
  void StepSeconds(double seconds);
  // Holds or releases a named control ("left", "right", "jump", "use", "magnet").
  void Hold(const std::string& control);
  void Release(const std::string& control);
  // Clicks a UI button by object path; false when it is missing, inactive or not interactable.
  bool Click(const std::string& path);

  // Message type names published so far, in order (see MessageBroker::TypeName).
  const std::vector<std::string>& messages() const { return _messages; }
  int CountMessages(const std::string& typeName) const;

 private:
  std::unique_ptr<Engine> _engine;
  std::unique_ptr<RunReport> _report;
  Subscription _spy;
  std::vector<std::string> _messages;
};

}  // namespace rb
