/*
 * Builds the platform subsystems, opens the display and audio devices, and advances the running
 * scene one frame at a time. The constructor makes what needs no device; Init adds the devices,
 * the objects built on them and the scene's service table, and Frame dereferences objects that
 * only Init creates. A window loop pumps events, runs a frame and may then sleep in WaitForEvent
 * for as long as IdleTime allows. The scene's Time is the shared clock: Frame sets it before any
 * step, timer or tween is advanced. Quit and reload requests are flags, acted on after the current
 * work is done.
 */
#include "platform/engine/engine.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "core/random.h"
#include "platform/anim/register_anim_components.h"
#include "platform/audio/null_audio_device.h"
#include "platform/audio/register_audio_components.h"
#include "platform/audio/sdl_audio_device.h"
#include "platform/base/log.h"
#include "platform/base/main_thread_dispatcher.h"
#include "platform/base/settings.h"
#include "platform/engine/window_state.h"
#include "platform/input/controller_mappings.h"
#include "platform/input/input_event.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/register_physics_components.h"
#include "platform/render/null_device.h"
#include "platform/render/offscreen_device.h"
#include "platform/render/register_render_components.h"
#include "platform/render/icon_painter.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_asset.h"
#include "platform/render/sdl_window_device.h"
#include "platform/scene/resources.h"
#include "platform/scene/string_table.h"
#include "platform/store/memory_store.h"
#include "platform/store/sqlite_store.h"
#include "platform/tween/register_tween_components.h"
#include "platform/tween/tween_engine.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/register_ui_components.h"
#include "platform/ui/ui_event_system.h"

namespace rb {

namespace {
// More fixed steps than this in one frame means the machine cannot keep up;
// dropping time keeps the game responsive instead of spiralling.
constexpr int kMaxFixedStepsPerFrame = 8;
constexpr const char* kNoDisplay = "no display: set DISPLAY or use --headless";

// Without a named display SDL may still pick a console or framebuffer driver and
// take over the screen; a player who forgot --headless wants to be told instead.
bool DisplayNamed() {
#ifdef __EMSCRIPTEN__
  return true;  // the page's canvas is the display
#else
  // A variable that is set but empty counts as unset. SDL_VIDEODRIVER is accepted too, so a driver
  // chosen explicitly passes without DISPLAY.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
    if (const char* value = std::getenv(name); value && *value) return true;
  return false;
#endif
}
}  // namespace

// Component registration comes first, before any scene template can be instantiated. The store is
// opened here rather than in Init because Init reads the window state from it.
Engine::Engine(EngineOptions options) : _options(std::move(options)) {
  RegisterPhysicsComponents();
  RegisterRenderComponents();
  RegisterAudioComponents();
  RegisterTweenComponents();
  RegisterAnimComponents();
  RegisterUiComponents();
  Random::Shared().Seed(_options.seed);
  _resources = std::make_unique<Resources>(_options.contentRoots);
  _strings = std::make_unique<StringTable>(*_resources);
  _settings = std::make_unique<Settings>();
  if (!_options.dataDir.empty()) {
    std::string error;
    auto settingsFile = _options.dataDir / "settings.json";
    if (std::filesystem::exists(settingsFile)) _settings->LoadFile(settingsFile, &error);
  }
  // Applied after the settings file, so an option wins over a stored value with the same key.
  for (auto& [key, value] : _options.settings) _settings->Set(key, value);
  if (_options.dataDir.empty()) {
    _store = std::make_unique<MemoryStore>();
  } else {
    std::error_code ec;
    std::filesystem::create_directories(_options.dataDir, ec);
    _store = SqliteStore::Open(_options.dataDir / "store.db");
  }
  _input = std::make_unique<InputSystem>();
  _tweens = std::make_unique<TweenEngine>(_options.seed);
  _physics = std::make_unique<PhysicsWorld>();
  _scene = std::make_unique<Scene>();
}

// The order is written out because C++ would destroy the members in reverse order of declaration:
// the scene would go before the render system, which still has to withdraw from it.
Engine::~Engine() {
  // Components leave their subsystems while those still exist.
  _scene->Clear();
  _focus.reset();
  _ui.reset();
  _renderSystem.reset();  // withdraws itself from the scene
  _scene.reset();
  _physics.reset();
  _tweens.reset();
  _audio.reset();
  // Needs the device alive to read the window size; the store is still there because it is only
  // destroyed with the members. After a failed Init there is no window and this does nothing.
  SaveWindowState();
  _device.reset();
  // The window is gone by now, as it must be before its video subsystem closes. The flag keeps
  // this paired with a successful SDL_InitSubSystem.
  if (_sdlVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

// Only window mode can fail. It returns before the audio, render, UI and focus objects are made,
// so after false the engine is fit only for destruction.
bool Engine::Init(std::string& error) {
  switch (_options.display) {
    case EngineOptions::Display::Window: {
      if (!DisplayNamed()) {
        error = kNoDisplay;
        return false;
      }
      if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string(kNoDisplay) + " (" + SDL_GetError() + ")";
        return false;
      }
      // Set before the window is created, so that the destructor closes SDL even when creation
      // fails below.
      _sdlVideo = true;
      WindowState state = WindowState::Load(*_store);
      SdlWindowDevice::Options window;
      window.width = state.width;
      window.height = state.height;
      window.fullscreen = _options.fullscreen.value_or(state.fullscreen);
      window.vsync = _settings->GetBool("display.vsync", true);
      std::vector<JsonError> iconErrors;
      // An icon that cannot be loaded costs only a warning; the window still opens.
      if (auto icon = SpriteAsset::Load(*_resources, kGameIconSprite, iconErrors)) window.icon = icon->shapes;
      for (const auto& e : iconErrors) Log::Warning("window icon: " + e.ToString());
      auto device = SdlWindowDevice::Create(window, &error);
      if (!device) return false;
      _device = std::move(device);
      break;
    }
    case EngineOptions::Display::Offscreen: {
      _device = std::make_unique<OffscreenDevice>();
      break;
    }
    case EngineOptions::Display::None:
      _device = std::make_unique<NullDevice>();
      break;
  }
  // The SDL device falls back to silence by itself when no audio device exists.
  if (_options.audio) _audio = std::make_unique<SdlAudioDevice>();
  else _audio = std::make_unique<NullAudioDevice>();
  // Follows the device, whose raw pointer it takes, and precedes the focus navigator, which
  // attaches to it.
  _renderSystem = std::make_unique<RenderSystem>(*_scene, _device.get());
  _ui = std::make_unique<UiEventSystem>();
  _focus = std::make_unique<FocusNavigator>();
  _focus->AttachTo(*_renderSystem);
  // The focus navigator sees each intercepted pointer event first, but only the UI's answer goes
  // back to the input system.
  _input->SetPointerInterceptor([this](const InputEvent& e) {
    _focus->OnPointer(e);
    return _ui->HandlePointer(*_scene, e);
  });
  _input->SetButtonInterceptor([this](const InputEvent& e) { return _focus->HandleButton(*_scene, e); });
  if (_sdlVideo) _input->SetTouchScreenPresent(SDL_GetNumTouchDevices() > 0);
  // Pads SDL does not know yet can be described in the data directory.
  if (_sdlVideo && !_options.dataDir.empty()) LoadControllerMappings(_options.dataDir / "gamecontrollerdb.txt");
  // Comes last because it hands out raw pointers to everything made above.
  RegisterServices();
  return true;
}

void Engine::SaveWindowState() {
  auto* window = dynamic_cast<SdlWindowDevice*>(_device.get());
  if (!window || !_store) return;
  WindowState state;
  window->WindowedSize(state.width, state.height);
  state.fullscreen = window->fullscreen();
  state.Save(*_store);
}

// The scene gets plain pointers while the engine keeps ownership. This runs once, from Init, and
// LoadScene does not repeat it, so the registrations have to outlive Scene::Clear.
void Engine::RegisterServices() {
  Scene& s = *_scene;
  s.SetService<Engine>(this);
  s.SetService<Resources>(_resources.get());
  s.SetService<StringTable>(_strings.get());
  s.SetService<PhysicsWorld>(_physics.get());
  s.SetService<InputSystem>(_input.get());
  s.SetService<TweenEngine>(_tweens.get());
  s.SetService<UiEventSystem>(_ui.get());
  s.SetService<FocusNavigator>(_focus.get());
  s.SetService<AudioDevice>(_audio.get());
  s.SetService<RenderDevice>(_device.get());
  s.SetService<RenderSystem>(_renderSystem.get());
  s.SetService<IKeyValueStore>(_store.get());
  s.SetService<Settings>(_settings.get());
  s.SetService<UiStyle>(&_uiStyle);
}

// The old scene is cleared before the new template is read, so a failed load does not bring it
// back. The path is kept even then, and a later reload tries it again.
bool Engine::LoadScene(const std::string& resourcePath) {
  _scene->Clear();
  _scenePath = resourcePath;
  std::vector<JsonError> errors;
  return _resources->Instantiate(*_scene, resourcePath, std::nullopt, std::nullopt, nullptr, &errors) != nullptr;
}

// BeginFrame must precede the events so that they count towards the new input frame. A quit event
// does not cut the loop short: the rest of the queue is still handled, and the flag stays set for
// later calls.
bool Engine::PumpEvents() {
  _input->BeginFrame();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) _quit = true;
    if (event.type == SDL_WINDOWEVENT)
      if (auto* window = dynamic_cast<SdlWindowDevice*>(_device.get())) window->Invalidate();
    // Key repeats are skipped, otherwise holding F11 would flip the window back and forth. The key
    // press still reaches the input system below.
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
      bool altEnter = event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT);
      if (event.key.keysym.sym == SDLK_F11 || altEnter)
        if (auto* window = dynamic_cast<SdlWindowDevice*>(_device.get())) {
          window->ToggleFullscreen();
          SaveWindowState();
        }
    }
    _input->HandleEvent(event);
  }
  return !_quit;
}

// Starts from the longest allowed wait and shortens it to the earliest thing due, in real seconds.
double Engine::IdleTime() const {
  auto* window = dynamic_cast<SdlWindowDevice*>(_device.get());
  if (!window || window->Changing() || _reloadRequested || _input->AnythingHeld()) return 0;
  if (MainThreadDispatcher::Main().PendingCount() > 0 || _audio->Waiting()) return 0;
  const Time& t = _scene->time();
  double wait = std::min(kMaxIdleWait, _scene->realTimers().TimeToNext());
  double scale = std::max(0.0, t.timeScale) * std::max(0.0, t.speed);
  // Game timers count scaled time: one due in 0.1 game seconds at scale 2 is due in 0.05 real
  // seconds. At scale 0 they stand still, so they set no limit and the division is skipped.
  if (scale > 0) wait = std::min(wait, _scene->gameTimers().TimeToNext() / scale);
  return std::min(wait, _tweens->TimeToNextStart(scale));
}

void Engine::WaitForEvent(double seconds) {
  // Truncates to whole milliseconds, so 0.0167 s waits 16 ms and anything under 1 ms returns at
  // once.
  int ms = static_cast<int>(seconds * 1000);
  if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
}

void Engine::Feed(const InputEvent& event) { _input->Feed(event); }

// Turns frames of varying length into steps of equal length and carries the remainder over. With a
// step of 0.02 s, a first frame of 1/60 s runs none; the second brings the total to 0.0333, runs
// one and leaves 0.0133.
void Engine::FixedSteps() {
  Time& t = _scene->time();
  _fixedAccumulator += t.deltaTime;
  int steps = 0;
  // A small tolerance: 0.02 s is not exact in binary and frames of 1/60 s must
  // give exactly 5 steps per 6 frames.
  while (_fixedAccumulator + 1e-9 >= t.fixedDeltaTime) {
    // Reached only when a ninth step is due. A frame of 0.5 s at 0.02 s per step runs 8 steps, or
    // 0.16 s, and the other 0.34 s is dropped.
    if (steps == kMaxFixedStepsPerFrame) {
      _fixedAccumulator = 0;
      break;
    }
    _fixedAccumulator -= t.fixedDeltaTime;
    t.inFixedStep = true;
    // Components run before physics, so what they change is used in this same step. They still see
    // fixedTime as it was at the start of the step.
    _scene->RunFixedUpdate();
    _physics->Step(t.fixedDeltaTime);
    t.fixedTime += t.fixedDeltaTime;
    t.inFixedStep = false;
    ++steps;
    ++_fixedStepsRun;
  }
}

void Engine::Frame(double realDt, bool draw) {
  Time& t = _scene->time();
  t.unscaledDeltaTime = realDt;
  // Negative factors are clamped to 0, so game time can stop but not run backwards. Unscaled time
  // goes on regardless.
  t.deltaTime = realDt * std::max(0.0, t.timeScale) * std::max(0.0, t.speed);
  t.unscaledTime += realDt;
  t.time += t.deltaTime;
  ++t.frameCount;

  // Work queued for the main thread runs first, so this frame's steps and updates see its results.
  MainThreadDispatcher::Main().Drain();
  FixedSteps();
  _scene->RunUpdate();
  _scene->gameTimers().Advance(t.deltaTime);
  _scene->realTimers().Advance(t.unscaledDeltaTime);
  _tweens->Update(t.deltaTime, t.unscaledDeltaTime);
  // Sampled after updates, timers and tweens have made their changes, and before the late update.
  _scene->watchers().SampleAll();
  _audio->Update(t.unscaledDeltaTime);
  _scene->RunLateUpdate();
  // Destruction waits until the late update is over; focus is refreshed afterwards so that it
  // works on what is left.
  _scene->FlushDestroyed();
  _focus->Refresh(*_scene);
  if (_reloadRequested) {
    // Cleared before loading, so a reload asked for while the new scene is being built is kept for
    // the next frame.
    _reloadRequested = false;
    LoadScene(_scenePath);
  }
  // Only a window shows frames; the offscreen device draws when a picture is taken.
  if (draw && _options.display == EngineOptions::Display::Window) Render();
}

void Engine::Render(bool present) {
  // Idle looks are brought up to date only for a picture.
  _tweens->CatchUpAmbient();
  _renderSystem->Render(present);
}

}  // namespace rb
