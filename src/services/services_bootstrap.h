#pragma once

#include "platform/analytics/social_client.h"
#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"

namespace rb {

// Starts the outside services once, when it starts: the social service, the ads
// facade, then the attribution service with the "attribution.appToken" setting.
class ServicesBootstrap : public Component {
 public:
  static void Describe(TypeBuilder<ServicesBootstrap>&) {}

  // The social service lives for the process: a second scene only reports an activation.
  static SocialClient& Social();

 protected:
  void Start() override;
};

}  // namespace rb
