/*
 * Turns clicks of the button on its object into a sound, a broadcast message and a reported count;
 * without a button it does nothing.
 */
#include "app/sandbox/sandbox_button.h"

#include "core/message_broker.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/run_report.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"

namespace rb {

void SandboxButton::Start() {
  auto* button = GetComponent<Button>();
  if (!button) return;
  bag() += button->onClick().Connect([this] {
    // Counted before publishing, so a subscriber that reads clicks() sees this click included.
    ++_clicks;
    if (auto* source = GetComponent<AudioSource>()) source->Play();
    MessageBroker::Default().Publish(SandboxClickMessage{});
    if (auto* report = scene().Service<RunReport>()) report->Set("clicks", _clicks);
  });
}

}  // namespace rb
