/*
 * Runs the main menu around one index, _id, into _worldList: the arrows, a drag or an opening
 * change it, and SetBtn and SetTimeCool redraw the controls for that world. Awake loads the
 * worlds, listens for messages and hands the list to GameData; Start chooses the current world and
 * connects the buttons. SetScroll moves the list to _id, while LateUpdate works the other way and
 * takes _id from where a drag came to rest. ClickPlay writes world, map and level number to
 * GameData before it publishes ClickPlayMessage. The component is also the data source that makes
 * the list's cells.
 */
#include "menus/menu_world_popup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/message_broker.h"
#include "core/random.h"
#include "flow/game_data.h"
#include "flow/level_messages.h"
#include "flow/screen_messages.h"
#include "menus/cell_world_ui.h"
#include "menus/cool_down_text.h"
#include "menus/level_map_check.h"
#include "menus/menu_level_popup.h"
#include "platform/base/log.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "platform/store/store_transaction.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/text.h"
#include "progress/ball_data.h"
#include "progress/ball_data_manager.h"
#include "progress/game_storage.h"
#include "progress/world.h"
#include "services/ads_manager.h"
#include "services/tracking_manager.h"
#include "sound/sound_manager.h"

#include "menus/popup_selected_ball.h"

namespace rb {

namespace {

void SetShownObject(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

template <typename T>
void SetShownRef(const Ref<T>& ref, bool shown) {
  if (T* c = ref.Get()) c->gameObject().SetActive(shown);
}

void SetText(const Ref<Text>& text, std::string value) {
  if (Text* t = text.Get()) t->SetText(std::move(value));
}

// The newest level of a world the player may start, or null.
Map* LastUnlockedMap(World& world) {
  // The last open map in list order wins, even past a locked one: with 1, 2 and 4 open the result
  // is 4. The pointer refers into world.maps, so it holds only as long as that vector is not
  // changed.
  Map* last = nullptr;
  for (auto& map : world.maps)
    if (map.Unlock().Value()) last = &map;
  return last;
}

// A world whose record lists levels before their maps ship: the level it would start has
// no map yet, so the world shows as coming soon rather than as an error.
bool ComingSoon(World& world) {
  Map* lead = LastUnlockedMap(world);
  // With nothing open yet the first level decides. A world without any maps is not reported as
  // coming soon.
  if (!lead && !world.maps.empty()) lead = &world.maps.front();
  return lead && !HasLevelMap(lead->id);
}

Resources* AssetsOf(Scene& scene) {
  if (auto* r = scene.Service<Resources>()) return r;
  return GameStorage::Assets();
}

}  // namespace

void MenuWorldPopup::Describe(TypeBuilder<MenuWorldPopup>& t) {
  t.Field("_groupPlay", &MenuWorldPopup::_groupPlay)
      .Field("_adsUnlockTimeBtn", &MenuWorldPopup::_adsUnlockTimeBtn)
      .Field("_timeCool", &MenuWorldPopup::_timeCool)
      .Field("_lockLv", &MenuWorldPopup::_lockLv)
      .Field("_levelPlaytxt", &MenuWorldPopup::_levelPlaytxt)
      .Field("_playBtn", &MenuWorldPopup::_playBtn)
      .Field("_playNothankBtn", &MenuWorldPopup::_playNothankBtn)
      .Field("_trialBtn", &MenuWorldPopup::_trialBtn)
      .Field("_playLockBtn", &MenuWorldPopup::_playLockBtn)
      .Field("_selectLvBtn", &MenuWorldPopup::_selectLvBtn)
      .Field("_selectLvBtn2", &MenuWorldPopup::_selectLvBtn2)
      .Field("_settingBtn", &MenuWorldPopup::_settingBtn)
      .Field("_editorBtn", &MenuWorldPopup::_editorBtn)
      .Field("_nextBtn", &MenuWorldPopup::_nextBtn)
      .Field("_previousBtn", &MenuWorldPopup::_previousBtn)
      .Field("_ballBtn", &MenuWorldPopup::_ballBtn)
      .Field("_myLevelsBtn", &MenuWorldPopup::_myLevelsBtn)
      .Field("_nameChapter", &MenuWorldPopup::_nameChapter)
      .Field("_canvas", &MenuWorldPopup::_canvas)
      .Field("_worlds", &MenuWorldPopup::_worlds)
      .Field("_cellViewSize", &MenuWorldPopup::_cellViewSize)
      .Field("cellViewTemplate", &MenuWorldPopup::cellViewTemplate)
      .Field("scroller", &MenuWorldPopup::scroller)
      .Field("_onStart", &MenuWorldPopup::_onStart)
      .Field("_tweenType", &MenuWorldPopup::_tweenType)
      .Field("_useSpace", &MenuWorldPopup::_useSpace)
      .Field("_cellOffset", &MenuWorldPopup::_cellOffset)
      .Field("_scrollerOffset", &MenuWorldPopup::_scrollerOffset)
      .Field("_tweenTime", &MenuWorldPopup::_tweenTime)
      .Field("_mainPanel", &MenuWorldPopup::_mainPanel)
      .Field("_coinTxt", &MenuWorldPopup::_coinTxt)
      .Field("_saveNotice", &MenuWorldPopup::_saveNotice);
}

void MenuWorldPopup::Awake() {
  // From the main screen on, the game prints nothing (--log keeps it on).
  Log::SetEnabled(false);
  SetShown(_onStart);
  // Comes before the loop over _worldList and the hand-over to GameData further down, since both
  // need the filled list.
  LoadWorlds();
  // Each is replaced on every refresh, so it is a member; the bag still ends them with the rest.
  bag() += Subscription([this] {
    _timeObserver.Dispose();
    _observe.Dispose();
    _navigationGuard.Dispose();
    _returnToMenu.Dispose();
  });
  auto& broker = MessageBroker::Default();
  bag() += broker.Receive<MessageResetGroupBtn>([this](const MessageResetGroupBtn&) {
    // Withdraws the trial offer, so SetBtn brings the plain play button back.
    _newBall = false;
    SetBtn();
  });
  bag() += broker.Receive<Message>([this](const Message& m) {
    if (m.Gameplay)
      if (SoundManager* sound = SoundManager::Instance()) sound->MusicMenu();
    SetShown(true);
    Show();
  });
  bag() += broker.Receive<LevelEditorMessage>([this](const LevelEditorMessage&) { SetShown(false); });
  // However a level starts (a menu, --level, the win screen), the menu makes way for it.
  bag() += broker.Receive<ClickPlayMessage>([this](const ClickPlayMessage&) {
    SetShown(false);
    ReturnIfNoMap();
  });
  bag() += broker.Receive<NextMessage>([this](const NextMessage&) { ReturnIfNoMap(); });
  bag() += broker.Receive<ReplayMessage>([this](const ReplayMessage&) { ReturnIfNoMap(); });
  for (auto& world : _worldList)
    bag() += world->cbCompleteChapter.Connect([this](int completedId) { OnChapterComplete(completedId); });
  // The level select browses this list. The entries are shared pointers, so both screens work on
  // the same World objects.
  GameData::Instance().TotalWorld = _worldList;
  SetShownObject(_saveNotice.Get(), GameStorage::Store().IsReadOnly());
  if (_coinTxt)
    bag() += GameData::Instance().Coin().Subscribe([this](const int& coin) { SetText(_coinTxt, std::to_string(coin)); });
}

void MenuWorldPopup::ReturnIfNoMap() {
  // The level number comes from GameData, not from the message, so a sender has to set it before
  // publishing, as ClickPlay does.
  int lv = GameData::Instance().Lv().Value();
  if (HasLevelMap(lv)) return;
  // A level listed before its map ships is still to come, not a fault.
  Log::Info("MenuWorldPopup: level " + std::to_string(lv) + " has no map template \"" + LevelMapPath(lv) +
            "\" yet; back to the world menu");
  // Next frame, so the level flow has finished with the message that failed.
  _returnToMenu = scene().realTimers().NextFrame([] { MessageBroker::Default().Publish(Message(true)); });
}

void MenuWorldPopup::LoadWorlds() {
  Resources* resources = AssetsOf(scene());
  if (!resources) {
    Log::Error("MenuWorldPopup: no resources to load the worlds from");
    return;
  }
  for (std::size_t i = 0; i < _worlds.size(); ++i) {
    const std::string& path = _worlds[i].path;
    auto world = resources->Record<World>(path);
    if (!world) {
      Log::Error("MenuWorldPopup: _worlds[" + std::to_string(i) + "]: cannot load the world \"" + path + "\" (" +
                 resources->FileLabel(path) + ")");
      // A world that fails to load leaves no gap: the ones after it move up one index.
      continue;
    }
    // Ids should count from 1 in list order, because OnChapterComplete uses a completed id as the
    // index of the next world. If the second of three records fails to load, id 3 lands at index 1
    // and is reported as world 2. The world is used all the same.
    if (world->id != static_cast<int>(_worldList.size()) + 1)
      Log::Warning("MenuWorldPopup: " + resources->FileLabel(path) + " has id " + std::to_string(world->id) +
                   " but is world " + std::to_string(_worldList.size() + 1) + " of the list");
    _worldList.push_back(std::move(world));
  }
  if (_worldList.empty()) Log::Error("MenuWorldPopup: _worlds holds no world that loads; the menu has nothing to show");
}

void MenuWorldPopup::Start() {
  // Show can run before this, as Awake already listens for Message; the flag tells it whether it
  // must set the list's data source itself.
  _started = true;
  if (SoundManager* sound = SoundManager::Instance()) sound->MusicMenu();
  auto& data = GameData::Instance();
  std::shared_ptr<World> current;
  for (auto& world : _worldList)
    if (world->id == data.HighestChapterId()) current = world;
  if (!current && !_worldList.empty()) {
    Log::Warning("MenuWorldPopup: no world has the highest reached id " + std::to_string(data.HighestChapterId()));
    // LastUnlockedIndex gives 0 when no world is open, which is a valid index here because the
    // list is known not to be empty.
    current = _worldList[LastUnlockedIndex()];
  }
  // A level started directly (--level) has already chosen its world; keep it.
  bool chosen = data.CurrentWorld() &&
                std::find(_worldList.begin(), _worldList.end(), data.CurrentWorld()) != _worldList.end();
  if (current && !chosen) data.SetCurrentWorld(current);
  // The game opens on this screen.
  if (_onStart) data.CurrentScreen = TypeScreen::menu;

  // A button left unassigned is simply skipped, which is what lets some of them be optional.
  auto connect = [this](const Ref<Button>& button, auto action) {
    if (Button* b = button.Get()) bag() += b->onClick().Connect(action);
  };
  connect(_playBtn, [this] { ClickPlay(); });
  connect(_playNothankBtn, [this] { ClickPlayNoThanks(); });
  connect(_trialBtn, [this] { ClickTrial(); });
  connect(_selectLvBtn, [this] { ClickSelectLevel(); });
  connect(_selectLvBtn2, [this] { ClickSelectLevel(); });
  connect(_settingBtn, [] { MessageBroker::Default().Publish(PopupSettingMessage{}); });
  connect(_editorBtn, [] { MessageBroker::Default().Publish(LevelEditorMessage{}); });
  connect(_ballBtn, [] { MessageBroker::Default().Publish(PopupSelectedBall::Message{}); });
  connect(_myLevelsBtn, [] { MessageBroker::Default().Publish(PopupMyLevelsMessage{}); });
  connect(_nextBtn, [this] {
    if (_id + 1 >= static_cast<int>(_worldList.size())) return;
    ++_id;
    SetScroll();
  });
  connect(_previousBtn, [this] {
    if (_id <= 0) return;
    --_id;
    SetScroll();
  });
  connect(_adsUnlockTimeBtn, [this] { ClickAdsUnlockTime(); });

  if (ScrollList* list = scroller.Get()) {
    // The source and the layout are set before the reload, so the cells are built from both.
    list->SetDataSource(HandleTo(this));
    LayoutList();
    list->ReloadData();
  }
  _id = LastUnlockedIndex();
  // Places the list on the world without animation; SetScroll then targets the same index and
  // fills in the buttons and texts.
  JumpAtOnce();
  SetScroll();
}

void MenuWorldPopup::SetShown(bool shown) {
  // LateUpdate reads this flag to skip its work while the menu is hidden.
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(shown);
  if (shown && _mainPanel) TweenAnimation::RestartById(*_mainPanel.Get(), "");
}

World* MenuWorldPopup::DisplayedWorld() const {
  if (_id < 0 || _id >= static_cast<int>(_worldList.size())) return nullptr;
  return _worldList[_id].get();
}

int MenuWorldPopup::LastUnlockedIndex() const {
  // An empty list gives 0 as well, so the result is not always a valid index: callers check for
  // worlds first or go through DisplayedWorld, which tests the range.
  int last = 0;
  for (std::size_t i = 0; i < _worldList.size(); ++i)
    if (_worldList[i]->unlock().Value()) last = static_cast<int>(i);
  return last;
}

void MenuWorldPopup::LayoutList() {
  ScrollList* list = scroller.Get();
  if (!list) return;
  // One world per page: the cell spans the viewport, so a drag snaps to a whole world.
  float viewport = list->viewportLength();
  // CellSize uses the same maximum, and the two must agree or the margin is worked out for the
  // wrong length. With a viewport of 1080 and _cellViewSize 800 the cell is 1080, so the margin is
  // 540 - 540 = 0 and the spacing, 540 - 1080, is clamped to 0.
  float cell = std::max(_cellViewSize, viewport);
  float margin = std::max(0.f, std::floor(viewport / 2 - cell / 2));
  list->SetDirection(ScrollDirection::Horizontal);
  list->SetMargins(margin, margin);
  _spacing = std::max(0.f, std::floor(viewport / 2 - cell));
  list->SetSpacing(_spacing);
  list->SetSnapping(true);
}

void MenuWorldPopup::Show() {
  auto& balls = BallDataManager::Instance();
  // Drops the trial ball of the previous visit first, since TryNewBall may return without choosing
  // another.
  balls.SetCurrentBallTrial(nullptr);
  GameData::Instance().CurrentScreen = TypeScreen::menu;
  TryNewBall();
  _id = LastUnlockedIndex();
  if (ScrollList* list = scroller.Get()) {
    if (!_started) list->SetDataSource(HandleTo(this));
    LayoutList();
    list->ReloadData();
  }
  JumpAtOnce();
  SetScroll();
}

float MenuWorldPopup::JumpCellOffset() const {
  ScrollList* list = scroller.Get();
  float length = list ? list->CellLength(_id) : 0;
  // With the spacing counted, the offset runs over the cell and the gap after it.
  if (!_useSpace || !(length > 0)) return _cellOffset;
  // The offset is a fraction of the cell's length, so the gap is scaled into it: offset 0.5,
  // length 1000 and spacing 100 give 0.55, which is 550, half of cell plus gap. The test above
  // also keeps a zero length out of the division.
  return _cellOffset * (length + _spacing) / length;
}

void MenuWorldPopup::JumpAtOnce() {
  if (ScrollList* list = scroller.Get())
    list->JumpToIndex(_id, _scrollerOffset, JumpCellOffset(), _tweenType, 0, nullptr);
  // The jump takes no time and has no completion callback, so the buttons are released here.
  SetNavigationClickable(true);
}

// More than a block on clicks: LateUpdate takes a previous button that is not interactable to mean
// that a jump is running, and leaves _id alone until it is released.
void MenuWorldPopup::SetNavigationClickable(bool clickable) {
  for (const Ref<Button>* b : {&_previousBtn, &_nextBtn})
    if (Button* button = b->Get()) button->SetInteractable(clickable);
}

void MenuWorldPopup::UpdateNavigation() {
  SetShownRef(_previousBtn, _id > 0);
  SetShownRef(_nextBtn, _id < static_cast<int>(_worldList.size()) - 1);
}

void MenuWorldPopup::SetScroll() {
  // Blocks before the jump starts, because without a list the release below runs at once and must
  // come last.
  SetNavigationClickable(false);
  auto self = HandleTo(this);
  // Called by the jump's completion and by the guard timer, so it has to bear running twice. With
  // _tweenTime at 0.4 the timer fires after 0.45 seconds. It holds a handle rather than this, as
  // the menu may be gone by then.
  auto unblock = [self] {
    if (MenuWorldPopup* menu = self.Get()) menu->SetNavigationClickable(true);
  };
  // A drag cuts the jump short and its completion never comes: give the buttons back anyway.
  _navigationGuard = scene().realTimers().After(std::max(0.f, _tweenTime) + 0.05, unblock);
  if (ScrollList* list = scroller.Get())
    list->JumpToIndex(_id, _scrollerOffset, JumpCellOffset(), _tweenType, _tweenTime, unblock);
  else unblock();
  // The controls change at once instead of waiting for the animation, as _id already names the new
  // world.
  UpdateNavigation();
  SetBtn();
  SetTimeCool();
}

void MenuWorldPopup::LateUpdate() {
  ScrollList* list = scroller.Get();
  if (!list || _worldList.empty()) return;
  // Hidden under a level: no drag can move it.
  if (const Canvas* canvas = _canvas.Get(); canvas && !canvas->enabled()) return;
  if (_previousBtn && !_previousBtn->interactable()) return;  // our own jump is running
  // A drag that snapped onto another world makes it the one on display.
  float at = list->scrollPosition();
  // Both walk the layout up to the canvas: once per frame, not once per cell.
  const float viewport = list->viewportLength();
  const float maxScroll = list->maxScrollPosition();
  for (int i = 0; i < list->cellCount(); ++i) {
    float along = _cellOffset * (list->CellLength(i) + (_useSpace ? _spacing : 0));
    // The scroll position at which this cell rests, built from the same offsets as our own jumps.
    // The clamp matters at both ends of the list, where the unclamped position may lie beyond what
    // can be scrolled to and would never match.
    float target = std::clamp(list->CellStart(i) + along - _scrollerOffset * viewport, 0.f, maxScroll);
    // Half a pixel of tolerance absorbs rounding: a target of 2000 matches at 1999.7 but not at
    // 1990, where the list is still between worlds and _id stays as it is.
    if (std::fabs(target - at) < 0.5f) {
      if (i != _id && i < static_cast<int>(_worldList.size())) {
        // Refreshes the controls without SetScroll: the drag has already moved the list, and
        // another jump would only block the buttons again.
        _id = i;
        UpdateNavigation();
        SetBtn();
        SetTimeCool();
      }
      return;
    }
  }
}

void MenuWorldPopup::SetBtn() {
  World* w = DisplayedWorld();
  if (!w) {
    // With no world on display only the locked control is left visible.
    SetShownObject(_groupPlay.Get(), false);
    SetShownRef(_adsUnlockTimeBtn, false);
    SetShownRef(_playLockBtn, true);
    return;
  }
  // Called before the two flags are read, so any change it makes to them already counts in this
  // refresh.
  w->ActiveCoolDownUnlock(scene().realTimers());
  bool unlocked = w->unlock().Value();
  bool cooled = w->UnlockTime().Value();
  // The cool-down runs as ever (its start is saved progress); only its end shows the wait.
  bool comingSoon = unlocked && cooled && ComingSoon(*w);
  // Exactly one of three controls shows: the play group for an open, cooled world whose map
  // exists, the video button for an open world still cooling down, and the locked button for the
  // rest.
  SetShownObject(_groupPlay.Get(), unlocked && cooled && !comingSoon);
  // Not opened is locked whatever the cool-down flag says, so some control always shows.
  SetShownRef(_playLockBtn, !unlocked || comingSoon);
  SetShownRef(_adsUnlockTimeBtn, unlocked && !cooled);
  if (Text* name = _nameChapter.Get()) name->SetName(w->name);
  // A locked world names the stage just before its first level: a world that starts at level 16
  // asks for stage 15.
  if (Text* lock = _lockLv.Get()) {
    if (comingSoon) lock->SetKeyed("worlds.comingSoon");
    else if (!w->maps.empty()) lock->SetKeyed("worlds.unlockStage", {std::to_string(w->maps.front().id - 1)});
  }
  // When the world has no open level the old number stays in the text.
  if (Map* map = LastUnlockedMap(*w))
    if (Text* level = _levelPlaytxt.Get()) level->SetKeyed("worlds.levelNumber", {std::to_string(map->id)});
  HandleGroupPlay();
}

void MenuWorldPopup::HandleGroupPlay() {
  World* w = DisplayedWorld();
  // Returns when the world is locked or cooling down, since the play group is hidden then.
  if (!w || !(w->unlock().Value() && w->UnlockTime().Value())) return;
  // Either play stands alone, or the trial and no-thanks buttons take its place together.
  SetShownRef(_playBtn, !_newBall);
  SetShownRef(_trialBtn, _newBall);
  SetShownRef(_playNothankBtn, _newBall);
}

void MenuWorldPopup::SetTimeCool() {
  // The old subscriptions end before the new ones begin, even when there is no world; otherwise
  // the clock of the world just left would go on writing into the same text.
  _timeObserver.Dispose();
  _observe.Dispose();
  World* w = DisplayedWorld();
  if (!w) return;
  _timeObserver = w->TimeCool().Subscribe([this](const std::string& text) { SetText(_timeCool, CoolDownClockText(text)); });
  // Swaps the controls when the cool-down flag changes while the world is on display. It calls
  // SetBtn alone, because SetTimeCool would dispose this subscription from within its own
  // callback.
  _observe = w->UnlockTime().Subscribe([this](const bool&) { SetBtn(); });
}

void MenuWorldPopup::TryNewBall() {
  auto& data = GameData::Instance();
  // No offer during the first three levels of the first chapter: chapter 1 at level 4 may draw,
  // and so may chapter 2 at level 1.
  if (data.HighestLevelInChapter() <= 3 && data.HighestChapterId() <= 1) return;
  auto& random = Random::Shared();
  // The upper bound is exclusive, as the index draw below relies on too, so 8 and 9 out of 0 to 9
  // win: a chance of 2 in 10.
  _newBall = random.Range(0, 10) >= 8;
  if (!_newBall) return;
  std::vector<std::shared_ptr<BallData>> locked;
  for (auto& ball : BallDataManager::Instance().BallDatas())
    if (!ball->unlock().Value()) locked.push_back(ball);
  if (locked.empty()) {
    // With every ball already unlocked there is nothing to try, so the winning draw is taken back.
    _newBall = false;
    return;
  }
  auto trial = locked[static_cast<std::size_t>(random.Range(0, static_cast<int>(locked.size())))];
  // Set before the message goes out, so a listener that asks the manager finds the same ball.
  BallDataManager::Instance().SetCurrentBallTrial(trial);
  MessageBroker::Default().Publish(CellWorldUi::Message(trial));
}

void MenuWorldPopup::OnChapterComplete(int completedId) {
  // Ids count from 1 and indices from 0, so the completed id is the index of the next world:
  // finishing world 1 opens index 1 and makes 2 the highest chapter. Finishing the last world
  // gives an index equal to the list's size and ends here.
  if (completedId < 0 || completedId >= static_cast<int>(_worldList.size())) return;
  auto& next = _worldList[completedId];
  next->unlock().SetValue(true);
  auto& data = GameData::Instance();
  data.SetCurrentWorld(next);
  data.SetHighestChapterId(completedId + 1);
}

void MenuWorldPopup::ClickPlay() {
  World* w = DisplayedWorld();
  if (!w) return;
  Map* map = LastUnlockedMap(*w);
  if (!map) {
    Log::Error("MenuWorldPopup: " + w->name + " has no open level to play");
    return;
  }
  // Tested before anything is hidden or written, so a refused start leaves both the menu and
  // GameData as they were.
  if (!HasLevelMap(map->id)) {
    // Stay on the menu: the level is still to come (the menu shows it so).
    Log::Info("MenuWorldPopup: level " + std::to_string(map->id) + " has no map template \"" +
              LevelMapPath(map->id) + "\" yet");
    return;
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->ClickBtnStart();
  SetShown(false);
  auto& data = GameData::Instance();
  // ClickPlayMessage is published without any values, so world, map and level number must all be
  // in GameData by then; ReturnIfNoMap reads the number from there.
  data.SetCurrentWorld(_worldList[_id]);
  data.SetCurrentMap(map);
  data.Lv().SetValue(map->id);
  MessageBroker::Default().Publish(ClickPlayMessage{});
}

void MenuWorldPopup::ClickPlayNoThanks() {
  // ClickPlay leaves the trial ball as it is, so declining the offer has to clear it first.
  BallDataManager::Instance().SetCurrentBallTrial(nullptr);
  ClickPlay();
}

void MenuWorldPopup::ClickTrial() {
  auto& ads = AdsManager::Instance();
  // The event counts clicks made while a video is ready, not videos watched to the end.
  if (ads.IsReadyRewardVideo() && TrackingManager::instance)
    TrackingManager::instance->LogWith("ads_reward", "ads_reward_param", "click_trail_new_ball");
  auto self = HandleTo(this);
  ads.ShowRewardedVideo([self](bool success) {
    MenuWorldPopup* menu = self.Get();
    // Without a success nothing changes, and the trial offer stays on the menu.
    if (success && menu) menu->ClickPlay();
  });
}

void MenuWorldPopup::ClickSelectLevel() {
  World* w = DisplayedWorld();
  if (!w) return;
  BallDataManager::Instance().SetCurrentBallTrial(nullptr);
  SetShown(false);
  // MenuLevelPopup shows whatever world GameData holds, so this must precede the message.
  GameData::Instance().SetCurrentWorld(_worldList[_id]);
  MessageBroker::Default().Publish(MenuLevelPopup::Message(false));
}

void MenuWorldPopup::ClickAdsUnlockTime() {
  if (_id < 0 || _id >= static_cast<int>(_worldList.size())) return;
  auto& ads = AdsManager::Instance();
  if (ads.IsReadyRewardVideo() && TrackingManager::instance)
    TrackingManager::instance->LogWith("ads_reward", "ads_reward_param", "click_unlock_time_new_chapter");
  auto self = HandleTo(this);
  // Keeps the world itself rather than _id, because the display may move to another world before
  // the video ends. The weak pointer does not prolong the world's life.
  std::weak_ptr<World> world = _worldList[_id];
  ads.ShowRewardedVideo([self, world](bool success) {
    MenuWorldPopup* menu = self.Get();
    auto w = world.lock();
    // The reward needs a finished video and both objects still alive.
    if (!success || !menu || !w) return;
    // The moved start and the opening it may bring are kept together.
    StoreTransaction video(GameStorage::Store());
    w->ClickUnlockTime(menu->scene().realTimers());
    menu->SetBtn();
  });
}

int MenuWorldPopup::CellCount() { return static_cast<int>(_worldList.size()); }

std::optional<Vec2> MenuWorldPopup::CellSize(int index) {
  (void)index;
  ScrollList* list = scroller.Get();
  float viewport = list ? list->viewportLength() : 0;
  float height = 0;
  if (list)
    if (auto* rt = list->GetComponent<RectTransform>()) height = rt->size().y;
  // Keep this width equal to the cell length in LayoutList, which bases the margin and spacing on
  // it.
  return Vec2{std::max(_cellViewSize, viewport), height};
}

GameObject& MenuWorldPopup::CellForIndex(int index, GameObject* reused) {
  GameObject* cell = reused;
  ScrollList* list = scroller.Get();
  if (!cell) {
    Resources* resources = AssetsOf(scene());
    if (resources && !cellViewTemplate.empty())
      cell = resources->Instantiate(scene(), cellViewTemplate.path, std::nullopt, std::nullopt,
                                    list ? &list->content() : nullptr);
    if (!cell) {
      Log::Error("MenuWorldPopup: cannot make a world cell from cellViewTemplate \"" + cellViewTemplate.path + "\"");
      // The caller is owed a reference, so a bare object stands in when the template cannot be
      // made.
      cell = &scene().CreateObject("WorldCell", list ? &list->content() : nullptr);
    }
  }
  // Runs for recycled cells as well, since a reused one still carries the world it showed before.
  if (auto* ui = cell->GetComponent<CellWorldUi>(); ui && index >= 0 && index < CellCount()) ui->Set(_worldList[index]);
  return *cell;
}

}  // namespace rb
