#include "app/register_app_components.h"

#include "app/sandbox/follow_camera.h"
#include "app/sandbox/sandbox_ball.h"
#include "app/sandbox/sandbox_button.h"
#include "platform/scene/component_registry.h"

namespace rb {

void RegisterAppComponents() {
  auto& r = ComponentRegistry::Instance();
  r.Register<SandboxBall>("SandboxBall");
  r.Register<FollowCamera>("FollowCamera");
  r.Register<SandboxButton>("SandboxButton");
}

}  // namespace rb
