#include "app/page_bridge.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/runner.h"
#include "ball/player.h"
#include "platform/base/json_io.h"
#include "platform/engine/engine.h"
#include "platform/render/sdl_window_device.h"
#include "platform/ui/ui_event_system.h"

namespace rb {
namespace {
Runner* exposed = nullptr;  // the page's one window run; it lives until the page goes
}  // namespace

void ExposeToPage(Runner& runner) { exposed = &runner; }

}  // namespace rb

// The page calls this as Module._rb_page_report(); the text lives until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* rb_page_report() {
  static std::string text;
  if (!rb::exposed) return "{}";
  nlohmann::json report = rb::exposed->Report();
  if (auto* ball = rb::exposed->engine().scene().FindFirst<rb::Player>()) {
    rb::Vec3 p = ball->gameObject().transform().position();
    report["ball"] = {p.x, p.y};
  }
  text = rb::DumpJson(report);
  return text.c_str();
}

// Where a tap reaches the object at a path, in logical screen pixels ("[x, y]"), or
// "null" when nothing of it is shown on top: the centre of the points that hit it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* rb_page_locate(const char* path) {
  static std::string text;
  text = "null";
  if (!rb::exposed) return text.c_str();
  rb::Scene& scene = rb::exposed->engine().scene();
  const rb::GameObject* target = scene.Find(path);
  if (!target) return text.c_str();
  constexpr float kStep = 8;
  double sumX = 0, sumY = 0;
  int hits = 0;
  for (float y = kStep / 2; y < rb::SdlWindowDevice::kLogicalHeight; y += kStep) {
    for (float x = kStep / 2; x < rb::SdlWindowDevice::kLogicalWidth; x += kStep) {
      const rb::GameObject* hit = rb::UiEventSystem::Raycast(scene, {x, y});
      for (const rb::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        if (&t->gameObject() != target) continue;
        sumX += x;
        sumY += y;
        ++hits;
        break;
      }
    }
  }
  if (hits) text = rb::DumpJson(nlohmann::json::array({sumX / hits, sumY / hits}));
  return text.c_str();
}
#else
namespace rb {
void ExposeToPage(Runner&) {}
}  // namespace rb
#endif
