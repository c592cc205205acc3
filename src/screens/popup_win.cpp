/*
 * Settles a won level, shows the result and leads the player on. OnWin unlocks the next level and
 * counts the win, then Show records the run, fixes the bonus, fills the texts and pays the coins.
 * The three ways on pass through SettleSkin, which deals with a skin before running the rest of
 * the chosen way. _bonus links the texts, the payment and the video payout, _completeChapter
 * steers OnNext, and _leaving and _videoPaid guard against acting twice in one showing.
 */
#include "screens/popup_win.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "core/message_broker.h"
#include "core/saturating.h"
#include "flow/game_data.h"
#include "flow/ghost_messages.h"
#include "flow/level_messages.h"
#include "flow/menu_messages.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "platform/store/key_value_store.h"
#include "platform/store/store_transaction.h"
#include "platform/tween/tween_animation.h"
#include "platform/tween/value_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "progress/ball_data.h"
#include "progress/ball_data_manager.h"
#include "progress/game_storage.h"
#include "progress/map.h"
#include "progress/run_time.h"
#include "progress/world.h"
#include "screens/popup_rating.h"
#include "services/ads_manager.h"
#include "sound/sound_manager.h"
#include "services/tracking_manager.h"

namespace rb {

namespace {

// Stored under these keys: the running number of wins, and a flag that goes from 0 to 1 once the
// rating has been asked for.
constexpr const char* kCountWinKey = "CountWin";
constexpr const char* kShowRatingKey = "ShowRating";

std::string SkinName(const std::shared_ptr<BallData>& ball) {
  return ball ? EnumName(ball->SkinBall()) : "";
}

// Both limits count as inside: prices 1 and 1000 pass, 0 and 1001 fail. A null ball gives false,
// so a true result also tells callers that the ball exists.
bool OfferPrice(const std::shared_ptr<BallData>& ball) {
  return ball && ball->price >= PopupWin::kMinOfferPrice && ball->price <= PopupWin::kMaxOfferPrice;
}

void PlayWinJingle() {
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->FadeOutMusic();
    sound->win();
  }
}

void PlayCounterSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->coin2();
}

void SetShown(Ref<Button>& button, bool shown) {
  if (Button* b = button.Get()) b->gameObject().SetActive(shown);
}

// Publishes a message that carries a continuation; with nobody to answer it the
// continuation runs at once, so the player is never left on a dead screen.
template <typename M>
void PublishOrContinue(const std::function<void(bool)>& cb) {
  auto& broker = MessageBroker::Default();
  if (broker.SubscriberCount<M>() == 0) {
    Log::Warning("PopupWin: no screen answers " + MessageBroker::TypeName<M>() + "; going on");
    cb(true);
    return;
  }
  broker.Publish(M(cb));
}

}  // namespace

void PopupWin::Describe(TypeBuilder<PopupWin>& t) {
  t.Field("_canvas", &PopupWin::_canvas)
      .Field("_replayBtn", &PopupWin::_replayBtn)
      .Field("_menuBtn", &PopupWin::_menuBtn)
      .Field("_nextBtn", &PopupWin::_nextBtn)
      .Field("_adsCoinBtn", &PopupWin::_adsCoinBtn)
      .Field("_stars", &PopupWin::_stars)
      .Field("_coinTxt", &PopupWin::_coinTxt)
      .Field("_coinCollectedTxt", &PopupWin::_coinCollectedTxt)
      .Field("_coinTxtAds", &PopupWin::_coinTxtAds)
      .Field("_coinReward", &PopupWin::_coinReward)
      .Field("_mainPanel", &PopupWin::_mainPanel)
      .Field("_assistedMark", &PopupWin::_assistedMark)
      .Field("_timeTxt", &PopupWin::_timeTxt)
      .Field("_bestTimeTxt", &PopupWin::_bestTimeTxt);
}

// 30 coins with a bonus of 50 pay 80, while 10 coins with no bonus are lifted to the minimum of
// 50.
int PopupWin::VideoPayout(int coinInMap, int bonus) { return std::max(SaturatingAdd(coinInMap, bonus), kMinVideoPayout); }

void PopupWin::Awake() {
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
  bag() += MessageBroker::Default().Receive<Message>([this](const Message&) { OnWin(); });
}

void PopupWin::Start() {
  if (Button* b = _nextBtn.Get()) bag() += b->onClick().Connect([this] { OnNext(); });
  if (Button* b = _replayBtn.Get()) bag() += b->onClick().Connect([this] { OnReplay(); });
  if (Button* b = _menuBtn.Get()) bag() += b->onClick().Connect([this] { OnMenu(); });
  if (Button* b = _adsCoinBtn.Get()) bag() += b->onClick().Connect([this] { OnVideo(); });
  // The ways on stay hidden until a win's hold has run out; the video button comes back as soon as
  // the hold begins.
  SetWaysOnShown(false);
  SetShown(_adsCoinBtn, false);
}

void PopupWin::OnWin() {
  // The win's flags, stars, unlocks and coins are kept together or not at all.
  StoreTransaction settle(GameStorage::Store());
  auto& data = GameData::Instance();
  // Must be reset before the unlock, whose callback may set it again.
  _completeChapter = false;
  Map* map = data.CurrentMap();
  if (map && !map->endMap) {
    // Winning level 3 asks for level 4. The callback's argument is ignored: being called at all
    // marks the chapter as complete.
    if (const auto& world = data.CurrentWorld())
      world->UnlockNextMap(data.Lv().Value() + 1, [this](bool) { _completeChapter = true; });
    else
      Log::Error("PopupWin: no current world; the next level is not unlocked");
  }
  auto& store = GameStorage::Store();
  int countWin = store.GetInt(kCountWinKey, 0) + 1;
  store.SetInt(kCountWinKey, countWin);
  Show();
  // Wins 1 and 2 pass by and win 3 asks. Testing for "at least" means a later win still asks if
  // the flag is not set yet. Show has run by now, so the rating screen's own CurrentScreen value
  // replaces the win screen's.
  if (countWin >= kRatingWin && store.GetInt(kShowRatingKey, 0) == 0) {
    MessageBroker::Default().Publish(PopupRating::Message{});
    store.SetInt(kShowRatingKey, 1);
  }
}

// Starts a fresh showing: clearing _leaving lets the ways on be pressed again, and clearing
// _videoPaid allows one more video payment.
void PopupWin::Show() {
  auto& data = GameData::Instance();
  _leaving = false;
  _videoPaid = false;
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(true);
  data.CurrentScreen = TypeScreen::win;
  if (GameObject* mark = _assistedMark.Get()) mark->SetActive(data.Assisted);
  PlayWinJingle();
  if (GameObject* panel = _mainPanel.Get())
    for (TweenAnimation* anim : panel->GetComponents<TweenAnimation>()) anim->DoRestart();

  int lv = data.Lv().Value();
  int star = data.StarOnMap().Value();
  int coinInMap = data.CoinInMap().Value();
  if (TrackingManager* tracking = TrackingManager::instance) tracking->LevetWin(lv, data.Duration, star);
  Map* map = data.CurrentMap();
  // The bonus must be settled before SetTexts, which uses it for the counter and for the video
  // button's amount.
  _bonus = 0;
  if (map) {
    // The run is recorded before SetTexts reads the level's best time, so the line shown takes
    // this run into account.
    if (map->RecordRun(star, data.Duration, data.Assisted)) MessageBroker::Default().Publish(BestRunMessage{});
    // The bonus is paid once per level: the flag is set here, so a later win of the same level
    // leaves _bonus at 0.
    if (!map->GetRewardFirstTime()) {
      _bonus = kFirstWinBonus;
      map->SetGetRewardFirstTime(true);
    }
  }
  SetTexts();
  RevealStars();
  HoldButtons();
  // The coins are paid in full at once; the counters are display only. With 120 in hand, 30
  // collected and a bonus of 50, the total becomes 200.
  data.Coin().SetValue(SaturatingAdd(data.Coin().Value(), SaturatingAdd(coinInMap, _bonus)));
  if (TrackingManager* tracking = TrackingManager::instance)
    tracking->LogGetCoinLv(std::to_string(lv), coinInMap, _bonus, SaturatingAdd(coinInMap, _bonus));
}

void PopupWin::SetTexts() {
  int coinInMap = GameData::Instance().CoinInMap().Value();
  if (Text* time = _timeTxt.Get()) time->SetKeyed("win.time", {FormatRunTime(GameData::Instance().Duration)});
  if (Text* best = _bestTimeTxt.Get()) {
    Map* map = GameData::Instance().CurrentMap();
    // Below 0 stands for no best time, and a missing map is treated the same way: the line is
    // blanked.
    int seconds = map ? map->BestSeconds() : -1;
    if (seconds >= 0) best->SetKeyed(map->BestAssisted() ? "win.bestTimeAssisted" : "win.bestTime", {FormatRunTime(seconds)});
    else best->SetText("");
  }
  _counters.clear();
  SetGroupShown(_coinReward, false);
  // Uses the same sum as OnVideo, so the amount on the button matches what the video pays.
  if (Text* ads = _coinTxtAds.Get()) ads->SetText("+" + std::to_string(VideoPayout(coinInMap, _bonus)));
  if (_bonus > 0) {
    PlayCounterSound();
    RunCounter(_coinTxt, _bonus);
  } else {
    SetGroupShown(_coinTxt, false);
  }
  if (coinInMap > 0) {
    PlayCounterSound();
    RunCounter(_coinCollectedTxt, coinInMap);
  } else {
    SetGroupShown(_coinCollectedTxt, false);
  }
}

void PopupWin::RunCounter(Ref<Text>& text, int to) {
  SetGroupShown(text, true);
  // The tween runs on after this call, so it holds a handle and looks the label up at each step; a
  // label that is gone is skipped.
  Handle<Text> target = text.target;
  // Starts at -1, a value the count from 0 upwards does not reach, so the first step(0) is not
  // taken for a repeat.
  auto shown = std::make_shared<int>(-1);
  auto step = [target, shown](float value) {
    Text* label = target.Get();
    // Rounded to whole coins: 12.3 and 12.4 both give 12, and the second changes nothing and does
    // not restart the pop animation.
    int current = static_cast<int>(std::lround(value));
    if (!label || current == *shown) return;
    *shown = current;
    label->SetText("+" + std::to_string(current));
    if (auto* pop = label->GetComponent<TweenAnimation>()) pop->DoRestart();
  };
  // Writes "+0" right away, so the text of an earlier showing is not seen before the tween's first
  // step.
  step(0);
  _counters.push_back(DoValue(*this, 0, static_cast<float>(to), kCounterSeconds, step).AsSubscription());
}

// Switches the label's parent, and with it whatever else sits in that group; a label without a
// parent is switched itself.
void PopupWin::SetGroupShown(Ref<Text>& text, bool shown) {
  Text* label = text.Get();
  if (!label) return;
  Transform* group = label->transform().parent();
  (group ? group->gameObject() : label->gameObject()).SetActive(shown);
}

// The star at index i is due after i half seconds and appears if i is not above the level's star
// value. A value of 2 shows indexes 0, 1 and 2 at 0, 0.5 and 1 second; a value of -1 shows none.
void PopupWin::RevealStars() {
  _starTimers.clear();
  for (std::size_t i = 0; i < _stars.size(); ++i) {
    GameObject* star = _stars[i].Get();
    if (!star) continue;
    star->SetActive(false);
    int value = GameData::Instance().StarOnMap().Value();
    int index = static_cast<int>(i);
    Handle<GameObject> handle = star->handle();
    _starTimers.push_back(scene().gameTimers().After(kStarStep * index, [handle, value, index] {
      if (GameObject* s = handle.Get(); s && value >= 0 && value >= index) s->SetActive(true);
    }));
  }
}

// The video button is up during the hold while the ways on are not, so the offer is there before
// the player can leave.
void PopupWin::HoldButtons() {
  SetShown(_adsCoinBtn, true);
  SetWaysOnShown(false);
  _hold = scene().gameTimers().After(kButtonHold, [this] { SetWaysOnShown(true); });
}

void PopupWin::SetWaysOnShown(bool shown) {
  SetShown(_nextBtn, shown);
  SetShown(_menuBtn, shown);
  SetShown(_replayBtn, shown);
}

void PopupWin::OnVideo() {
  if (TrackingManager* tracking = TrackingManager::instance)
    tracking->LogWith("ads_reward", "ads_reward_param", "click_ads_x2_coin_popup_win");
  // The video's answer can come after the screen is gone, so the callback holds a handle instead
  // of this.
  Handle<PopupWin> self = HandleTo(this);
  AdsManager::Instance().ShowRewardedVideo([self](bool rewarded) {
    PopupWin* win = self.Get();
    // Paid once per showing, and only while the screen is still up.
    if (!win || !rewarded || win->_videoPaid || win->_leaving) return;
    win->_videoPaid = true;
    SetShown(win->_adsCoinBtn, false);
    auto& data = GameData::Instance();
    // Comes on top of what Show paid: with 30 coins and a bonus of 50, the video adds another 80.
    int payout = VideoPayout(data.CoinInMap().Value(), win->_bonus);
    data.Coin().SetValue(SaturatingAdd(data.Coin().Value(), payout));
    PlayCounterSound();
    win->RunCounter(win->_coinReward, payout);
  });
}

bool PopupWin::StraightRewardDue() const {
  return GameData::Instance().RecieveStraightSkin && OfferPrice(BallDataManager::Instance().TempBallInGame());
}

// Also true when StraightRewardDue is, so SettleSkin has to test that one first or the gift would
// turn into an offer.
bool PopupWin::NewBallOfferDue() const {
  auto& balls = BallDataManager::Instance();
  return OfferPrice(balls.TempBallInGame()) || OfferPrice(balls.CurrentBallTrial());
}

void PopupWin::SettleSkin(std::function<void()> next) {
  // The offer screens may answer late, twice or after this screen is gone: the
  // way on runs once, and only while the screen lives.
  auto pending = std::make_shared<std::function<void()>>(std::move(next));
  Handle<PopupWin> self = HandleTo(this);
  std::function<void(bool)> cb = [pending, self](bool) {
    // Empties the shared function before running it, so a second answer, even one arriving during
    // the run, finds nothing to call.
    auto run = std::exchange(*pending, nullptr);
    // The ways on capture this, so they must not run once the screen is gone.
    if (run && self.Get()) run();
  };
  if (StraightRewardDue()) HandleRecieveStraight(cb);
  else if (NewBallOfferDue()) PublishOrContinue<PopupNewBallMessage>(cb);
  else cb(true);
}

// Call only when StraightRewardDue holds: its price test also rules out a null skin, which is used
// here without a check.
void PopupWin::HandleRecieveStraight(const std::function<void(bool)>& cb) {
  auto& balls = BallDataManager::Instance();
  std::shared_ptr<BallData> skin = balls.TempBallInGame();
  StoreTransaction grant(GameStorage::Store());
  skin->unlock().SetValue(true);
  // The old pick is cleared while CurrentBall still returns the old ball. Setting the new pick
  // last also leaves the right result if both are the same ball.
  if (const auto& current = balls.CurrentBall()) current->isPick().SetValue(false);
  balls.SetCurrentBall(skin);
  skin->isPick().SetValue(true);
  // Takes the skin out of the level's pocket, so the next settling does not grant or offer it
  // again.
  balls.SetTempBallInGame(nullptr);
  if (TrackingManager* tracking = TrackingManager::instance)
    tracking->UnlockNewSkin("straight_gameplay", GameData::Instance().Lv().Value(), SkinName(balls.CurrentBall()));
  PublishOrContinue<PopupNotifyReceiveBallMessage>(cb);
}

void PopupWin::Close() {
  SetWaysOnShown(false);
  SetShown(_adsCoinBtn, false);
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
}

void PopupWin::OnNext() {
  // The first press finds false and goes on; later ones find true and stop here until Show clears
  // the flag.
  if (std::exchange(_leaving, true)) return;
  SettleSkin([this] {
    auto& data = GameData::Instance();
    BallDataManager::Instance().SetCurrentBallTrial(nullptr);
    Close();
    Map* map = data.CurrentMap();
    // The end map has no following level, so the number stays; with no map at all it still goes
    // up.
    if (!map || !map->endMap) data.Lv().SetValue(data.Lv().Value() + 1);
    int lv = data.Lv().Value();
    // Winning level 3 gives 4, which chains straight on if the chapter is not complete. Winning
    // level 4 gives 5, which skips this block and goes to the world menu.
    if (lv < kDirectNextBelow) {
      Map* nextMap = nullptr;
      if (const auto& world = data.CurrentWorld()) {
        auto it = std::find_if(world->maps.begin(), world->maps.end(), [lv](const Map& m) { return m.id == lv; });
        if (it != world->maps.end()) nextMap = &*it;
        else if (!_completeChapter)
          Log::Warning("PopupWin: world " + std::to_string(world->id) + " has no level " + std::to_string(lv) +
                       "; back to the world menu");
      }
      // Without the next level's record the run just won must not carry on as the next one.
      data.SetCurrentMap(nextMap);
      if (nextMap && !_completeChapter) {
        MessageBroker::Default().Publish(NextMessage{});
        return;
      }
    }
    MessageBroker::Default().Publish(MenuWorldPopupMessage(true));
  });
}

// Unlike the other two ways on, this keeps both the level number and the trial ball, so a replay
// goes on with the skin being tried.
void PopupWin::OnReplay() {
  if (std::exchange(_leaving, true)) return;
  auto& data = GameData::Instance();
  if (TrackingManager* tracking = TrackingManager::instance)
    tracking->ReplayInPopup("win_popup", data.Lv().Value(), SkinName(BallDataManager::Instance().CurrentBall()));
  SettleSkin([this] {
    Close();
    MessageBroker::Default().Publish(ReplayMessage{});
  });
}

void PopupWin::OnMenu() {
  if (std::exchange(_leaving, true)) return;
  auto& data = GameData::Instance();
  // Logged before SettleSkin can raise the level number, so the event carries the level just won.
  if (TrackingManager* tracking = TrackingManager::instance)
    tracking->BackMenu("list_level", "win_popup", data.Lv().Value(),
                       SkinName(BallDataManager::Instance().CurrentBall()));
  SettleSkin([this] {
    auto& data = GameData::Instance();
    BallDataManager::Instance().SetCurrentBallTrial(nullptr);
    Map* map = data.CurrentMap();
    if (!map || !map->endMap) data.Lv().SetValue(data.Lv().Value() + 1);
    Close();
    MessageBroker::Default().Publish(MenuLevelPopupMessage(true));
  });
}

}  // namespace rb
