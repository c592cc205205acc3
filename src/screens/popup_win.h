#pragma once

#include <functional>
#include <vector>

#include "flow/screen_messages.h"
#include "core/subscription.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Button;
class Canvas;
class Text;

// The win screen. Publishing its Message opens it: it settles the level (best
// stars, next level unlocked, world completed, first-win bonus and coins paid),
// marks a level won with an assist, reveals the stars, runs the coin counters and
// offers a video that pays the coins again. After a 4-second hold (game time) it
// offers next, replay and menu; each first settles a skin picked up or tried in the
// level, then leaves exactly once.
class PopupWin : public Component {
 public:
  using Message = PopupWinMessage;

  static constexpr int kFirstWinBonus = 50;   // coins
  static constexpr int kMinVideoPayout = 50;  // coins
  static constexpr double kStarStep = 0.5;    // seconds between star reveals
  static constexpr double kCounterSeconds = 1;
  static constexpr double kButtonHold = 4;  // seconds of game time
  static constexpr int kRatingWin = 3;      // the win that asks for a rating
  static constexpr int kMinOfferPrice = 1;  // coins; skins outside 1..1000 are never offered
  static constexpr int kMaxOfferPrice = 1000;
  static constexpr int kDirectNextBelow = 5;  // lower levels chain straight to the next one

  static void Describe(TypeBuilder<PopupWin>& t);

  // What the double-coins video pays: the level's coins and bonus, at least 50.
  static int VideoPayout(int coinInMap, int bonus);

  int bonus() const { return _bonus; }
  bool completeChapter() const { return _completeChapter; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnWin();
  void Show();
  void SetTexts();
  void RevealStars();
  void HoldButtons();
  void OnVideo();
  // Runs a counter from 0 to `to` on `text` ("+value"), showing the text's group.
  void RunCounter(Ref<Text>& text, int to);
  void SetGroupShown(Ref<Text>& text, bool shown);
  void SetWaysOnShown(bool shown);
  void Close();

  // Settles a skin from the level or a menu trial, then calls `next` exactly once.
  void SettleSkin(std::function<void()> next);
  void HandleRecieveStraight(const std::function<void(bool)>& cb);
  bool StraightRewardDue() const;
  bool NewBallOfferDue() const;

  void OnNext();
  void OnReplay();
  void OnMenu();

  Ref<Canvas> _canvas;
  Ref<Button> _replayBtn;
  Ref<Button> _menuBtn;
  Ref<Button> _nextBtn;
  Ref<Button> _adsCoinBtn;
  std::vector<Ref<GameObject>> _stars;
  Ref<Text> _coinTxt;
  Ref<Text> _coinCollectedTxt;
  Ref<Text> _coinTxtAds;
  Ref<Text> _coinReward;
  Ref<Text> _timeTxt;      // this run's time
  Ref<Text> _bestTimeTxt;  // the level's best run's time
  Ref<GameObject> _mainPanel;
  // Shown when the level was won with an assist.
  Ref<GameObject> _assistedMark;
  int _bonus = 0;
  bool _completeChapter = false;

  // A way on was pressed: further presses wait until the screen shows again.
  bool _leaving = false;
  bool _videoPaid = false;
  Subscription _hold;
  std::vector<Subscription> _starTimers;
  std::vector<Subscription> _counters;  // the running coin counters
};

}  // namespace rb
