#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Button;
class Canvas;
class Image;
class Transform;

// The gameplay HUD: pause, replay and sound buttons, shown from a level start
// until the player goes back to the level menu. Its buttons do nothing between
// the goal (or a fall into water) and the next start, restart or revive.
class GamePlayUi : public Component {
 public:
  static void Describe(TypeBuilder<GamePlayUi>& t);

  // The HUD of the running scene; null when there is none.
  static GamePlayUi* Instance() { return _instance; }

  // Anchors of the HUD areas; null when the template leaves them out.
  Transform* Life() const;
  Transform* Heart() const;
  Transform* Coin() const;
  Transform* Star() const;

  bool IsShown() const;
  bool interactUi() const { return _interactUi; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetShown(bool shown);
  void ClickPause();
  void ClickReplay();
  void ClickSound();

  static GamePlayUi* _instance;

  Ref<Canvas> _canvas;
  Ref<Button> _menuBtn;
  Ref<Button> _replayBtn;
  Ref<Button> _soundBtn;
  ResourcePath _soundOn;
  ResourcePath _soundOff;
  Ref<Image> _soundIcon;
  Ref<GameObject> _life;
  Ref<GameObject> _heart;
  Ref<GameObject> _coin;
  Ref<GameObject> _star;
  bool _interactUi = false;
};

}  // namespace rb
