/*
 * Adds the remote settings controller to the component registry under its own class name.
 */
#include "tuning/register_tuning_components.h"

#include "platform/scene/component_registry.h"
#include "tuning/remote_setting_controller.h"

namespace rb {

void RegisterTuningComponents() {
  ComponentRegistry::Instance().Register<RemoteSettingController>("RemoteSettingController");
}

}  // namespace rb
