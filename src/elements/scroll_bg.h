#pragma once

#include "core/vec.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class SpriteRenderer;

// The texture offset of a scroll running at `speed` tiles a second, after
// `seconds` of game time: wrapped to one tile, so it stays exact in a long session.
Vec2 ScrollOffset(double seconds, Vec2 speed);

// Scrolls the tiles of its own renderer sideways with the game time, whatever the
// frame rate (clouds, water).
class ScrollBg : public Component {
 public:
  static void Describe(TypeBuilder<ScrollBg>& t) {
    t.Field("_speed", &ScrollBg::_speed).Field("_player", &ScrollBg::_player);
  }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  float _speed = 0.2f;
  Ref<GameObject> _player;  // authored; the scroll does not follow the ball
  Handle<SpriteRenderer> _render;
};

// Scrolls the tiles of another object's renderer (a full-screen quad) both ways.
class SrollBg : public Component {
 public:
  static void Describe(TypeBuilder<SrollBg>& t) {
    t.Field("quadObject", &SrollBg::quadObject)
        .Field("scrollSpeedX", &SrollBg::scrollSpeedX)
        .Field("scrollSpeedY", &SrollBg::scrollSpeedY);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  Ref<GameObject> quadObject;
  Handle<SpriteRenderer> quadRenderer;
  float scrollSpeedX = 0.5f;
  float scrollSpeedY = 0.2f;
};

}  // namespace rb
