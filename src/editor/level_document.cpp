/*
 * Edits a level held as one JSON object, whose "children" list holds the elements and whose
 * MapManager component holds the level's corners. Elements are addressed by their index in that
 * list, while wires from switches refer to devices by name, so adding, copying, replacing and
 * removing all take care of names. Each element stores overrides on its template: readers return
 * null or a default when an override is missing, and writers create the nodes they need. Every
 * move also widens the level's corners.
 */
#include "editor/level_document.h"

#include <algorithm>
#include <cmath>

namespace rb {

namespace {
// World units kept between an element's position and the level's corners; see Include.
constexpr float kBoundsMargin = 6;
// Component fields that hold points in the level rather than in the element.
constexpr const char* kWorldPointFields[] = {"_pos1", "_pos2", "_pos1RangeMove", "_pos2RangeMove"};

// Three decimals keep float noise out of the stored level: 0.30000001 is written as about 0.3.
float Round3(float v) { return std::round(v * 1000.0f) / 1000.0f; }
nlohmann::json Point(Vec2 p) { return nlohmann::json::array({Round3(p.x), Round3(p.y)}); }
bool ReadPoint(const nlohmann::json& j, Vec2& out) {
  // On failure out is left as it was, so callers put their default there first and may ignore the
  // result.
  if (!j.is_array() || j.size() < 2 || !j[0].is_number() || !j[1].is_number()) return false;
  out = {j[0].get<float>(), j[1].get<float>()};
  return true;
}
// A wire is a path to a sibling: one step up from the switch, then the device's name. A device
// that changes its name would lose its wires.
std::string Wire(const std::string& name) { return "../" + name; }
}  // namespace

LevelDocument LevelDocument::NewLevel() {
  LevelDocument doc;
  doc._map = {{"name", "MyLevel"},
              {"components", nlohmann::json::array({{{"type", "MapManager"},
                                                      {"_anchorBottomLeft", nlohmann::json::array({-6, -4})},
                                                      {"_anchorTopRight", nlohmann::json::array({20, 10})}}})},
              {"children", nlohmann::json::array()}};
  // SetStart works on elements already in the list, so the checkpoint has to be added first.
  std::size_t start = doc.Add({{"template", kCheckpointTemplate}}, "CheckPoint", {0, 0});
  doc.SetStart(start);
  return doc;
}

bool LevelDocument::Assign(nlohmann::json map, std::string* error) {
  auto fail = [&](const char* why) {
    if (error) *error = why;
    return false;
  };
  // All checks run on the argument, before _map is replaced, so a refused level leaves the
  // document as it was.
  if (!map.is_object()) return fail("a level is a JSON object");
  if (!map.contains("children")) map["children"] = nlohmann::json::array();
  if (!map["children"].is_array()) return fail("\"children\" is a list of objects");
  for (const auto& c : map["children"])
    if (!c.is_object()) return fail("\"children\" is a list of objects");
  if (map.contains("components") && !map["components"].is_array()) return fail("\"components\" is a list");
  _map = std::move(map);
  if (!MapManagerOrNull()) {
    // If "components" is missing, the lookup creates it as null and push_back turns that into a
    // list.
    _map["components"].push_back({{"type", "MapManager"},
                                  {"_anchorBottomLeft", nlohmann::json::array({-6, -4})},
                                  {"_anchorTopRight", nlohmann::json::array({20, 10})}});
  }
  return true;
}

std::string LevelDocument::ElementName(std::size_t index) const {
  const auto& e = Element(index);
  return e.contains("name") && e["name"].is_string() ? e["name"].get<std::string>() : std::string();
}

std::optional<std::size_t> LevelDocument::Find(const std::string& name) const {
  // The first match wins when a loaded level has the same name twice.
  for (std::size_t i = 0; i < ElementCount(); ++i)
    if (ElementName(i) == name) return i;
  return std::nullopt;
}

std::string LevelDocument::FreeName(const std::string& base) const {
  // Counts from 1 and takes the first gap: with Coin1 and Coin3 present the answer is Coin2. The
  // loop ends because the level holds a finite number of names.
  for (int n = 1;; ++n) {
    std::string name = base + std::to_string(n);
    if (!Find(name)) return name;
  }
}

std::size_t LevelDocument::Add(nlohmann::json object, const std::string& baseName, Vec2 at) {
  Vec2 lift;
  if (object.contains("position")) ReadPoint(object["position"], lift);
  object["name"] = FreeName(baseName);
  // The lift is stored first so that MoveTo sees a change of exactly `at`. With a lift of (0, 0.5)
  // and a tap at (3, 2), the element ends at (3, 2.5) and a world point (1, 0) it carries moves to
  // (4, 2).
  object["position"] = nlohmann::json::array({Round3(lift.x), Round3(lift.y), 0});
  _map["children"].push_back(std::move(object));
  std::size_t index = ElementCount() - 1;
  // The palette's position is where the element stands above the point tapped; the
  // world points it carries are written for the origin, so they move by `at`.
  MoveTo(index, at + lift);
  return index;
}

std::size_t LevelDocument::Duplicate(std::size_t index, Vec2 offset) {
  // A real copy, not a reference: appending to the list below may move its elements in memory.
  nlohmann::json copy = Element(index);
  std::string base = ElementName(index);
  while (!base.empty() && std::isdigit(static_cast<unsigned char>(base.back()))) base.pop_back();
  if (base.empty()) base = "Object";
  // Read from the original; the copy still has the old position until MoveTo, which then shifts
  // its world points by the same offset. Wires that lead to the original are not extended to the
  // copy.
  Vec2 at = Position(index) + offset;
  copy["name"] = FreeName(base);
  // A copy of the start is a plain checkpoint: a level has one start.
  _map["children"].push_back(std::move(copy));
  std::size_t added = ElementCount() - 1;
  if (IsStart(index)) {
    SetField(added, "CheckPoint", 0, "_startPoint", false);
    auto& children = Mutable(added)["children"];
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [](const nlohmann::json& c) { return c.value("name", "") == "StartMap"; }),
                   children.end());
    if (children.empty()) Mutable(added).erase("children");
  }
  MoveTo(added, at);
  return added;
}

void LevelDocument::Replace(std::size_t index, nlohmann::json object) {
  // The old name is read before the element is overwritten and kept, so wires to it still lead
  // somewhere.
  object["name"] = ElementName(index);
  Mutable(index) = std::move(object);
}

void LevelDocument::SetChildPosition(std::size_t index, const std::string& child, Vec2 at) {
  auto& e = Mutable(index);
  if (!e.contains("children") || !e["children"].is_array()) e["children"] = nlohmann::json::array();
  // Children are matched by name. Changing the position in place keeps the child's other
  // overrides; an unmatched name gets a new node with nothing but a position.
  for (auto& c : e["children"])
    if (c.is_object() && c.value("name", "") == child) {
      c["position"] = nlohmann::json::array({Round3(at.x), Round3(at.y), 0});
      return;
    }
  e["children"].push_back({{"name", child}, {"position", nlohmann::json::array({Round3(at.x), Round3(at.y), 0})}});
}

void LevelDocument::Remove(std::size_t index) {
  // The name must be read before the erase, which takes it away and shifts every later index down
  // by one.
  std::string wire = Wire(ElementName(index));
  _map["children"].erase(_map["children"].begin() + static_cast<long>(index));
  for (auto& e : _map["children"]) {
    if (!e.contains("components")) continue;
    for (auto& c : e["components"]) {
      if (!c.contains(kWireField) || !c[kWireField].is_array()) continue;
      auto& list = c[kWireField];
      // Removes each occurrence of the path, so no switch is left pointing at the removed element.
      // The list itself stays, even when empty.
      list.erase(std::remove(list.begin(), list.end(), nlohmann::json(wire)), list.end());
    }
  }
}

Vec2 LevelDocument::Position(std::size_t index) const {
  Vec2 p;
  if (Element(index).contains("position")) ReadPoint(Element(index)["position"], p);
  return p;
}

void LevelDocument::MoveTo(std::size_t index, Vec2 at) {
  // Must be worked out before the position is overwritten, or the change would come out as zero.
  Vec2 delta = at - Position(index);
  auto& e = Mutable(index);
  e["position"] = nlohmann::json::array({Round3(at.x), Round3(at.y), 0});
  if (e.contains("components") && e["components"].is_array()) {
    for (auto& c : e["components"]) {
      for (const char* field : kWorldPointFields) {
        Vec2 p;
        // Moving an element from (1, 1) to (3, 1) takes a _pos1 of (1, 4) to (3, 4), so a moving
        // platform keeps its path relative to itself. A field that is missing or is not a point is
        // left alone.
        if (c.contains(field) && ReadPoint(c[field], p)) c[field] = Point(p + delta);
      }
    }
  }
  // Grows the level if the new place is near or past its corners.
  Include(at);
}

float LevelDocument::Rotation(std::size_t index) const {
  const auto& e = Element(index);
  // Anything but a list of three or more counts as unturned; the third number is the angle in
  // degrees.
  if (!e.contains("rotation") || !e["rotation"].is_array() || e["rotation"].size() < 3) return 0;
  return e["rotation"][2].is_number() ? e["rotation"][2].get<float>() : 0;
}

void LevelDocument::SetRotation(std::size_t index, float degrees) {
  // fmod keeps the sign, so the next line brings negatives into range: -90 becomes 270, and 450
  // becomes 90. A full turn gives 0, which removes the key instead of storing a zero.
  degrees = std::fmod(degrees, 360.0f);
  if (degrees < 0) degrees += 360;
  if (std::abs(degrees) < 1e-4f) Mutable(index).erase("rotation");
  else Mutable(index)["rotation"] = nlohmann::json::array({0, 0, Round3(degrees)});
}

Vec2 LevelDocument::Scale(std::size_t index) const {
  Vec2 s{1, 1};
  if (Element(index).contains("scale")) ReadPoint(Element(index)["scale"], s);
  return s;
}

void LevelDocument::SetScale(std::size_t index, Vec2 scale) {
  // Scale reads a missing key as (1, 1), so the default need not be stored.
  if (scale == Vec2{1, 1}) Mutable(index).erase("scale");
  else Mutable(index)["scale"] = nlohmann::json::array({Round3(scale.x), Round3(scale.y), 1});
}

namespace {
// The override node of the object `child` names under `node`, or null.
const nlohmann::json* ChildNode(const nlohmann::json& node, const std::vector<std::string>& child) {
  const nlohmann::json* at = &node;
  for (const std::string& name : child) {
    // With no break in the search, the last child of that name wins; MutableChildNode picks the
    // same one, so a write is seen by the next read. An empty path gives the node itself.
    const nlohmann::json* next = nullptr;
    if (at->contains("children") && (*at)["children"].is_array())
      for (const auto& c : (*at)["children"])
        if (c.is_object() && c.value("name", "") == name) next = &c;
    if (!next) return nullptr;
    at = next;
  }
  return at;
}

nlohmann::json& MutableChildNode(nlohmann::json& node, const std::vector<std::string>& child) {
  nlohmann::json* at = &node;
  for (const std::string& name : child) {
    if (!at->contains("children") || !(*at)["children"].is_array()) (*at)["children"] = nlohmann::json::array();
    nlohmann::json* next = nullptr;
    for (auto& c : (*at)["children"])
      if (c.is_object() && c.value("name", "") == name) next = &c;
    if (!next) {
      (*at)["children"].push_back({{"name", name}});
      // Taken after push_back, which may move the whole list. For the same reason the returned
      // reference must not be kept while siblings are added.
      next = &(*at)["children"].back();
    }
    at = next;
  }
  return *at;
}

// The nth component of `type` in `node`'s overrides, added (with any before it) when missing.
nlohmann::json& ComponentOf(nlohmann::json& node, const std::string& type, int nth) {
  if (!node.contains("components") || !node["components"].is_array()) node["components"] = nlohmann::json::array();
  // Overrides merge with the template's components by type and order of that type.
  int seen = 0;
  // The count goes up on matching types alone, because && skips seen++ for the others.
  for (auto& c : node["components"])
    if (c.value("type", "") == type && seen++ == nth) return c;
  // Fills up to the wanted place: asking for nth 1 with one such component present adds one, with
  // none present adds two. Without the fillers the override would merge with the wrong template
  // component.
  for (; seen <= nth; ++seen) node["components"].push_back({{"type", type}});
  return node["components"].back();
}

const nlohmann::json* FieldOf(const nlohmann::json* node, const std::string& type, int nth, const std::string& field) {
  if (!node || !node->contains("components") || !(*node)["components"].is_array()) return nullptr;
  // Counts in the same way as ComponentOf but inserts nothing: a missing list, component or field
  // gives null.
  int seen = 0;
  for (const auto& c : (*node)["components"])
    if (c.is_object() && c.value("type", "") == type && seen++ == nth) return c.contains(field) ? &c[field] : nullptr;
  return nullptr;
}
}  // namespace

const nlohmann::json* LevelDocument::FieldOverride(std::size_t index, const std::vector<std::string>& child,
                                                   const std::string& type, int nth, const std::string& field) const {
  // A path that breaks off gives a null node, which FieldOf accepts and passes on as null.
  return FieldOf(ChildNode(Element(index), child), type, nth, field);
}

void LevelDocument::SetField(std::size_t index, const std::vector<std::string>& child, const std::string& type, int nth,
                             const std::string& field, nlohmann::json value) {
  // Creates whatever is missing on the way: the child nodes, the component and then the field.
  ComponentOf(MutableChildNode(Mutable(index), child), type, nth)[field] = std::move(value);
}

nlohmann::json& LevelDocument::Component(std::size_t index, const std::string& type, int nth) {
  // May add the component, so use FieldOverride for a plain read. The reference points into the
  // document and does not outlive a change to the component list.
  return ComponentOf(Mutable(index), type, nth);
}


const nlohmann::json* LevelDocument::FieldOverride(std::size_t index, const std::string& type, int nth,
                                                   const std::string& field) const {
  return FieldOf(&Element(index), type, nth, field);
}

void LevelDocument::SetField(std::size_t index, const std::string& type, int nth, const std::string& field,
                             nlohmann::json value) {
  Component(index, type, nth)[field] = std::move(value);
}

std::string LevelDocument::SwitchType(std::size_t index) const {
  const auto& e = Element(index);
  // The template decides, and the result is also the type of the component that holds the wires.
  // An empty result means the element is no switch.
  std::string t = e.value("template", "");
  if (t == "Elements/Remote") return "Remote";
  if (t == "Elements/RemoteButton") return "RemoteButton";
  return {};
}

std::vector<std::string> LevelDocument::Wires(std::size_t index) const {
  std::vector<std::string> out;
  std::string type = SwitchType(index);
  if (type.empty()) return out;
  // Reads through the override, so looking at the wires does not add a component to the element.
  // Entries that are not strings are passed over.
  if (const auto* list = FieldOverride(index, type, 0, kWireField); list && list->is_array())
    for (const auto& w : *list)
      if (w.is_string()) out.push_back(w.get<std::string>());
  return out;
}

void LevelDocument::ToggleWire(std::size_t switchIndex, std::size_t deviceIndex) {
  std::string type = SwitchType(switchIndex);
  // An element that is no switch, or a switch wired to itself, is ignored without an error.
  if (type.empty() || switchIndex == deviceIndex) return;
  auto& c = Component(switchIndex, type, 0);
  if (!c.contains(kWireField) || !c[kWireField].is_array()) c[kWireField] = nlohmann::json::array();
  auto& list = c[kWireField];
  nlohmann::json wire = Wire(ElementName(deviceIndex));
  // The path is compared as text, so a second call with the same pair takes the wire out again.
  auto it = std::find(list.begin(), list.end(), wire);
  if (it != list.end()) list.erase(it);
  else list.push_back(wire);
}

bool LevelDocument::IsCheckpoint(std::size_t index) const {
  return Element(index).value("template", "") == kCheckpointTemplate;
}

bool LevelDocument::IsStart(std::size_t index) const {
  if (!IsCheckpoint(index)) return false;
  const auto* start = FieldOverride(index, "CheckPoint", 0, "_startPoint");
  // A missing or non-boolean flag counts as not the start.
  return start && start->is_boolean() && start->get<bool>();
}

void LevelDocument::SetStart(std::size_t index) {
  // Visits every checkpoint and writes false to the others, so the old start is cleared in the
  // same pass. If index is not a checkpoint, the level ends up with no start.
  for (std::size_t i = 0; i < ElementCount(); ++i) {
    if (!IsCheckpoint(i)) continue;
    bool start = i == index;
    SetField(i, "CheckPoint", 0, "_startPoint", start);
    // The start shows its sign: the StartMap child the template keeps hidden.
    auto& e = Mutable(i);
    if (!e.contains("children") || !e["children"].is_array()) e["children"] = nlohmann::json::array();
    auto& children = e["children"];
    // The old sign goes first, so calling this again for the same start does not stack a second
    // one. Other children keep their overrides.
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [](const nlohmann::json& c) { return c.value("name", "") == "StartMap"; }),
                   children.end());
    if (start) children.push_back({{"name", "StartMap"}, {"active", true}});
    // Comes last, since the push above may have filled the list again; the children reference is
    // dead after the erase.
    if (children.empty()) e.erase("children");
  }
}

const nlohmann::json* LevelDocument::MapManagerOrNull() const {
  // Checks each step of the way, as it also runs in Assign on a level that may have no components.
  if (!_map.contains("components") || !_map["components"].is_array()) return nullptr;
  for (const auto& c : _map["components"])
    if (c.is_object() && c.value("type", "") == "MapManager") return &c;
  return nullptr;
}

nlohmann::json& LevelDocument::MapManager() {
  for (auto& c : _map["components"])
    if (c.value("type", "") == "MapManager") return c;
  // A MapManager made here has no corners yet; BottomLeft and TopRight then give their defaults.
  _map["components"].push_back({{"type", "MapManager"}});
  return _map["components"].back();
}

Vec2 LevelDocument::BottomLeft() const {
  // The same corners a new level gets, used when the manager or its anchor is missing or
  // malformed.
  Vec2 p{-6, -4};
  if (const auto* m = MapManagerOrNull(); m && m->contains("_anchorBottomLeft")) ReadPoint((*m)["_anchorBottomLeft"], p);
  return p;
}

Vec2 LevelDocument::TopRight() const {
  Vec2 p{20, 10};
  if (const auto* m = MapManagerOrNull(); m && m->contains("_anchorTopRight")) ReadPoint((*m)["_anchorTopRight"], p);
  return p;
}

void LevelDocument::Include(Vec2 point) {
  Vec2 bl = BottomLeft(), tr = TopRight();
  // Corners move outwards to whole units and never inwards. With corners (-6, -4) and (20, 10), a
  // point at (18, 3) asks for 24 and 9 at the top right, so that corner becomes (24, 10) and the
  // other stays.
  Vec2 nbl{std::min(bl.x, std::floor(point.x - kBoundsMargin)), std::min(bl.y, std::floor(point.y - kBoundsMargin))};
  Vec2 ntr{std::max(tr.x, std::ceil(point.x + kBoundsMargin)), std::max(tr.y, std::ceil(point.y + kBoundsMargin))};
  // Nothing grew, so the stored anchors are left exactly as they were written.
  if (nbl == bl && ntr == tr) return;
  auto& m = MapManager();
  m["_anchorBottomLeft"] = Point(nbl);
  m["_anchorTopRight"] = Point(ntr);
}

}  // namespace rb
