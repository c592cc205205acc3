/*
 * Drives one icicle through Hanging, Released, Falling and Landed. Start records the hanging pose
 * and holds the body still, the range trigger calls Drop, the end of the release animation calls
 * ActiveIce, and Update watches the vertical speed until it calls Land. Drop, ActiveIce and Update
 * check _state first, so a repeated trigger does nothing. Revive undoes what the fall changed,
 * using the pose and colour Start recorded.
 */
#include "elements/ice_drop.h"

#include "elements/character_lookup.h"
#include "platform/base/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_animation.h"
#include "platform/tween/value_tweens.h"

namespace rb {

namespace {

SpriteRenderer* SpriteOf(GameObject& ice) {
  if (auto* sprite = ice.GetComponent<SpriteRenderer>()) return sprite;
  return ice.GetComponentInChildren<SpriteRenderer>(true);
}

GameObject* FirstChild(GameObject& object) {
  Transform& t = object.transform();
  return t.childCount() > 0 ? &t.GetChild(0)->gameObject() : nullptr;
}

}  // namespace

void IceDrop::Start() {
  GameObject* ice = _ice.Get();
  if (!ice) {
    Log::Error("IceDrop \"" + gameObject().name + "\" has no _ice object; nothing can fall");
    return;
  }
  Transform& t = ice->transform();
  // Taken before any animation or fall can move the icicle; Revive restores exactly these values.
  _icePosition = t.localPosition();
  _iceEuler = t.localEulerAngles();
  _iceScale = t.localScale();
  if (SpriteRenderer* sprite = SpriteOf(*ice)) _iceColor = sprite->color();

  _rb = HandleTo(ice->GetComponent<Rigidbody2D>());
  // A kinematic body ignores gravity, which keeps the icicle hanging until ActiveIce makes it
  // dynamic.
  if (Rigidbody2D* rb = _rb.Get()) rb->SetBodyType(RigidbodyType2D::Kinematic);
  else Log::Error("IceDrop \"" + gameObject().name + "\": the icicle has no Rigidbody2D; it will not fall");

  Collider2D* range = _colRange.Get();
  if (!range) {
    Log::Error("IceDrop \"" + gameObject().name + "\" has no _colRange trigger; the icicle never drops");
    return;
  }
  bag() += range->onTriggerEnter().Connect([this](Collider2D& other) {
    if (HasTag(other, "Player")) Drop();
  });
}

void IceDrop::Drop() {
  if (_state != State::Hanging) return;
  _state = State::Released;
  if (Collider2D* range = _colRange.Get()) range->SetEnabled(false);
  GameObject* ice = _ice.Get();
  auto* release = ice ? ice->GetComponent<TweenAnimation>() : nullptr;
  // Without a release animation nothing would call ActiveIce later, so the fall starts at once.
  if (!release) {
    ActiveIce();
    return;
  }
  release->DoRestart();
  // The tween belongs to the icicle object, so its callback holds a handle and does nothing if
  // this component is gone by then.
  Handle<IceDrop> self = HandleTo(this);
  release->tween().OnComplete([self] {
    if (IceDrop* drop = self.Get()) drop->ActiveIce();
  });
}

void IceDrop::ActiveIce() {
  // Hanging is accepted as well as Released, so a direct call skips the animation; a call during
  // the fall must not clear _sawFall.
  if (_state == State::Falling || _state == State::Landed) return;
  _state = State::Falling;
  _sawFall = false;
  if (Rigidbody2D* rb = _rb.Get()) rb->SetBodyType(RigidbodyType2D::Dynamic);
}

// A body just made dynamic has not moved yet: the icicle lands once it has fallen
// and its vertical speed is no longer downward.
void IceDrop::Update() {
  if (_state != State::Falling) return;
  Rigidbody2D* rb = _rb.Get();
  if (!rb) return;
  float vy = rb->velocity().y;
  // Speeds of 0, -0.2, -3, 0 give: wait, mark the fall, keep falling, land. Without the mark the
  // first 0 would land it in mid-air.
  if (vy < 0) _sawFall = true;
  else if (_sawFall) Land();
}

void IceDrop::Land() {
  _state = State::Landed;
  if (Rigidbody2D* rb = _rb.Get()) {
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    rb->SetSimulated(false);
  }
  if (Collider2D* col = IceCollider()) col->SetEnabled(false);
  GameObject* ice = _ice.Get();
  if (!ice) return;
  if (GameObject* first = FirstChild(*ice)) first->SetActive(false);
  SpriteRenderer* sprite = SpriteOf(*ice);
  if (!sprite) {
    // With no sprite there is nothing to fade, so the element switches off straight away.
    gameObject().SetActive(false);
    return;
  }
  // The fade dies with this drop, so its callbacks reach their state through it: capturing
  // `this` alone needs no heap.
  _fadeTarget = HandleTo(sprite);
  _fadeFrom = sprite->color();
  _fade = DoValue(*this, 0, 1, kFadeSeconds, [this](float t) {
            if (SpriteRenderer* s = _fadeTarget.Get()) s->SetColor(Color::Lerp(_fadeFrom, Color::Clear(), t));
          }).OnComplete([this] { gameObject().SetActive(false); });
}

void IceDrop::Revive() {
  // A fade still running would go on clearing the colour and then switch the revived element off.
  _fade.Kill();
  _state = State::Hanging;
  _sawFall = false;
  gameObject().SetActive(true);
  if (Collider2D* range = _colRange.Get()) range->SetEnabled(true);
  GameObject* ice = _ice.Get();
  if (!ice) return;
  // Rewound before the pose is written, so the recorded pose has the last word.
  if (auto* release = ice->GetComponent<TweenAnimation>()) release->DoRewind();
  Transform& t = ice->transform();
  t.SetLocalPosition(_icePosition);
  t.SetLocalEulerAngles(_iceEuler);
  t.SetLocalScale(_iceScale);
  if (GameObject* first = FirstChild(*ice)) first->SetActive(true);
  if (SpriteRenderer* sprite = SpriteOf(*ice)) sprite->SetColor(_iceColor);
  if (Collider2D* col = IceCollider()) col->SetEnabled(true);
  if (Rigidbody2D* rb = _rb.Get()) {
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    rb->SetSimulated(true);
    // Clears the speed left over from the fall, since a kinematic body keeps moving at the
    // velocity it has.
    rb->SetVelocity({0, 0});
    rb->SetAngularVelocity(0);
  }
}

Collider2D* IceDrop::IceCollider() const {
  GameObject* ice = _ice.Get();
  return ice ? ice->GetComponent<Collider2D>() : nullptr;
}

}  // namespace rb
