#pragma once

#include <memory>

#include "core/subscription.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class BallData;
class Button;
class Image;
class PopupSelectedBall;
class Text;

// One skin in the shop's list: buy it for coins, unlock it with videos, or pick it.
// Recycled by the list: Set fills it with another skin.
class CellSelectedBall : public Component {
 public:
  static void Describe(TypeBuilder<CellSelectedBall>& t);

  void Set(std::shared_ptr<BallData> ballData, PopupSelectedBall* selectedBall);
  // Shows the buttons that fit the skin's owned and picked flags.
  void Unlock(BallData& ballData);
  void ClickAds();
  const std::shared_ptr<BallData>& ballData() const { return _ballData; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  void ClickPick();
  void ClickCoin();
  void WriteAdsTexts();

  Ref<Image> _icon;
  Ref<Button> _pickBtn;
  Ref<Button> _pickedBtn;
  Ref<Button> _adsBtn;
  Ref<Button> _ads2Btn;
  Ref<Button> _coinBtn;
  Ref<Text> _name;
  Ref<Text> _coinTxt;
  Ref<Text> _adsTxt;
  Ref<Text> _ads2Txt;
  Ref<GameObject> _anim;

  std::shared_ptr<BallData> _ballData;
  Handle<PopupSelectedBall> _selectedBall;
  Subscription _unlockObserver;
  Subscription _isPickObserver;
};

}  // namespace rb
