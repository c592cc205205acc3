#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Image;
class Text;

// The HUD's count of the coins collected in the running level ("x3"), popping on every change.
class CoinGameUI : public Component {
 public:
  static void Describe(TypeBuilder<CoinGameUI>& t);

 protected:
  void Start() override;

 private:
  Ref<Text> _amount;
  Ref<Image> _icon;
};

}  // namespace rb
