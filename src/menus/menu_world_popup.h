#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "flow/menu_messages.h"
#include "core/subscription.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"
#include "platform/tween/ease.h"
#include "platform/ui/scroll_list_data_source.h"

namespace rb {

class Button;
class Canvas;
class ScrollList;
class Text;
class World;

// The world menu, the game's main screen: a snapping list of worlds with previous
// and next buttons, and below it what the world on display allows (play its newest
// open level, pick a level, wait out or skip its cool-down, or see that it is
// locked). Publishing its Message opens it.
class MenuWorldPopup : public Component, public ScrollListDataSource {
 public:
  using Message = MenuWorldPopupMessage;
  using MessageResetGroupBtn = MenuWorldPopupMessageResetGroupBtn;

  static void Describe(TypeBuilder<MenuWorldPopup>& t);

  const std::vector<std::shared_ptr<World>>& Worlds() const { return _worldList; }
  // The world on display, or null without worlds.
  World* DisplayedWorld() const;
  int DisplayedIndex() const { return _id; }
  bool NewBallOffered() const { return _newBall; }

  // Refreshes the screen when it opens: a fresh trial draw, the newest open world.
  void Show();
  void SetScroll();
  void SetBtn();
  void HandleGroupPlay();
  void SetTimeCool();
  void TryNewBall();

  int CellCount() override;
  std::optional<Vec2> CellSize(int index) override;
  GameObject& CellForIndex(int index, GameObject* reused) override;

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  void LoadWorlds();
  void SetShown(bool shown);
  void LayoutList();
  // Index of the last world whose unlock is set (0 when none is).
  int LastUnlockedIndex() const;
  void JumpAtOnce();
  float JumpCellOffset() const;
  void SetNavigationClickable(bool clickable);
  void UpdateNavigation();
  void OnChapterComplete(int completedId);
  // A level without its map cannot be played or left: the menu comes back.
  void ReturnIfNoMap();

  void ClickPlay();
  void ClickPlayNoThanks();
  void ClickTrial();
  void ClickSelectLevel();
  void ClickAdsUnlockTime();

  Ref<GameObject> _groupPlay;
  Ref<Button> _adsUnlockTimeBtn;
  Ref<Text> _timeCool;
  Ref<Text> _lockLv;
  Ref<Text> _levelPlaytxt;
  Ref<Button> _playBtn;
  Ref<Button> _playNothankBtn;
  Ref<Button> _trialBtn;
  Ref<Button> _playLockBtn;
  Ref<Button> _selectLvBtn;
  Ref<Button> _selectLvBtn2;
  Ref<Button> _settingBtn;
  Ref<Button> _editorBtn;  // optional: opens the level editor
  Ref<Button> _nextBtn;
  Ref<Button> _previousBtn;
  Ref<Button> _ballBtn;
  Ref<Button> _myLevelsBtn;  // optional
  Ref<Text> _nameChapter;
  Ref<Canvas> _canvas;
  // World records in menu order, world 1 first.
  std::vector<ResourcePath> _worlds;
  float _cellViewSize = 800;  // canvas pixels
  ResourcePath cellViewTemplate;
  Ref<ScrollList> scroller;
  bool _onStart = false;
  Ease _tweenType = Ease::InBack;
  bool _useSpace = false;
  float _cellOffset = 0;
  float _scrollerOffset = 0;
  float _tweenTime = 0.4f;  // seconds
  // The panel whose entrance animation restarts on every opening; optional.
  Ref<GameObject> _mainPanel;
  Ref<Text> _coinTxt;  // optional coin balance
  Ref<GameObject> _saveNotice;  // optional; shown while progress cannot be saved

  std::vector<std::shared_ptr<World>> _worldList;
  int _id = 0;
  float _spacing = 0;  // between cells, canvas pixels
  bool _newBall = false;
  bool _started = false;
  // Replaced on each refresh; bag() ends them (see Awake).
  Subscription _timeObserver;
  Subscription _observe;
  // Gives previous and next back if a jump is cut short (a drag) and never completes.
  Subscription _navigationGuard;
  Subscription _returnToMenu;
};

}  // namespace rb
