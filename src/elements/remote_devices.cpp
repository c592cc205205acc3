#include "elements/remote_devices.h"

#include "platform/base/log.h"
#include "platform/scene/component.h"

namespace rb {

void RemoteDevices::Resolve(const std::vector<Ref<GameObject>>& objects, const std::string& owner) {
  _devices.clear();
  for (std::size_t i = 0; i < objects.size(); ++i) {
    GameObject* object = objects[i].Get();
    auto* device = object ? object->GetComponent<IObjectRemoted>() : nullptr;
    auto* component = dynamic_cast<Component*>(device);
    if (!component) {
      Log::Error("switch \"" + owner + "\": _objectRemoteds[" + std::to_string(i) + "] (\"" + objects[i].path +
                 "\") " + (object ? "has no remote-driven device" : "is missing") + "; it is skipped");
      continue;
    }
    _devices.emplace_back(device, HandleTo(component).Token());
  }
}

void RemoteDevices::Send(RemoteState state) const {
  // Copied: a device may end the level (and this switch) from its command.
  auto devices = _devices;
  for (auto& d : devices)
    if (IObjectRemoted* device = d.Get()) device->DoRemote(state);
}

}  // namespace rb
