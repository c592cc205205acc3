#pragma once

#include <string>
#include <vector>

#include "elements/i_object_remoted.h"
#include "platform/scene/handle.h"
#include "platform/scene/object_ref.h"

namespace rb {

// The devices one switch drives, held weakly: a destroyed device drops out silently.
class RemoteDevices {
 public:
  // The IObjectRemoted of each object, in order. An object without one is reported
  // against `owner` (the switch's name) and skipped.
  void Resolve(const std::vector<Ref<GameObject>>& objects, const std::string& owner);
  void Send(RemoteState state) const;
  std::size_t size() const { return _devices.size(); }

 private:
  std::vector<Handle<IObjectRemoted>> _devices;
};

}  // namespace rb
