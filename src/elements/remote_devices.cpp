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
  // By index, with no copy: destroying waits for the frame's end, so this switch outlives
  // the loop even when a command ends the level.
  for (std::size_t i = 0; i < _devices.size(); ++i)
    if (IObjectRemoted* device = _devices[i].Get()) device->DoRemote(state);
}

}  // namespace rb
