/*
 * Reloads the running scene through the engine, either from this component's button or through the
 * static Reload, which LoadMap1 also calls.
 */
#include "flow/reload_scene.h"

#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene.h"

namespace rb {

void ReloadScene::Reload(Scene& scene) {
  if (Engine* engine = scene.Service<Engine>()) engine->ReloadScene();
  else Log::Error("ReloadScene: no engine runs this scene; nothing to reload");
}

void ReloadScene::Start() {
  Button* btn = _btn.Get();
  if (!btn) return;
  bag() += btn->onClick().Connect([this] { Reload(scene()); });
}

}  // namespace rb
