/*
 * Both scrollers take a renderer handle in Start and then each frame set its texture offset from
 * the total game time, through ScrollOffset. Nothing is added up from frame to frame, so a skipped
 * frame loses no distance.
 */
#include "elements/scroll_bg.h"

#include <cmath>

#include "platform/base/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/time.h"

namespace rb {

Vec2 ScrollOffset(double seconds, Vec2 speed) {
  auto wrap = [seconds](float perSecond) {
    double v = seconds * perSecond;
    // Rounding down, not towards zero, keeps a negative speed's offset from going negative: 3
    // seconds at -0.5 give -1.5 - (-2) = 0.5.
    return static_cast<float>(v - std::floor(v));
  };
  return {wrap(speed.x), wrap(speed.y)};
}

namespace {

Handle<SpriteRenderer> RendererOf(GameObject* object, const Component& owner) {
  SpriteRenderer* renderer = object ? object->GetComponent<SpriteRenderer>() : nullptr;
  if (!renderer) Log::Error(owner.typeName() + " on \"" + owner.gameObject().name + "\": nothing to scroll");
  return HandleTo(renderer);
}

}  // namespace

void ScrollBg::Start() { _render = RendererOf(&gameObject(), *this); }

void ScrollBg::LateUpdate() {
  if (SpriteRenderer* r = _render.Get()) r->SetTextureOffset(ScrollOffset(time().time, {_speed, 0}));
}

void SrollBg::Start() { quadRenderer = RendererOf(quadObject.Get(), *this); }

void SrollBg::Update() {
  if (SpriteRenderer* r = quadRenderer.Get()) r->SetTextureOffset(ScrollOffset(time().time, {scrollSpeedX, scrollSpeedY}));
}

}  // namespace rb
