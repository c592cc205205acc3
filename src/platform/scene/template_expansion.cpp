/*
 * Builds a new tree from a template tree, top down, leaving its input untouched. ExpandTemplate
 * starts Expand at level 1; Expand takes a node's base from loadBase, or an empty object, lays the
 * node's own keys over it and calls itself for the children. On the way it writes the "$" tags
 * that tell where values were written. Content errors go into the caller's vector and the walk
 * carries on, so one call can collect several and still return a tree.
 */
#include "platform/scene/template_expansion.h"

#include <algorithm>
#include <map>
#include <utility>

namespace rb {

namespace {

std::string Join(const std::string& where, const std::string& piece) {
  // A piece starting with "[" is an index and takes no dot: "a" and "[0]" give "a[0]", while
  // "children[2]" and "template" give "children[2].template".
  if (where.empty()) return piece;
  return !piece.empty() && piece.front() == '[' ? where + piece : where + "." + piece;
}

// Keys the expansion adds for the loader; they are never content.
bool IsInternalKey(const std::string& key) { return !key.empty() && key.front() == '$'; }

// The text under key, or null when it is missing or not a text (the loader reports that).
const std::string* TextAt(const nlohmann::json& node, const char* key) {
  if (!node.is_object()) return nullptr;
  auto it = node.find(key);
  return it != node.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
}

void Tag(nlohmann::json& node, const std::string& file, const std::string& where) {
  node["$file"] = file;
  node["$path"] = where;
}

// Key of node was written in file, in the node at where there.
void NoteOrigin(nlohmann::json& node, const std::string& key, const std::string& file, const std::string& where) {
  // The first note creates "$origin"; a later override of the same key replaces the pair, so the
  // last writer is the one blamed.
  node["$origin"][key] = nlohmann::json::array({file, where});
}

// A copy of a components list with each component tagged with where it is written.
nlohmann::json TaggedComponents(const nlohmann::json& list, const std::string& file, const std::string& where) {
  nlohmann::json comps = list;
  for (std::size_t i = 0; i < comps.size(); ++i)
    if (comps[i].is_object()) Tag(comps[i], file, Join(where, "components[" + std::to_string(i) + "]"));
  return comps;
}

// Overrides are tagged; each key they change keeps its origin.
void MergeComponents(nlohmann::json& base, const nlohmann::json& overrides) {
  // Counts the overrides of each type so far, so the n-th one looks for the n-th of that type in
  // base. With base [Sprite, Body, Sprite], two Sprite overrides change entries 0 and 2, and a
  // third is appended.
  std::map<std::string, int> seen;
  for (const auto& over : overrides) {
    const std::string* type = TextAt(over, "type");
    if (!type) {
      base.push_back(over);
      continue;
    }
    int wanted = seen[*type]++;
    nlohmann::json* target = nullptr;
    int count = 0;
    for (auto& existing : base)
      if (const std::string* t = TextAt(existing, "type"); t && *t == *type && count++ == wanted) {
        target = &existing;
        break;
      }
    if (!target) {
      base.push_back(over);
      continue;
    }
    // The target keeps its own "$file" and "$path", as internal keys are skipped; only the changed
    // keys point to the override.
    const std::string* file = TextAt(over, "$file");
    const std::string* where = TextAt(over, "$path");
    for (auto it = over.begin(); it != over.end(); ++it) {
      if (IsInternalKey(it.key())) continue;
      (*target)[it.key()] = it.value();
      if (file && where) NoteOrigin(*target, it.key(), *file, *where);
    }
  }
}

// Levels of objects in an expanded tree (1 for an object without children), without recursion.
int ObjectDepth(const nlohmann::json& root) {
  int deepest = 0;
  std::vector<std::pair<const nlohmann::json*, int>> stack{{&root, 1}};
  while (!stack.empty()) {
    auto [node, level] = stack.back();
    stack.pop_back();
    deepest = std::max(deepest, level);
    if (!node->is_object()) continue;
    if (auto c = node->find("children"); c != node->end() && c->is_array())
      for (const auto& child : *c) stack.emplace_back(&child, level + 1);
  }
  return deepest;
}

// What stays the same through one expansion. The members are references, so it must not outlive
// the call that made it.
struct Expansion {
  const std::string& file;
  const TemplateLoader& loadBase;
  std::vector<JsonError>& errors;

  // A child with the name of an inherited child changes it instead of adding one.
  bool MergeNamedChild(nlohmann::json& children, const nlohmann::json& child, nlohmann::json& expanded,
                       const std::string& where) {
    const std::string* name = TextAt(child, "name");
    // A child that names a template is added as its own object even when an inherited one shares
    // its name.
    if (!name || child.contains("template")) return false;
    for (auto& existing : children) {
      const std::string* existingName = TextAt(existing, "name");
      if (!existingName || *existingName != *name) continue;
      for (auto e = expanded.begin(); e != expanded.end(); ++e) {
        if (IsInternalKey(e.key())) continue;
        auto comps = existing.find("components");
        // Only two component lists merge; another key replaces the inherited value whole, nested
        // "children" included.
        if (e.key() == "components" && e->is_array() && comps != existing.end() && comps->is_array()) {
          MergeComponents(*comps, e.value());
        } else {
          existing[e.key()] = e.value();
          NoteOrigin(existing, e.key(), file, where);
        }
      }
      return true;
    }
    return false;
  }

  // level: the object's depth in this file, 1 for the root.
  nlohmann::json Expand(const nlohmann::json& node, const std::string& where, int level) {
    if (!node.is_object()) return node;
    nlohmann::json result;
    auto templateIt = node.find("template");
    bool instance = templateIt != node.end();
    if (instance) {
      std::string at = Join(where, "template");
      if (!templateIt->is_string()) {
        errors.push_back({file, at, "expected a template path, got " + JsonTypeName(*templateIt)});
      } else if (auto base = loadBase(templateIt->get<std::string>())) {
        // The base's root takes this node's place, so its deepest object lands at level - 1 +
        // depth: at level 3 a base of depth 126 reaches 128 and fits, one of 127 is refused.
        if (level - 1 + ObjectDepth(*base) > kMaxObjectDepth)
          errors.push_back({file, at,
                            "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels through \"" +
                                templateIt->get<std::string>() + "\"; flatten the tree"});
        else
          result = *base;
      } else {
        errors.push_back({file, at, "cannot load template \"" + templateIt->get<std::string>() + "\""});
      }
      // After a failed load, or with a base that is no object, the node's own keys still need an
      // object to land on.
      if (!result.is_object()) result = nlohmann::json::object();
    } else {
      result = nlohmann::json::object();
      // An instance skips this and keeps the tags of its base, which is why its plain keys get
      // "$origin" below.
      Tag(result, file, where);
    }

    for (auto it = node.begin(); it != node.end(); ++it) {
      const std::string& key = it.key();
      if (key == "template") continue;
      if (key == "components" && it->is_array()) {
        nlohmann::json comps = TaggedComponents(*it, file, where);
        auto existing = result.find("components");
        if (existing == result.end() || !existing->is_array()) result["components"] = std::move(comps);
        else MergeComponents(*existing, comps);
        continue;
      }
      if (key == "children" && it->is_array()) {
        nlohmann::json& children = result["children"];
        if (!children.is_array()) children = nlohmann::json::array();
        for (std::size_t i = 0; i < it->size(); ++i) {
          const auto& child = (*it)[i];
          std::string childWhere = Join(where, "children[" + std::to_string(i) + "]");
          // Also bounds the recursion: a child at level 129 is reported and left out instead of
          // expanded.
          if (level + 1 > kMaxObjectDepth) {
            errors.push_back({file, childWhere,
                              "children nested deeper than " + std::to_string(kMaxObjectDepth) +
                                  " levels; flatten the tree or split it into templates"});
            continue;
          }
          nlohmann::json expanded = Expand(child, childWhere, level + 1);
          // Outside an instance, children of one name stay separate. expanded is moved only when
          // the merge did not take it.
          if (!(instance && MergeNamedChild(children, child, expanded, childWhere))) children.push_back(std::move(expanded));
        }
        continue;
      }
      result[key] = it.value();
      if (instance) NoteOrigin(result, key, file, where);
    }
    return result;
  }
};

}  // namespace

nlohmann::json ExpandTemplate(const nlohmann::json& node, const std::string& file, const TemplateLoader& loadBase,
                              std::vector<JsonError>& errors, const std::string& where) {
  return Expansion{file, loadBase, errors}.Expand(node, where, 1);
}

}  // namespace rb
