#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Image;
class Text;
class TweenAnimation;

// The extra-life display of the gameplay screen: the life items owned, with a pop
// when the widget starts, whenever the stock changes and on every revive that a
// screen granted.
class LifeGameplayUi : public Component {
 public:
  static void Describe(TypeBuilder<LifeGameplayUi>& t);

 protected:
  void Start() override;

 private:
  void PlayEffect();

  Ref<Text> _amout;  // carries a TweenAnimation
  Ref<Image> _eff;
  Ref<TweenAnimation> _iconEff;
  Ref<TweenAnimation> _iconEffAdd;
};

}  // namespace rb
