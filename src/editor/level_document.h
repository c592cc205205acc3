#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/vec.h"

namespace rb {

// The level being edited: a map template exactly as the game loads one (a root with a
// MapManager and the placed objects as its children). Elements are addressed by their
// index among the children; every edit keeps their names unique, because switches and
// checkpoints name one another by path.
class LevelDocument {
 public:
  // An empty level: the bounds, a start checkpoint at the origin.
  static LevelDocument NewLevel();
  // Takes a map template; false (document unchanged) with the reason when it is not one.
  bool Assign(nlohmann::json map, std::string* error);

  const nlohmann::json& json() const { return _map; }
  std::size_t ElementCount() const { return _map["children"].size(); }
  const nlohmann::json& Element(std::size_t index) const { return _map["children"][index]; }
  std::string ElementName(std::size_t index) const;
  std::optional<std::size_t> Find(const std::string& name) const;

  // Adds `object` (a template reference or an inline object) at `at`, named after
  // `baseName` with the first free number; returns its index.
  std::size_t Add(nlohmann::json object, const std::string& baseName, Vec2 at);
  // A copy of the element one grid step to the right and up, under a fresh name.
  std::size_t Duplicate(std::size_t index, Vec2 offset);
  // Puts `object` in the element's place, keeping its name.
  void Replace(std::size_t index, nlohmann::json object);
  // Sets the local position of the element's child `child` (a teleport's far door), adding the override.
  void SetChildPosition(std::size_t index, const std::string& child, Vec2 at);
  // Removes the element and every switch's wire to it.
  void Remove(std::size_t index);

  Vec2 Position(std::size_t index) const;
  // Moves the element to `at`; world points it carries (a door's ends, a patrol's range) move with it.
  void MoveTo(std::size_t index, Vec2 at);
  float Rotation(std::size_t index) const;  // degrees
  void SetRotation(std::size_t index, float degrees);
  Vec2 Scale(std::size_t index) const;
  void SetScale(std::size_t index, Vec2 scale);

  // The override of field `field` of the element's `nth` component of `type`; null when the
  // element does not set it (the template's value holds).
  const nlohmann::json* FieldOverride(std::size_t index, const std::string& type, int nth,
                                      const std::string& field) const;
  void SetField(std::size_t index, const std::string& type, int nth, const std::string& field, nlohmann::json value);
  // The same for a component of one of the element's children, `child` naming the way down
  // from the element ({"Rope1"}); the override merges into the template's child by name.
  const nlohmann::json* FieldOverride(std::size_t index, const std::vector<std::string>& child, const std::string& type,
                                      int nth, const std::string& field) const;
  void SetField(std::size_t index, const std::vector<std::string>& child, const std::string& type, int nth,
                const std::string& field, nlohmann::json value);

  // Switch wiring: the relative paths of the devices a switch drives ("../SlideDoor1").
  static constexpr const char* kWireField = "_objectRemoteds";
  // The switch component type of the element ("Remote", "RemoteButton"), or empty.
  std::string SwitchType(std::size_t index) const;
  std::vector<std::string> Wires(std::size_t index) const;
  // Adds the device to the switch's wires, or takes it off when it is on them.
  void ToggleWire(std::size_t switchIndex, std::size_t deviceIndex);

  // Makes the checkpoint `index` the level's start, and every other checkpoint a plain one.
  void SetStart(std::size_t index);
  bool IsCheckpoint(std::size_t index) const;
  bool IsStart(std::size_t index) const;

  Vec2 BottomLeft() const;
  Vec2 TopRight() const;
  // Widens the level's bounds to hold the point with a margin (the camera stays inside them).
  void Include(Vec2 point);

  static constexpr const char* kCheckpointTemplate = "Maps/CheckPoint";

 private:
  nlohmann::json& Mutable(std::size_t index) { return _map["children"][index]; }
  nlohmann::json& Component(std::size_t index, const std::string& type, int nth);
  std::string FreeName(const std::string& base) const;
  nlohmann::json& MapManager();
  const nlohmann::json* MapManagerOrNull() const;

  nlohmann::json _map;
};

}  // namespace rb
