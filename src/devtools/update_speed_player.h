#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Button;
class Player;
class Text;

// The developers' ball-tuning panel: six values with plus and minus buttons, a reset and an
// on/off switch. While on, the running ball takes the six values every frame, so a designer
// feels a change at once; switched off, the ball keeps what it last took.
class UpdateSpeedPlayer : public Component {
 public:
  static constexpr float kMaxSpeed = 6.5f, kMaxSpeedY = 6.5f, kForceSpeed = 5, kMaxArgular = 800,
                         kForceTorque = 15, kForceJump = 5.25f;

  static void Describe(TypeBuilder<UpdateSpeedPlayer>& t);

  void ResetValues();
  void SwitchOnOff();
  bool onSetParam = false;

  float maxSpeed() const { return _maxSpeed; }
  float maxSpeedY() const { return _maxSpeedY; }
  float forceSpeed() const { return _forceSpeed; }
  float maxArgular() const { return _maxArgular; }
  float forceTorque() const { return _forceTorque; }
  float forceJump() const { return _forceJump; }

 protected:
  void Start() override;
  void Update() override;

 private:
  struct Row {
    float UpdateSpeedPlayer::*value;
    Ref<Text> UpdateSpeedPlayer::*text;
    Ref<Button> UpdateSpeedPlayer::*plus;
    Ref<Button> UpdateSpeedPlayer::*minus;
    float step;
  };
  static const std::vector<Row>& Rows();
  void Step(const Row& row, float sign);
  void ShowAll();
  void ApplyToBall(Player& ball) const;

  float _maxSpeed = kMaxSpeed, _maxSpeedY = kMaxSpeedY, _forceSpeed = kForceSpeed, _maxArgular = kMaxArgular,
        _forceTorque = kForceTorque, _forceJump = kForceJump;
  Ref<Text> _speedTxt, _speedYTxt, _forceSpeedTxt, _maxArgularTxt, _forceTorqueTxt, _forceJumpTxt;
  Ref<Button> _maxSpeedPlus, _maxSpeedMinus, _maxSpeedYPlus, _maxSpeedYMinus, _forceSpeedPlus, _forceSpeedMinus,
      _maxArgularPlus, _maxArgularMinus, _forceTorquePlus, _forceTorqueMinus, _forceJumpPlus, _forceJumpMinus;
  Ref<Button> _reset;
  Ref<Button> _onOffBtn;
  Ref<Text> _onSetParamTxt;
  Handle<Player> _player;
};

}  // namespace rb
