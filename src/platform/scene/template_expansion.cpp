#include "platform/scene/template_expansion.h"

namespace rb {

namespace {

void TagFile(nlohmann::json& node, const std::string& file) {
  if (!node.is_object()) return;
  node["$file"] = file;
  if (auto c = node.find("components"); c != node.end() && c->is_array())
    for (auto& comp : *c)
      if (comp.is_object()) comp["$file"] = file;
}

std::string Join(const std::string& where, const std::string& piece) {
  if (where.empty()) return piece;
  return piece.front() == '[' ? where + piece : where + "." + piece;
}

void MergeComponents(nlohmann::json& base, const nlohmann::json& overrides, const std::string& file) {
  std::map<std::string, int> seen;
  for (const auto& over : overrides) {
    if (!over.is_object() || !over.contains("type") || !over["type"].is_string()) {
      base.push_back(over);
      continue;
    }
    std::string type = over["type"];
    int wanted = seen[type]++;
    int index = -1;
    int count = 0;
    for (std::size_t i = 0; i < base.size(); ++i)
      if (base[i].is_object() && base[i].value("type", std::string()) == type && count++ == wanted) {
        index = static_cast<int>(i);
        break;
      }
    if (index < 0) {
      nlohmann::json added = over;
      added["$file"] = file;
      base.push_back(std::move(added));
      continue;
    }
    auto& target = base[static_cast<std::size_t>(index)];
    for (auto it = over.begin(); it != over.end(); ++it) target[it.key()] = it.value();
    target["$file"] = file;
  }
}

}  // namespace

nlohmann::json ExpandTemplate(const nlohmann::json& node, const std::string& file, const TemplateLoader& loadBase,
                              std::vector<JsonError>& errors, const std::string& where) {
  if (!node.is_object()) return node;
  nlohmann::json result;
  auto templateIt = node.find("template");
  if (templateIt != node.end()) {
    if (!templateIt->is_string()) {
      errors.push_back({file, Join(where, "template"), "expected a template path, got " + JsonTypeName(*templateIt)});
      result = nlohmann::json::object();
    } else if (auto base = loadBase(templateIt->get<std::string>())) {
      result = *base;
    } else {
      errors.push_back({file, Join(where, "template"), "cannot load template \"" + templateIt->get<std::string>() + "\""});
      result = nlohmann::json::object();
    }
  } else {
    result = nlohmann::json::object();
    result["$file"] = file;
  }

  for (auto it = node.begin(); it != node.end(); ++it) {
    const std::string& key = it.key();
    if (key == "template") continue;
    if (key == "components" && it->is_array()) {
      if (!result.contains("components") || !result["components"].is_array()) {
        nlohmann::json comps = *it;
        for (auto& c : comps)
          if (c.is_object()) c["$file"] = file;
        result["components"] = std::move(comps);
      } else {
        MergeComponents(result["components"], *it, file);
      }
      continue;
    }
    if (key == "children" && it->is_array()) {
      nlohmann::json& children = result["children"];
      if (!children.is_array()) children = nlohmann::json::array();
      for (std::size_t i = 0; i < it->size(); ++i) {
        const auto& child = (*it)[i];
        std::string childWhere = Join(where, "children[" + std::to_string(i) + "]");
        nlohmann::json expanded = ExpandTemplate(child, file, loadBase, errors, childWhere);
        // A child with the name of an inherited child changes it instead of adding one.
        bool merged = false;
        if (templateIt != node.end() && child.is_object() && child.contains("name") && !child.contains("template")) {
          for (auto& existing : children)
            if (existing.is_object() && existing.value("name", std::string()) == child.value("name", std::string())) {
              for (auto e = expanded.begin(); e != expanded.end(); ++e) {
                if (e.key() == "components" && existing.contains("components"))
                  MergeComponents(existing["components"], e.value(), file);
                else if (e.key() != "$file")
                  existing[e.key()] = e.value();
              }
              merged = true;
              break;
            }
        }
        if (!merged) children.push_back(std::move(expanded));
      }
      continue;
    }
    result[key] = it.value();
  }
  if (templateIt == node.end()) TagFile(result, file);
  return result;
}

}  // namespace rb
