/*
 * Looks the SoundManager up at each click instead of on waking, so a replaced manager is still
 * found.
 */
#include "sound/sound_btn.h"

#include "platform/ui/button.h"
#include "sound/sound_manager.h"

namespace rb {

void SoundBtn::Awake() {
  Button* button = GetComponent<Button>();
  if (!button) return;
  bag() += button->onClick().Connect([] {
    if (SoundManager* sound = SoundManager::Instance()) sound->ClickBtn();
  });
}

}  // namespace rb
