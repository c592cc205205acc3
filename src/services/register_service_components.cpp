/*
 * Pairs the rewarded-video overlay, the footage player and ServicesBootstrap with their class
 * names in the shared ComponentRegistry, for lookup by name.
 */
#include "services/register_service_components.h"

#include "platform/scene/component_registry.h"
#include "services/rewarded_video_overlay.h"
#include "services/services_bootstrap.h"
#include "services/video_footage_player.h"

namespace rb {

void RegisterServiceComponents() {
  auto& r = ComponentRegistry::Instance();
  r.Register<RewardedVideoOverlay>("RewardedVideoOverlay");
  r.Register<ServicesBootstrap>("ServicesBootstrap");
  r.Register<VideoFootagePlayer>("VideoFootagePlayer");
}

}  // namespace rb
