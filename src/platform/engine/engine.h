#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/ui/ui_style.h"

namespace rb {

class AudioDevice;
class FocusNavigator;
class IKeyValueStore;
class InputSystem;
class PhysicsWorld;
class RenderDevice;
class RenderSystem;
class Resources;
class Settings;
class StringTable;
class TweenEngine;
class UiEventSystem;
struct InputEvent;

// How the engine runs: in a window, or headless (offscreen or no drawing, no audio,
// frames of exactly 1/60 s).
struct EngineOptions {
  enum class Display { Window, Offscreen, None };
  Display display = Display::None;
  bool audio = false;
  std::vector<std::filesystem::path> contentRoots;
  std::filesystem::path dataDir;   // empty: an in-memory store, no settings file
  unsigned seed = 1;
  std::vector<std::pair<std::string, std::string>> settings;
  // Window mode: start fullscreen (true) or windowed (false) whatever was stored.
  std::optional<bool> fullscreen;
};

// Owns the platform subsystems and runs the frame in the fixed order:
// input (UI first), fixed steps (components, physics, contacts), frame callbacks,
// timers / tweens / watchers, late frame, deferred destruction, rendering.
class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Opens the devices; false with a reason when the display cannot be opened.
  bool Init(std::string& error);

  // Loads a scene template as the running scene (replacing what runs now).
  bool LoadScene(const std::string& resourcePath);
  // Asks for the running scene to be built again from its template at the end of the frame.
  void ReloadScene() { _reloadRequested = true; }
  const std::string& scenePath() const { return _scenePath; }

  // Window mode: starts the input frame and reads the pending window and input
  // events; false once quit was asked. Headless runs call input().BeginFrame() instead.
  bool PumpEvents();
  // Seconds of real time a window may wait for an event before the next frame is due:
  // 0 while the picture changes, a redraw, reload or sound is pending or input is held; else
  // until the next timer or tween start, at most kMaxIdleWait. Headless and offscreen runs never wait.
  double IdleTime() const;
  // Blocks until an event is queued (left for PumpEvents) or `seconds` pass.
  void WaitForEvent(double seconds);
  // Work on no timer (a frame callback) still runs this often when idle.
  static constexpr double kMaxIdleWait = 0.1;
  // Feeds one input event (pointer events go to the UI first).
  void Feed(const InputEvent& event);
  // Runs one frame of realDt seconds of real time; `draw` false runs it unseen (a window
  // shows nothing of it).
  void Frame(double realDt, bool draw = true);
  // Draws the current state; a screenshot draws without presenting, so the
  // window still holds the frame when it is read back.
  void Render(bool present = true);

  Scene& scene() { return *_scene; }
  Resources& resources() { return *_resources; }
  StringTable& strings() { return *_strings; }
  PhysicsWorld& physics() { return *_physics; }
  InputSystem& input() { return *_input; }
  TweenEngine& tweens() { return *_tweens; }
  UiEventSystem& ui() { return *_ui; }
  FocusNavigator& focus() { return *_focus; }
  AudioDevice& audio() { return *_audio; }
  RenderDevice& renderDevice() { return *_device; }
  RenderSystem& renderSystem() { return *_renderSystem; }
  IKeyValueStore& store() { return *_store; }
  Settings& settings() { return *_settings; }
  const EngineOptions& options() const { return _options; }
  bool quitRequested() const { return _quit; }
  // Game time waiting for the next fixed step; 0 when the last frame ended on a step.
  double fixedStepBacklog() const { return _fixedAccumulator; }
  // Sets where the next fixed step falls, so a run can start on the same phase
  // however it was reached.
  void SetFixedStepBacklog(double seconds) { _fixedAccumulator = seconds; }
  // Fixed steps run since the engine started, across scene loads.
  long fixedStepsRun() const { return _fixedStepsRun; }

 private:
  void RegisterServices();
  // The window's size and fullscreen state go to the store for the next start.
  void SaveWindowState();
  void FixedSteps();

  EngineOptions _options;
  std::unique_ptr<Resources> _resources;
  std::unique_ptr<StringTable> _strings;
  std::unique_ptr<Settings> _settings;
  std::unique_ptr<IKeyValueStore> _store;
  std::unique_ptr<RenderDevice> _device;
  std::unique_ptr<RenderSystem> _renderSystem;
  std::unique_ptr<AudioDevice> _audio;
  std::unique_ptr<InputSystem> _input;
  std::unique_ptr<TweenEngine> _tweens;
  std::unique_ptr<UiEventSystem> _ui;
  std::unique_ptr<FocusNavigator> _focus;
  std::unique_ptr<PhysicsWorld> _physics;
  std::unique_ptr<Scene> _scene;
  UiStyle _uiStyle;
  std::string _scenePath;
  double _fixedAccumulator = 0;
  long _fixedStepsRun = 0;
  bool _reloadRequested = false;
  bool _quit = false;
  bool _sdlVideo = false;
};

}  // namespace rb
