#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"
#include "progress/ball_data.h"

namespace rb {

class Collider2D;
class SkeletonAnimation;

// The ball's face: one expression at a time on track 0 of the skeleton on the same
// object, named by the skin and a suffix ("Main_ball_07" + "_idle"). Short
// reactions fall back by themselves when their loop completes: laugh, careful and
// fear to idle; hurt to fear. The danger sensor `_col` puts on the careful face
// when it meets an enemy, spikes or water.
class AnimBallPlayer : public Component {
 public:
  static void Describe(TypeBuilder<AnimBallPlayer>& t);

  SkeletonAnimation* Anim() const { return _anim.Get(); }

  void Idle();
  void Laugh();
  void Fear();
  void Careful();
  void Happy();
  void Water();
  // Plays once; `cbHurt` is kept for the sad face's completion.
  void Hurt(std::function<void()> cbHurt);
  void Sad();

  void SetSkin(BallData::Skin skin);
  BallData::Skin skin() const { return _skin; }
  bool isCareful() const { return _isCareful; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Play(const std::string& suffix, bool loop);
  void OnComplete(const std::string& name);
  void OnSensor(Collider2D& other);

  Handle<SkeletonAnimation> _anim;
  Ref<Collider2D> _col;
  std::string _careful = "_carefull";
  std::string _fear = "_fear";
  std::string _happy = "_happy";
  std::string _hurt = "_hurt";
  std::string _idle = "_idle";
  std::string _laugh = "_laugh";
  std::string _sad = "_sad";
  std::string _water = "_water";
  std::string _animationName;  // the skin's name and the suffix last played
  BallData::Skin _skin = BallData::Skin::Main_ball_01;
  std::function<void()> _cbHurt;
  bool _isCareful = false;
};

}  // namespace rb
