#pragma once

#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"

namespace rb {

// Carries the player's assist choices to the engine every frame: the game speed (slow
// motion) while a level is played or paused, 1 on every other screen so menus and the
// result screens keep their pace; and the UI text scale. A level played at reduced speed
// is marked assisted in GameData (the win screen shows it).
class AssistEffects : public Component {
 public:
  static void Describe(TypeBuilder<AssistEffects>&) {}

 protected:
  void Awake() override { Apply(); }
  void Update() override { Apply(); }

 private:
  void Apply();
};

}  // namespace rb
