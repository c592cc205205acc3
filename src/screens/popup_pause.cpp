/*
 * Freezes the level while its canvas is up: Open sets the scene's timeScale to 0 and Resume sets
 * it back to 1. Close, menu, replay and show me all leave through Resume, and the last three call
 * it before publishing their message, so listeners find time running. During a demonstration the
 * opening message stops that instead. The sound and music switches are bound straight to GameData.
 */
#include "screens/popup_pause.h"

#include "core/message_broker.h"
#include "flow/demonstration_messages.h"
#include "flow/game_data.h"
#include "flow/level_messages.h"
#include "flow/menu_messages.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "progress/ball_data.h"
#include "progress/ball_data_manager.h"
#include "services/tracking_manager.h"
#include "sound/sound_switch.h"

namespace rb {

namespace {
// Gives an empty name when there is no current ball, so tracking still gets a string.
std::string CurrentBallName() {
  const auto& ball = BallDataManager::Instance().CurrentBall();
  return ball ? EnumName(ball->SkinBall()) : "";
}
}  // namespace

void PopupPause::Describe(TypeBuilder<PopupPause>& t) {
  t.Field("_canvas", &PopupPause::_canvas)
      .Field("_closeBtn", &PopupPause::_closeBtn)
      .Field("_replayBtn2", &PopupPause::_replayBtn2)
      .Field("_menuBtn", &PopupPause::_menuBtn)
      .Field("_showMeBtn", &PopupPause::_showMeBtn)
      .Field("_soundBtn", &PopupPause::_soundBtn)
      .Field("_musicBtn", &PopupPause::_musicBtn)
      .Field("_soundOn", &PopupPause::_soundOn)
      .Field("_soundOff", &PopupPause::_soundOff)
      .Field("_musicOn", &PopupPause::_musicOn)
      .Field("_musicOff", &PopupPause::_musicOff)
      .Field("_soundIcon", &PopupPause::_soundIcon)
      .Field("_musicIcon", &PopupPause::_musicIcon)
      .Field("_mainPanel", &PopupPause::_mainPanel);
}

void PopupPause::Awake() {
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
  GameData& data = GameData::Instance();
  bag() += MessageBroker::Default().Receive<Message>([this](const Message&) { Open(); });
  // The icons hang on the same GameData properties as the buttons bound in Start, so the screen
  // holds no switch state of its own.
  bag() += BindSwitchIcon(data.Music(), _musicIcon, _musicOn, _musicOff);
  bag() += BindSwitchIcon(data.Sound(), _soundIcon, _soundOn, _soundOff);
}

void PopupPause::Start() {
  auto wire = [this](Ref<Button>& button, auto handler) {
    if (Button* b = button.Get()) bag() += b->onClick().Connect(handler);
  };
  wire(_closeBtn, [this] { Resume(); });
  wire(_menuBtn, [this] { Menu(); });
  wire(_replayBtn2, [this] { Replay(); });
  wire(_showMeBtn, [this] { ShowMe(); });
  bag() += BindSwitchButton(_soundBtn, GameData::Instance().Sound());
  bag() += BindSwitchButton(_musicBtn, GameData::Instance().Music());
}

bool PopupPause::IsShown() const {
  Canvas* canvas = _canvas.Get();
  return canvas && canvas->enabled();
}

void PopupPause::Open() {
  GameData& data = GameData::Instance();
  // Returns before the canvas or the clock is touched, so a pause request during a demonstration
  // neither shows this screen nor freezes time.
  if (data.Demonstration) {
    MessageBroker::Default().Publish(StopDemonstrationMessage{});
    return;
  }
  if (Button* showMe = _showMeBtn.Get()) {
    Resources* resources = scene().Service<Resources>();
    // Decided at each opening because the level may have changed: the button shows only if a
    // solution exists for the current map, and stays hidden without a Resources service.
    showMe->gameObject().SetActive(resources && resources->Exists(SolutionResourcePath(data.LevelMapPath())));
  }
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(true);
  data.CurrentScreen = TypeScreen::pause;
  // Besides stopping the level, this makes PauseShortcuts::CanPause refuse while the screen is
  // open.
  scene().time().timeScale = 0;
  // The entrance animation runs on the real clock, so it plays while the game stands still.
  if (GameObject* panel = _mainPanel.Get())
    if (auto* entrance = panel->GetComponent<TweenAnimation>()) entrance->DoRestart();
}

void PopupPause::Resume() {
  // Time returns to the fixed value 1; the scale in force before the pause is not kept.
  scene().time().timeScale = 1;
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
}

void PopupPause::Menu() {
  BallDataManager& balls = BallDataManager::Instance();
  // Leaving for the menu drops the trial and temporary balls; Replay leaves them alone.
  balls.SetCurrentBallTrial(nullptr);
  balls.SetTempBallInGame(nullptr);
  // Must run on the way out, or timeScale would stay at 0 after the pause screen is gone.
  Resume();
  MessageBroker::Default().Publish(MenuLevelPopupMessage(true));
  if (TrackingManager* tracking = TrackingManager::instance)
    tracking->BackMenu("list_level", "pause_popup", GameData::Instance().Lv().Value(), CurrentBallName());
}

void PopupPause::Replay() {
  // Logged before the replay is announced, so level and skin are those of the run being left.
  if (TrackingManager* tracking = TrackingManager::instance)
    tracking->ReplayInPopup("pause_popup", GameData::Instance().Lv().Value(), CurrentBallName());
  Resume();
  MessageBroker::Default().Publish(ReplayMessage{});
}

void PopupPause::ShowMe() {
  // At timeScale 0 the level stands still, so time is released before the solution is asked for.
  Resume();
  MessageBroker::Default().Publish(ShowSolutionMessage{});
}

}  // namespace rb
