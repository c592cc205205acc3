#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Text;

// The coin balance in the menus; pops its text on every change.
class CoinMenuUI : public Component {
 public:
  static void Describe(TypeBuilder<CoinMenuUI>& t);

 protected:
  void Start() override;

 private:
  Ref<Text> _amount;
};

}  // namespace rb
