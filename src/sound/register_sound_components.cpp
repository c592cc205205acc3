/*
 * Enters both component types in the shared registry under the exact names that templates must
 * use.
 */
#include "sound/register_sound_components.h"

#include "platform/scene/component_registry.h"
#include "sound/sound_btn.h"
#include "sound/sound_manager.h"

namespace rb {

void RegisterSoundComponents() {
  auto& r = ComponentRegistry::Instance();
  r.Register<SoundManager>("SoundManager");
  r.Register<SoundBtn>("SoundBtn");
}

}  // namespace rb
