/*
 * Turns resource paths into parsed JSON, expanded templates and live object trees. Json prefers a
 * served document, then the cache, then the disk; Template expands the result, calling itself for
 * nested templates; Build creates the objects, resolves their references and then ends the
 * instance in the scene. A load that records an error yields no object at all. Validation builds
 * the same way in a scratch scene and discards the result, keeping only the errors.
 */
#include "platform/scene/resources.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/base/log.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene.h"
#include "platform/scene/template_expansion.h"

namespace rb {

namespace fs = std::filesystem;

Resources::Resources(std::vector<fs::path> roots) : _roots(std::move(roots)) {}

std::optional<fs::path> Resources::Locate(const std::string& resourcePath, const std::vector<std::string>& extensions) const {
  // Resource paths name files inside the roots; never leave them.
  if (resourcePath.empty() || resourcePath.front() == '/' || resourcePath.find("..") != std::string::npos) return std::nullopt;
  // Roots come before extensions in the search order, so a match in an earlier root wins over one
  // in a later root, whatever their extensions.
  for (const auto& root : _roots)
    for (const auto& ext : extensions) {
      // The extension is added to the text, not swapped in: "a.b" with ".json" looks for
      // "a.b.json".
      fs::path p = root / (resourcePath + ext);
      std::error_code ec;
      if (fs::is_regular_file(p, ec)) return p;
    }
  return std::nullopt;
}

bool Resources::Exists(const std::string& resourcePath) const {
  // A served document counts as existing even with no file on disk.
  return _served.count(resourcePath) || Locate(resourcePath).has_value();
}

std::vector<std::string> Resources::List(const std::string& folder, const std::string& extension) const {
  // The set sorts the names and merges a file found under several roots into one entry.
  std::set<std::string> found;
  for (const auto& root : _roots) {
    fs::path dir = root / folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) continue;
    for (auto& entry : fs::directory_iterator(dir, ec))
      if (entry.is_regular_file() && entry.path().extension() == extension)
        found.insert(folder + "/" + entry.path().stem().string());
  }
  return {found.begin(), found.end()};
}

std::string Resources::FileLabel(const std::string& resourcePath) const {
  if (auto it = _served.find(resourcePath); it != _served.end()) return it->second.fileLabel;
  if (auto p = Locate(resourcePath)) return p->string();
  // Still gives errors about a missing resource a readable file name.
  return resourcePath + ".json";
}

// Only successes are cached, so a file that was missing or malformed is tried again on the next
// call. The shared pointer keeps a document alive for its holders after the cache drops it.
std::shared_ptr<const nlohmann::json> Resources::Json(const std::string& resourcePath, JsonError* error) {
  if (auto it = _served.find(resourcePath); it != _served.end()) return it->second.document;
  if (auto it = _json.find(resourcePath); it != _json.end()) return it->second;
  auto file = Locate(resourcePath);
  if (!file) {
    if (error) *error = JsonError{resourcePath + ".json", "", "no such resource in the content folders"};
    return nullptr;
  }
  JsonError local;
  auto parsed = ReadJsonFile(*file, &local);
  if (!parsed) {
    if (error) *error = local;
    return nullptr;
  }
  auto shared = std::make_shared<const nlohmann::json>(std::move(*parsed));
  _json[resourcePath] = shared;
  return shared;
}

std::shared_ptr<const nlohmann::json> Resources::Template(const std::string& resourcePath, std::vector<JsonError>& errors) {
  if (auto it = _templates.find(resourcePath); it != _templates.end()) return it->second;
  // Holds the templates being expanded by the nested calls on this thread. If A includes B and B
  // includes A, the list is [A, B] when A is requested again, and the search below stops the
  // endless recursion.
  static thread_local std::vector<std::string> expanding;
  if (std::find(expanding.begin(), expanding.end(), resourcePath) != expanding.end()) {
    errors.push_back({FileLabel(resourcePath), "template", "template includes itself: \"" + resourcePath + "\""});
    return nullptr;
  }
  // Checked before the push, so up to kMaxTemplateChain templates can be open at once and the next
  // one is refused.
  if (expanding.size() >= static_cast<std::size_t>(kMaxTemplateChain)) {
    errors.push_back({FileLabel(expanding.back()), "",
                      "templates nested deeper than " + std::to_string(kMaxTemplateChain) + " levels at \"" +
                          resourcePath + "\""});
    return nullptr;
  }
  JsonError error;
  auto raw = Json(resourcePath, &error);
  if (!raw) {
    errors.push_back(error);
    return nullptr;
  }
  if (!raw->is_object()) {
    errors.push_back({FileLabel(resourcePath), "", "a template is a JSON object, got " + JsonTypeName(*raw)});
    return nullptr;
  }
  expanding.push_back(resourcePath);
  // Popped however the expansion ends, so a failure cannot poison later loads.
  struct Expanding {
    std::vector<std::string>& stack;
    ~Expanding() { stack.pop_back(); }
  } mark{expanding};
  // The caller's list may already hold errors, so failure is judged by growth and not by whether
  // the list is empty.
  std::size_t before = errors.size();
  auto expanded = ExpandTemplate(*raw, FileLabel(resourcePath),
                                 [&](const std::string& path) {
                                   // A missing nested template is reported once, where it is named.
                                   std::vector<JsonError> nested;
                                   auto t = Template(path, nested);
                                   if (!t && Exists(path)) errors.insert(errors.end(), nested.begin(), nested.end());
                                   return t;
                                 },
                                 errors);
  // A tree expanded with errors is neither returned nor cached; a later call expands it afresh and
  // reports the errors again.
  if (errors.size() != before) return nullptr;
  auto shared = std::make_shared<const nlohmann::json>(std::move(expanded));
  _templates[resourcePath] = shared;
  return shared;
}

namespace {

// Any key outside this list is reported as an error by Build. The "$" keys are location marks read
// by NodePlace.
const std::vector<std::string> kObjectKeys = {"name", "tag", "layer", "active", "position", "rotation",
                                              "scale", "components", "children", "$file", "$path", "$origin"};

// While a node of an expanded tree is read, errors name the file and JSON path where the node
// is written (see ExpandTemplate), and its overridden keys where they are written.
class NodePlace {
 public:
  NodePlace(LoadContext& ctx, const nlohmann::json& node)
      : _ctx(ctx), _file(ctx.file), _path(ctx.path), _origins(ctx.origins) {
    // Cleared even when the node is not an object, so that overrides recorded for the enclosing
    // node do not redirect keys in this one.
    _ctx.origins = nullptr;
    if (!node.is_object()) return;
    auto file = node.find("$file");
    auto path = node.find("$path");
    // The place moves only when both marks are texts; otherwise the file and path reached so far
    // stay in use.
    if (file != node.end() && file->is_string() && path != node.end() && path->is_string()) {
      _ctx.file = file->get<std::string>();
      _ctx.path.clear();
      // An empty path means the top of that file. No piece is pushed, so an error there reads
      // "(root)".
      if (!path->get_ref<const std::string&>().empty()) _ctx.path.push_back(path->get<std::string>());
    }
    // Points into the node itself, so the node must outlive this scope.
    if (auto origins = node.find("$origin"); origins != node.end()) _ctx.origins = &*origins;
  }
  ~NodePlace() {
    _ctx.file = std::move(_file);
    _ctx.path = std::move(_path);
    _ctx.origins = _origins;
  }
  NodePlace(const NodePlace&) = delete;
  NodePlace& operator=(const NodePlace&) = delete;

 private:
  LoadContext& _ctx;
  std::string _file;
  std::vector<std::string> _path;
  const nlohmann::json* _origins;
};

// Builds an object tree from an expanded node, depth first. Mistakes are recorded and reading goes
// on where it can, so one pass reports many of them; whoever runs the builder decides afterwards
// whether to keep the tree.
struct Builder {
  Scene& scene;
  Resources& resources;
  std::vector<JsonError>& errors;
  std::vector<std::function<void()>> deferred;
  bool validateOnly;

  // level: the object's depth in the instance, 1 for its root.
  GameObject* Build(const nlohmann::json& node, Transform* parent, LoadContext& ctx, int level = 1) {
    if (!node.is_object()) {
      ctx.Error("expected an object, got " + JsonTypeName(node));
      return nullptr;
    }
    // The root is level 1, so objects at level kMaxObjectDepth are still built and their children
    // are refused.
    if (level > kMaxObjectDepth) {
      ctx.Error("objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels; flatten the tree");
      return nullptr;
    }
    NodePlace place(ctx, node);
    std::string name = "GameObject";
    if (auto n = node.find("name"); n != node.end()) {
      auto scope = ctx.Key("name");
      // A bad name stops before any object is created, so nothing needs to be undone for this
      // node.
      if (!FieldTraits<std::string>::Read(*n, name, ctx)) return nullptr;
    }
    // The object joins the scene here. Later mistakes in this node do not remove it; the caller
    // discards the whole tree from its root.
    GameObject& object = scene.CreateObject(name, parent);
    ReadObjectFields(object, node, ctx);
    // Deferred references take this as the object their relative paths start from.
    ctx.self = &object;
    if (auto comps = node.find("components"); comps != node.end()) {
      auto scope = ctx.Key("components");
      if (!comps->is_array()) {
        ctx.Error("expected a list of components, got " + JsonTypeName(*comps));
      } else {
        for (std::size_t i = 0; i < comps->size(); ++i) {
          auto index = ctx.Index(i);
          const auto& def = (*comps)[i];
          NodePlace componentPlace(ctx, def);
          ctx.self = &object;
          // When no component comes back, the loop goes on to the next entry, so later components
          // are still checked.
          if (auto component = ComponentRegistry::Instance().Create(def, ctx)) object.AttachComponent(std::move(component));
        }
      }
    }
    if (auto children = node.find("children"); children != node.end()) {
      auto scope = ctx.Key("children");
      if (!children->is_array()) {
        ctx.Error("expected a list of children, got " + JsonTypeName(*children));
      } else {
        for (std::size_t i = 0; i < children->size(); ++i) {
          auto index = ctx.Index(i);
          // The result is not needed: a failed child has recorded its error, and its siblings are
          // still read.
          Build((*children)[i], &object.transform(), ctx, level + 1);
        }
      }
    }
    // A misspelt key such as "positon" is an error and fails the load instead of being ignored.
    for (auto it = node.begin(); it != node.end(); ++it)
      if (std::find(kObjectKeys.begin(), kObjectKeys.end(), it.key()) == kObjectKeys.end()) {
        auto scope = ctx.Key(it.key());
        ctx.Error("unknown object key \"" + it.key() +
                  "\"; objects have name, tag, layer, active, position, rotation, scale, components, children, template");
      }
    return &object;
  }

  void ReadObjectFields(GameObject& object, const nlohmann::json& node, LoadContext& ctx) {
    if (auto v = node.find("tag"); v != node.end()) {
      auto scope = ctx.Key("tag");
      FieldTraits<std::string>::Read(*v, object.tag, ctx);
    }
    if (auto v = node.find("layer"); v != node.end()) {
      auto scope = ctx.Key("layer");
      int layer = 0;
      if (FieldTraits<int>::Read(*v, layer, ctx)) {
        // Both ends are allowed: 31 is set, 32 is reported and the object keeps its earlier layer.
        if (layer < 0 || layer > 31) ctx.Error("layer must be 0 to 31");
        else object.SetLayer(layer);
      }
    }
    if (auto v = node.find("active"); v != node.end()) {
      auto scope = ctx.Key("active");
      bool active = true;
      if (FieldTraits<bool>::Read(*v, active, ctx)) object.SetActive(active);
    }
    Vec3 value;
    if (auto v = node.find("position"); v != node.end()) {
      auto scope = ctx.Key("position");
      if (FieldTraits<Vec3>::Read(*v, value, ctx)) object.transform().SetLocalPosition(value);
    }
    if (auto v = node.find("rotation"); v != node.end()) {
      auto scope = ctx.Key("rotation");
      if (FieldTraits<Vec3>::Read(*v, value, ctx)) object.transform().SetLocalEulerAngles(value);
    }
    if (auto v = node.find("scale"); v != node.end()) {
      auto scope = ctx.Key("scale");
      Vec3 s{1, 1, 1};
      if (FieldTraits<Vec3>::Read(*v, s, ctx)) {
        // A scale of two numbers leaves depth unscaled: [2, 3] becomes (2, 3, 1).
        if (v->size() == 2) s.z = 1;
        object.transform().SetLocalScale(s);
      }
    }
  }
};

}  // namespace

GameObject* Resources::InstantiateJson(Scene& scene, const nlohmann::json& definition, const std::string& fileLabel,
                                       Transform* parent, std::vector<JsonError>* errorsOut) {
  // With no position or rotation given, those written in the definition stand.
  return Build(scene, definition, fileLabel, std::nullopt, std::nullopt, parent, errorsOut);
}

GameObject* Resources::Build(Scene& scene, const nlohmann::json& definition, const std::string& fileLabel,
                             std::optional<Vec3> position, std::optional<Vec3> rotation, Transform* parent,
                             std::vector<JsonError>* errorsOut) {
  std::vector<JsonError> errors;
  // The builder and the context share this one error list, so the checks below see errors from
  // both.
  Builder builder{scene, *this, errors, {}, false};
  LoadContext ctx;
  ctx.file = fileLabel;
  ctx.errors = &errors;
  ctx.deferred = &builder.deferred;
  ctx.resources = this;
  // Lifecycle waits until the whole instance exists and its references are resolved.
  scene.BeginInstance();
  GameObject* root = builder.Build(definition, parent, ctx);
  // References are resolved only in a tree without errors; in a partial one, a missing object
  // would add misleading follow-up errors. Resolving can itself record errors, which is why the
  // list is tested again below.
  if (root && errors.empty())
    for (auto& resolve : builder.deferred) resolve();
  if (!root || !errors.empty()) {
    // The root is null when its own node could not be built, and then there is no tree to discard.
    scene.AbandonInstance();
    if (root) scene.DiscardInstance(*root);
    ReportErrors(errors);
    if (errorsOut) errorsOut->insert(errorsOut->end(), errors.begin(), errors.end());
    return nullptr;
  }
  // Replaces the placement from the definition before the instance ends, so components start with
  // the final values.
  if (position) root->transform().SetLocalPosition(*position);
  if (rotation) root->transform().SetLocalEulerAngles(*rotation);
  scene.EndInstance(*root);
  return root;
}

GameObject* Resources::Instantiate(Scene& scene, const std::string& resourcePath, std::optional<Vec3> position,
                                   std::optional<Vec3> rotation, Transform* parent, std::vector<JsonError>* errorsOut) {
  std::vector<JsonError> errors;
  // Holding the shared pointer keeps the tree alive through the build, even if the cache is
  // cleared meanwhile.
  auto tree = Template(resourcePath, errors);
  if (!tree) {
    ReportErrors(errors);
    if (errorsOut) errorsOut->insert(errorsOut->end(), errors.begin(), errors.end());
    return nullptr;
  }
  // The label is remembered because FileLabel may search the disk, which would otherwise happen on
  // every instantiation.
  auto label = _instanceLabels.find(resourcePath);
  if (label == _instanceLabels.end()) label = _instanceLabels.emplace(resourcePath, FileLabel(resourcePath)).first;
  return Build(scene, *tree, label->second, position, rotation, parent, errorsOut);
}

// Loads a template and the JSON documents its texts name ahead of use. Errors are dropped here: a
// failed template is not cached, so Instantiate meets the same errors and reports them.
void Resources::Warm(const std::string& resourcePath) {
  std::vector<JsonError> errors;
  auto tree = Template(resourcePath, errors);
  if (!tree) return;
  // An explicit stack visits every value in the tree without recursion. The tree pointer above
  // keeps the nodes valid while they are on it.
  std::vector<const nlohmann::json*> walk{tree.get()};
  std::set<std::string> seen;
  while (!walk.empty()) {
    const nlohmann::json* node = walk.back();
    walk.pop_back();
    if (node->is_structured()) {
      for (const auto& child : *node) walk.push_back(&child);
    } else if (node->is_string()) {
      // Resource paths name a folder; plain words, colours and object names do not.
      const auto& text = node->get_ref<const std::string&>();
      // The cheap tests come first: a text without a slash or one already seen never reaches the
      // disk search in Exists.
      if (text.find('/') != std::string::npos && seen.insert(text).second && Exists(text)) Json(text);
    }
  }
}

// Parses every JSON file under the roots and builds those that look like templates; other data
// files are checked only for being readable JSON.
std::vector<JsonError> Resources::ValidateAll() {
  std::vector<JsonError> all;
  std::set<std::string> seen;
  for (const auto& root : _roots) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) continue;
    for (auto& entry : fs::recursive_directory_iterator(root, ec)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
      // Makes the path the rest of the class uses: root/Doors/red.json becomes "Doors/red", with
      // forward slashes on every platform.
      std::string resourcePath = fs::relative(entry.path(), root).replace_extension().generic_string();
      // The same path under a later root is skipped, since Locate would find the file in the
      // earlier root anyway.
      if (!seen.insert(resourcePath).second) continue;
      JsonError error;
      auto json = Json(resourcePath, &error);
      if (!json) {
        all.push_back(error);
        continue;
      }
      bool isTemplate = json->is_object() && (json->contains("components") || json->contains("children") ||
                                              json->contains("template"));
      if (!isTemplate) continue;
      auto errors = ValidateTemplate(resourcePath);
      all.insert(all.end(), errors.begin(), errors.end());
    }
  }
  // A fault in a nested template can turn up again through each template that includes it, so
  // repeats are removed.
  return DistinctErrors(all);
}

std::vector<JsonError> Resources::ValidateTemplate(const std::string& resourcePath) {
  std::vector<JsonError> errors;
  auto tree = Template(resourcePath, errors);
  if (!tree) return errors;
  Scene scratch;
  // Code that asks the scratch scene for its Resources service gets this same object.
  scratch.SetService<Resources>(this);
  Builder builder{scratch, *this, errors, {}, true};
  LoadContext ctx;
  ctx.file = FileLabel(resourcePath);
  ctx.errors = &errors;
  ctx.deferred = &builder.deferred;
  ctx.resources = this;
  ctx.validateOnly = true;
  scratch.BeginInstance();
  GameObject* built = builder.Build(*tree, nullptr, ctx);
  // Unlike Build, this runs even after errors, so dangling references are reported together with
  // the other mistakes.
  for (auto& resolve : builder.deferred) resolve();
  // The instance is abandoned and never ended, since the objects are built only to be checked.
  scratch.AbandonInstance();
  if (built) scratch.DiscardInstance(*built);
  return errors;
}

bool Resources::ReadRecordFile(const std::string& resourcePath,
                               const std::function<void(const nlohmann::json&, LoadContext&)>& read,
                               std::vector<JsonError>* errors) {
  JsonError error;
  auto json = Json(resourcePath, &error);
  if (!json) {
    if (errors) errors->push_back(error);
    return false;
  }
  // A separate list makes the result depend on this file alone, not on errors the caller has
  // already gathered.
  std::vector<JsonError> local;
  LoadContext ctx;
  ctx.file = FileLabel(resourcePath);
  ctx.errors = &local;
  ctx.resources = this;
  // The context has no deferred list or object, so reference fields read here keep their path but
  // are not resolved.
  read(*json, ctx);
  if (!local.empty()) {
    if (errors) errors->insert(errors->end(), local.begin(), local.end());
    ReportErrors(local);
    return false;
  }
  return true;
}

void Resources::ServeDocument(const std::string& resourcePath, nlohmann::json document, std::string fileLabel) {
  // Drops what was cached under this path first, so that Template expands the new document instead
  // of returning the earlier tree.
  StopServing(resourcePath);
  _served[resourcePath] = {std::make_shared<const nlohmann::json>(std::move(document)), std::move(fileLabel)};
}

void Resources::StopServing(const std::string& resourcePath) {
  // What was built from an earlier document must not outlive it.
  _served.erase(resourcePath);
  // With these entries gone, the next request for this path goes back to the content folders.
  _json.erase(resourcePath);
  _templates.erase(resourcePath);
  _instanceLabels.erase(resourcePath);
}

// Looks only at served documents; null means none is served, even if a file of that path exists.
std::shared_ptr<const nlohmann::json> Resources::ServedDocument(const std::string& resourcePath) const {
  auto it = _served.find(resourcePath);
  return it == _served.end() ? nullptr : it->second.document;
}

// Served documents stay, because they were handed in by a caller and could not be read again from
// disk.
void Resources::ClearCache() {
  _json.clear();
  _templates.clear();
  _instanceLabels.clear();
  _records.clear();
}

void Resources::ReportErrors(const std::vector<JsonError>& errors) {
  // Repeated errors are logged once.
  for (const auto& e : DistinctErrors(errors)) Log::Error(e.ToString());
}

}  // namespace rb
