/*
 * Turns the ball's moods into skeleton animations on track 0, each named by the skin's enum name
 * followed by a suffix held in a field. Completed animations drive what follows: OnComplete leads
 * from hurt to fear, and from laugh, careful or fear back to idle. A trigger sensor starts the
 * careful look near enemies and hazards. Awake has to find the SkeletonAnimation first; without it
 * a mood is logged but not shown.
 */
#include "ball/anim_ball_player.h"

#include "platform/anim/skeleton_animation.h"
#include "platform/base/log.h"
#include "platform/physics/collider_2d.h"

namespace rb {

void AnimBallPlayer::Describe(TypeBuilder<AnimBallPlayer>& t) {
  t.Field("_col", &AnimBallPlayer::_col)
      .Field("_careful", &AnimBallPlayer::_careful)
      .Field("_fear", &AnimBallPlayer::_fear)
      .Field("_happy", &AnimBallPlayer::_happy)
      .Field("_hurt", &AnimBallPlayer::_hurt)
      .Field("_idle", &AnimBallPlayer::_idle)
      .Field("_laugh", &AnimBallPlayer::_laugh)
      .Field("_sad", &AnimBallPlayer::_sad)
      .Field("_water", &AnimBallPlayer::_water)
      .Field("_skin", &AnimBallPlayer::_skin);
}

void AnimBallPlayer::Awake() {
  SkeletonAnimation* anim = GetComponent<SkeletonAnimation>();
  _anim = HandleTo(anim);
  if (!anim) {
    Log::Error("AnimBallPlayer on \"" + gameObject().name + "\" has no SkeletonAnimation on its object");
    return;
  }
  anim->SetToSetupPose();
  bag() += anim->onComplete().Connect([this](const std::string& name) { OnComplete(name); });
}

void AnimBallPlayer::Start() {
  if (Collider2D* sensor = _col.Get())
    bag() += sensor->onTriggerEnter().Connect([this](Collider2D& other) { OnSensor(other); });
}

void AnimBallPlayer::OnSensor(Collider2D& other) {
  GameObject& object = other.gameObject();
  bool danger = object.CompareTag("Enemy");
  // By registered name: the hazards live in another module and need not be known here.
  for (const auto& c : object.components())
    if (c->typeName() == "Spike" || c->typeName() == "SurfaceWater") danger = true;
  if (danger) Careful();
}

void AnimBallPlayer::Play(const std::string& suffix, bool loop) {
  // Built in a kept buffer: the ball changes animation often in play.
  _animationName.assign(EnumName(_skin));
  _animationName += suffix;
  Log::Info(_animationName);
  if (SkeletonAnimation* anim = _anim.Get()) anim->SetAnimation(0, _animationName, loop);
}

void AnimBallPlayer::Idle() {
  Play(_idle, true);
  _isCareful = false;
}

void AnimBallPlayer::Laugh() { Play(_laugh, true); }
void AnimBallPlayer::Fear() { Play(_fear, true); }

void AnimBallPlayer::Careful() {
  Play(_careful, true);
  _isCareful = true;
}

void AnimBallPlayer::Happy() { Play(_happy, true); }
void AnimBallPlayer::Water() { Play(_water, true); }

// The callback does not run when the hurt animation ends. It waits for the completion of one whose
// name contains the sad suffix, so Sad() has to be played after this. A second Hurt() before then
// replaces the waiting callback.
void AnimBallPlayer::Hurt(std::function<void()> cbHurt) {
  Play(_hurt, false);
  _cbHurt = std::move(cbHurt);
}

void AnimBallPlayer::Sad() { Play(_sad, false); }

// The skin is kept even when there is no animation component, and the next Play() builds its name
// from it. An animation already set is not renamed here.
void AnimBallPlayer::SetSkin(BallData::Skin skin) {
  SkeletonAnimation* anim = _anim.Get();
  _skin = skin;
  if (!anim) return;
  anim->SetSkin(EnumName(skin));
  anim->SetToSetupPose();
}

void AnimBallPlayer::OnComplete(const std::string& name) {
  Log::Info(name);
  // Looks for the suffix anywhere in the name, since the skin's name stands in front of it. An
  // empty suffix would be found in every name, so it is made to match nothing.
  auto has = [&name](const std::string& part) { return !part.empty() && name.find(part) != std::string::npos; };
  if (has(_hurt)) Fear();
  if (has(_sad) && _cbHurt) {
    // Taken out and cleared before the call, so it runs once, and a callback that calls Hurt()
    // again does not have its new one wiped.
    auto cb = std::move(_cbHurt);
    _cbHurt = nullptr;
    cb();
  }
  if (has(_laugh) || has(_careful) || has(_fear)) Idle();
}

}  // namespace rb
