/*
 * Lets six ball values be tuned with buttons and hands them to the running ball. One static table
 * ties each value to its text, its plus and minus buttons and its step, so connecting, stepping
 * and showing all work from the same rows. Start sets the defaults and connects the buttons; a
 * press changes a value or the switch and refreshes the texts. The ball is touched from Update
 * alone, so while the switch is off a press changes just the panel's numbers.
 */
#include "devtools/update_speed_player.h"

#include <cmath>
#include <set>
#include <string>

#include "ball/player.h"
#include "ball/player_setting.h"
#include "platform/base/number_chars.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace rb {

const std::vector<UpdateSpeedPlayer::Row>& UpdateSpeedPlayer::Rows() {
  using U = UpdateSpeedPlayer;
  // Pointers to members let one table serve whichever instance they are applied to. The table is
  // static, so the row references captured by the handlers in Start stay valid after this returns.
  static const std::vector<Row> rows = {
      {&U::_maxSpeed, &U::_speedTxt, &U::_maxSpeedPlus, &U::_maxSpeedMinus, 0.1f},
      {&U::_maxSpeedY, &U::_speedYTxt, &U::_maxSpeedYPlus, &U::_maxSpeedYMinus, 0.1f},
      {&U::_forceSpeed, &U::_forceSpeedTxt, &U::_forceSpeedPlus, &U::_forceSpeedMinus, 0.1f},
      {&U::_maxArgular, &U::_maxArgularTxt, &U::_maxArgularPlus, &U::_maxArgularMinus, 1},
      {&U::_forceTorque, &U::_forceTorqueTxt, &U::_forceTorquePlus, &U::_forceTorqueMinus, 0.1f},
      {&U::_forceJump, &U::_forceJumpTxt, &U::_forceJumpPlus, &U::_forceJumpMinus, 0.1f}};
  return rows;
}

void UpdateSpeedPlayer::Describe(TypeBuilder<UpdateSpeedPlayer>& t) {
  using U = UpdateSpeedPlayer;
  // The six numbers have no entry here: Start overwrites them through ResetValues. The switch has
  // one.
  t.Field("_speedTxt", &U::_speedTxt)
      .Field("_speedYTxt", &U::_speedYTxt)
      .Field("_forceSpeedTxt", &U::_forceSpeedTxt)
      .Field("_maxArgularTxt", &U::_maxArgularTxt)
      .Field("_forceTorqueTxt", &U::_forceTorqueTxt)
      .Field("_forceJumpTxt", &U::_forceJumpTxt)
      .Field("_maxSpeedPlus", &U::_maxSpeedPlus)
      .Field("_maxSpeedMinus", &U::_maxSpeedMinus)
      .Field("_maxSpeedYPlus", &U::_maxSpeedYPlus)
      .Field("_maxSpeedYMinus", &U::_maxSpeedYMinus)
      .Field("_forceSpeedPlus", &U::_forceSpeedPlus)
      .Field("_forceSpeedMinus", &U::_forceSpeedMinus)
      .Field("_maxArgularPlus", &U::_maxArgularPlus)
      .Field("_maxArgularMinus", &U::_maxArgularMinus)
      .Field("_forceTorquePlus", &U::_forceTorquePlus)
      .Field("_forceTorqueMinus", &U::_forceTorqueMinus)
      .Field("_forceJumpPlus", &U::_forceJumpPlus)
      .Field("_forceJumpMinus", &U::_forceJumpMinus)
      .Field("_reset", &U::_reset)
      .Field("_onOffBtn", &U::_onOffBtn)
      .Field("_onSetParamTxt", &U::_onSetParamTxt)
      .Field("onSetParam", &U::onSetParam);
}

void UpdateSpeedPlayer::Start() {
  ResetValues();
  for (const Row& row : Rows()) {
    // A null button is skipped, so a row can still be stepped by its other button.
    if (Button* b = (this->*row.plus).Get()) bag() += b->onClick().Connect([this, &row] { Step(row, 1); });
    if (Button* b = (this->*row.minus).Get()) bag() += b->onClick().Connect([this, &row] { Step(row, -1); });
  }
  if (Button* b = _reset.Get()) bag() += b->onClick().Connect([this] { ResetValues(); });
  if (Button* b = _onOffBtn.Get()) bag() += b->onClick().Connect([this] { SwitchOnOff(); });
}

void UpdateSpeedPlayer::ResetValues() {
  _maxSpeed = kMaxSpeed;
  _maxSpeedY = kMaxSpeedY;
  _forceSpeed = kForceSpeed;
  _maxArgular = kMaxArgular;
  _forceTorque = kForceTorque;
  _forceJump = kForceJump;
  ShowAll();
}

void UpdateSpeedPlayer::SwitchOnOff() {
  onSetParam = !onSetParam;
  ShowAll();
}

void UpdateSpeedPlayer::Step(const Row& row, float sign) {
  float& value = this->*row.value;
  // Kept on the step's grid, so ten presses of 0.1 show 1 more, not 0.99999994 more.
  float ticks = std::round((value + sign * row.step) / row.step);
  // From 6.5 one press up gives 66 ticks, and 66 / 10 is the float nearest 6.6; multiplying by
  // 0.1f would bring in that constant's own rounding error. A step of 1 takes the other branch:
  // 800 becomes 801 ticks, times 1.
  value = row.step < 1 ? ticks / std::round(1 / row.step) : ticks * row.step;
  ShowAll();
}

void UpdateSpeedPlayer::ShowAll() {
  for (const Row& row : Rows())
    if (Text* text = (this->*row.text).Get()) text->SetText(ShortestText(this->*row.value));
  if (Text* text = _onSetParamTxt.Get()) text->SetText(onSetParam ? "On" : "Off");
}

void UpdateSpeedPlayer::Update() {
  if (!onSetParam) return;
  // The scene is searched while the handle tests false; a null ball just skips this frame.
  if (!_player) _player = HandleTo(scene().FindFirst<Player>());
  if (Player* ball = _player.Get()) ApplyToBall(*ball);
}

void UpdateSpeedPlayer::ApplyToBall(Player& ball) const {
  PlayerSetting setting;
  // These are PlayerSetting's field names, not the panel's: _maxSpeed goes to _maxSpeedX and
  // _forceSpeed to the x of _force. The keys must match the fields filled below.
  setting.givenKeys = std::set<std::string>{"_maxSpeedX", "_maxSpeedY", "_force", "_maxAngular", "_forceTorque",
                                            "_forceJump"};
  setting._maxSpeedX = _maxSpeed;
  setting._maxSpeedY = _maxSpeedY;
  // The panel tunes the rolling push and the jump's lift; their other parts stay the ball's.
  setting._force = SettingVector(_forceSpeed, ball.force().y);
  setting._maxAngular = _maxArgular;
  setting._forceTorque = _forceTorque;
  setting._forceJump = SettingVector(ball.forceJump().x, _forceJump);
  ball.ApplySetting(setting);
}

}  // namespace rb
