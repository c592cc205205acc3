#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Canvas;
class FixedButton;
class Text;
class TweenAnimation;

// The in-game controls canvas (one per scene): shown while a level is played and
// control is with the player, blocks the buttons while it is not, and keeps the
// magnet button and its count up to date.
class CanvasController : public Component {
 public:
  static void Describe(TypeBuilder<CanvasController>& t);

  // The instance; null before it is created and after it is destroyed.
  static CanvasController* Singleton() { return _instance; }

  FixedButton* BtnLeft() const { return _btnLeft.Get(); }
  FixedButton* BtnRight() const { return _btnRight.Get(); }
  FixedButton* BtnJump() const { return _btnJump.Get(); }
  FixedButton* BtnUse() const { return _btnUse.Get(); }
  FixedButton* BtnUseMagnet() const { return _btnUseMagnet.Get(); }

  // Lets go of every button (left, right, jump, use, magnet).
  void ResetBtn();
  // A magnet started or was stopped: its button and effect stay hidden for the level.
  void OnMagnetUsed();
  bool interactUi() const { return _interactUi; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetCanvasShown(bool shown);
  // The magnet button shows at a level start only when a magnet is owned.
  void ResetMagnetUi();
  void StopInteract(bool noInteract);

  static CanvasController* _instance;

  Ref<FixedButton> _btnLeft;
  Ref<FixedButton> _btnRight;
  Ref<FixedButton> _btnJump;
  Ref<FixedButton> _btnUse;
  Ref<FixedButton> _btnUseMagnet;
  Ref<GameObject> _iconMagnetUI;
  Ref<TweenAnimation> _iconMagnetUIEff;
  Ref<Text> _magnetTxt;
  Ref<Canvas> _canvas;
  bool _interactUi = false;
};

}  // namespace rb
