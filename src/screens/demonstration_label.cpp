/*
 * Shows or hides a label object as each DemonstrationMessage says.
 */
#include "screens/demonstration_label.h"

#include "core/message_broker.h"
#include "flow/demonstration_messages.h"

namespace rb {

void DemonstrationLabel::Describe(TypeBuilder<DemonstrationLabel>& t) {
  t.Field("_label", &DemonstrationLabel::_label);
}

void DemonstrationLabel::Awake() {
  // Hidden before subscribing, so the label is off until a message turns it on, whatever state the
  // scene gave it.
  if (GameObject* label = _label.Get()) label->SetActive(false);
  bag() += MessageBroker::Default().Receive<DemonstrationMessage>([this](const DemonstrationMessage& m) {
    if (GameObject* label = _label.Get()) label->SetActive(m.Playing);
  });
}

}  // namespace rb
