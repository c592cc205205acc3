#pragma once

#include "flow/screen_messages.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Button;
class Canvas;

// Asks for a store rating, over the win screen of the third win. Either answer
// puts the screen's object away for the rest of the run. Publishing its Message opens it.
class PopupRating : public Component {
 public:
  using Message = PopupRatingMessage;

  static void Describe(TypeBuilder<PopupRating>& t);

  bool IsShown() const;
  // Star buttons: remembers the stars chosen; 4 confirms at once.
  void BtnSlectStar(int type);
  // Five stars ask for the store review (the screen stays); fewer put the screen away.
  void BtnConfirmRate();
  // How many store reviews were asked for in this run.
  int reviewRequests() const { return _reviewRequests; }

  int starSlect = 0;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Open();
  void RequestStoreReview();
  void ClickLowerFourStar();
  void ClickFiveStar();

  Ref<Canvas> _canvas;
  Ref<GameObject> _mainPanel;
  Ref<Button> _lowerFourStarBtn;
  Ref<Button> _fiveStarBtn;
  int _reviewRequests = 0;
};

}  // namespace rb
