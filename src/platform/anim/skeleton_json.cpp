/*
 * Turns skeleton JSON into a SkeletonData, gathering errors as it goes instead of stopping at the
 * first. Parts are read before skins and animations, because those refer to parts by name and the
 * names are resolved to indices in the part list. Results are folded as `ok = call && ok`, with
 * the call first so that it runs even after an earlier failure. Key and Index scopes stay alive
 * while a nested value is read, so its errors carry its path. A false result can leave a partly
 * filled skeleton behind.
 */
#include "platform/anim/skeleton_json.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/base/json_io.h"
#include "platform/render/shape_json.h"

namespace rb {
namespace {

using nlohmann::json;

bool ExpectObject(const json& j, LoadContext& ctx) {
  if (j.is_object()) return true;
  ctx.Error("expected an object, got " + JsonTypeName(j));
  return false;
}

// Every key of an object must be one of `known`.
bool CheckKeys(const json& j, std::initializer_list<const char*> known, LoadContext& ctx) {
  bool ok = true;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (std::find_if(known.begin(), known.end(), [&](const char* k) { return it.key() == k; }) != known.end())
      continue;
    auto scope = ctx.Key(it.key());
    std::string names;
    for (const char* k : known) names += std::string(names.empty() ? "" : ", ") + k;
    ctx.Error("unknown key; expected one of " + names);
    ok = false;
  }
  return ok;
}

// A missing key counts as success and leaves `out` as it was, so the caller's initial value is the
// default.
template <typename T>
bool ReadKey(const json& j, const char* key, T& out, LoadContext& ctx) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  auto scope = ctx.Key(key);
  return FieldTraits<T>::Read(*it, out, ctx);
}

// A scale is [x, y] or one number for both.
bool ReadScale(const json& j, Vec2& out, LoadContext& ctx) {
  if (j.is_number()) {
    // Read into a local first, so a failed read leaves `out` alone; 2 gives {2, 2}.
    float both = 1;
    if (!FieldTraits<float>::Read(j, both, ctx)) return false;
    out = {both, both};
    return true;
  }
  return FieldTraits<Vec2>::Read(j, out, ctx);
}

bool ReadAttachments(const json& j, std::map<std::string, std::vector<Shape>>& out, LoadContext& ctx) {
  if (!ExpectObject(j, ctx)) return false;
  bool ok = true;
  for (auto it = j.begin(); it != j.end(); ++it) {
    auto scope = ctx.Key(it.key());
    // out[...] creates the entry even if its shapes fail to read, so the later check that an
    // attachment name exists does not add a second error for the same mistake.
    ok = FieldTraits<std::vector<Shape>>::Read(*it, out[it.key()], ctx) && ok;
  }
  return ok;
}

int PartIndex(const SkeletonData& data, const std::string& name, LoadContext& ctx) {
  int index = data.FindPart(name);
  if (index < 0) ctx.Error("no part named \"" + name + "\"");
  return index;
}

// Names are looked up among the parts read so far, which excludes this one, so a part that names
// itself as parent gets an error.
bool ReadPart(const json& j, SkeletonData& data, LoadContext& ctx) {
  if (!ExpectObject(j, ctx)) return false;
  bool ok = CheckKeys(j, {"name", "parent", "x", "y", "rotation", "scale", "color", "attachment", "attachments"}, ctx);
  SkeletonPart part;
  ok = ReadKey(j, "name", part.name, ctx) && ok;
  if (part.name.empty()) {
    ctx.Error("a part needs a \"name\"");
    ok = false;
  } else if (data.FindPart(part.name) >= 0) {
    ctx.Error("a second part named \"" + part.name + "\"");
    ok = false;
  }
  std::string parent;
  ok = ReadKey(j, "parent", parent, ctx) && ok;
  if (!parent.empty()) {
    auto scope = ctx.Key("parent");
    part.parent = data.FindPart(parent);
    if (part.parent < 0) {
      ctx.Error("no part named \"" + parent + "\" listed before this one");
      ok = false;
    }
  }
  ok = ReadKey(j, "x", part.position.x, ctx) && ok;
  ok = ReadKey(j, "y", part.position.y, ctx) && ok;
  ok = ReadKey(j, "rotation", part.rotation, ctx) && ok;
  if (auto it = j.find("scale"); it != j.end()) {
    auto scope = ctx.Key("scale");
    ok = ReadScale(*it, part.scale, ctx) && ok;
  }
  ok = ReadKey(j, "color", part.color, ctx) && ok;
  ok = ReadKey(j, "attachment", part.attachment, ctx) && ok;
  if (auto it = j.find("attachments"); it != j.end()) {
    auto scope = ctx.Key("attachments");
    ok = ReadAttachments(*it, part.attachments, ctx) && ok;
  }
  // Checked only after both keys are read. An empty name is allowed and means the part draws
  // nothing.
  if (!part.attachment.empty() && !part.attachments.contains(part.attachment)) {
    auto scope = ctx.Key("attachment");
    ctx.Error("no attachment named \"" + part.attachment + "\" on this part");
    ok = false;
  }
  // Added even when something in it was wrong, so that later parts, skins and animations naming it
  // do not fail as well.
  data.parts.push_back(std::move(part));
  return ok;
}

// Overrides are stored under the part's index, which is how SkeletonPose looks them up. The body
// of an unknown part is skipped.
bool ReadSkin(const json& j, Skin& skin, const SkeletonData& data, LoadContext& ctx) {
  if (!ExpectObject(j, ctx)) return false;
  bool ok = true;
  for (auto it = j.begin(); it != j.end(); ++it) {
    auto scope = ctx.Key(it.key());
    int index = PartIndex(data, it.key(), ctx);
    if (index < 0 || !ExpectObject(*it, ctx)) {
      ok = false;
      continue;
    }
    ok = CheckKeys(*it, {"color", "attachment", "attachments"}, ctx) && ok;
    SkinPart& sp = skin.parts[index];
    // Colour and attachment are set only when their key is present, so a skin that leaves them out
    // keeps the part's own.
    if (it->contains("color")) {
      Color c;
      ok = ReadKey(*it, "color", c, ctx) && ok;
      sp.color = c;
    }
    if (it->contains("attachment")) {
      std::string a;
      ok = ReadKey(*it, "attachment", a, ctx) && ok;
      sp.attachment = a;
    }
    if (auto a = it->find("attachments"); a != it->end()) {
      auto s = ctx.Key("attachments");
      ok = ReadAttachments(*a, sp.attachments, ctx) && ok;
    }
    const SkeletonPart& part = data.parts[index];
    // A skin may pick an attachment it brings itself or one the part already has. An empty name
    // passes, since it hides the part.
    if (sp.attachment && !sp.attachment->empty() && !sp.attachments.contains(*sp.attachment) &&
        !part.attachments.contains(*sp.attachment)) {
      auto s = ctx.Key("attachment");
      ctx.Error("no attachment named \"" + *sp.attachment + "\" on part \"" + part.name + "\"");
      ok = false;
    }
  }
  return ok;
}

template <typename T>
void AddKey(std::vector<Key<T>>& channel, float time, T value, bool stepped) {
  channel.push_back({time, std::move(value), stepped});
}

bool ReadTimeline(const json& j, PartTimeline& tl, LoadContext& ctx) {
  if (!j.is_array()) {
    ctx.Error("expected a list of keys, got " + JsonTypeName(j));
    return false;
  }
  bool ok = true;
  for (std::size_t i = 0; i < j.size(); ++i) {
    auto scope = ctx.Index(i);
    const json& k = j[i];
    if (!ExpectObject(k, ctx)) {
      ok = false;
      continue;
    }
    ok = CheckKeys(k, {"time", "x", "y", "rotation", "scale", "color", "attachment", "curve"}, ctx) && ok;
    float time = 0;
    ok = ReadKey(k, "time", time, ctx) && ok;
    if (time < 0) {
      auto s = ctx.Key("time");
      ctx.Error("a key time is seconds from the start, 0 or more");
      ok = false;
    }
    std::string curve = "linear";
    ok = ReadKey(k, "curve", curve, ctx) && ok;
    if (curve != "linear" && curve != "stepped") {
      auto s = ctx.Key("curve");
      ctx.Error("expected \"linear\" or \"stepped\"");
      ok = false;
    }
    bool stepped = curve == "stepped";
    // A channel the key does not name gets nothing, so it blends straight across that key. With
    // {time 0, x 0}, {time 1, y 5} and {time 2, x 10}, channel x holds two keys and reads 5 at
    // time 1.
    for (auto [key, channel] : {std::pair{"x", &tl.x}, std::pair{"y", &tl.y}, std::pair{"rotation", &tl.rotation}}) {
      if (!k.contains(key)) continue;
      float v = 0;
      if (ReadKey(k, key, v, ctx)) AddKey(*channel, time, v, stepped);
      else ok = false;
    }
    if (auto it = k.find("scale"); it != k.end()) {
      auto s = ctx.Key("scale");
      Vec2 scale;
      if (ReadScale(*it, scale, ctx)) AddKey(tl.scale, time, scale, stepped);
      else ok = false;
    }
    if (k.contains("color")) {
      Color c;
      if (ReadKey(k, "color", c, ctx)) AddKey(tl.color, time, c, stepped);
      else ok = false;
    }
    if (auto it = k.find("attachment"); it != k.end()) {
      std::string a;
      // null becomes the empty name, which shows no shapes. Names cannot be blended, so the key is
      // stepped whatever its curve says.
      if (it->is_null() || ReadKey(k, "attachment", a, ctx)) AddKey(tl.attachment, time, a, true);
      else ok = false;
    }
  }
  // Sample and LastTime need each channel ordered by time, while the file may list keys in any
  // order. The sort is stable, so of two keys at the same time the one later in the file wins from
  // that moment on.
  auto byTime = [](auto& ch) {
    std::stable_sort(ch.begin(), ch.end(), [](auto& a, auto& b) { return a.time < b.time; });
  };
  byTime(tl.x), byTime(tl.y), byTime(tl.rotation), byTime(tl.scale), byTime(tl.color), byTime(tl.attachment);
  return ok;
}

float LastTime(const PartTimeline& tl) {
  float t = 0;
  auto last = [&](auto& ch) {
    if (!ch.empty()) t = std::max(t, ch.back().time);
  };
  last(tl.x), last(tl.y), last(tl.rotation), last(tl.scale), last(tl.color), last(tl.attachment);
  return t;
}

bool ReadAnimation(const json& j, SkeletonAnimationClip& clip, const SkeletonData& data, LoadContext& ctx) {
  if (!ExpectObject(j, ctx)) return false;
  bool ok = CheckKeys(j, {"duration", "parts", "events"}, ctx);
  if (auto it = j.find("parts"); it != j.end()) {
    auto scope = ctx.Key("parts");
    if (!ExpectObject(*it, ctx)) {
      ok = false;
    } else {
      for (auto p = it->begin(); p != it->end(); ++p) {
        auto s = ctx.Key(p.key());
        PartTimeline tl;
        tl.part = PartIndex(data, p.key(), ctx);
        // The keys are read even if the part is unknown, so their own errors show up too; the
        // timeline is then dropped.
        ok = tl.part >= 0 && ok;
        ok = ReadTimeline(*p, tl, ctx) && ok;
        if (tl.part >= 0) clip.timelines.push_back(std::move(tl));
      }
    }
  }
  if (auto it = j.find("events"); it != j.end()) {
    auto scope = ctx.Key("events");
    if (!it->is_array()) {
      ctx.Error("expected a list of events, got " + JsonTypeName(*it));
      ok = false;
    } else {
      for (std::size_t i = 0; i < it->size(); ++i) {
        auto s = ctx.Index(i);
        const json& e = (*it)[i];
        if (!ExpectObject(e, ctx)) {
          ok = false;
          continue;
        }
        ok = CheckKeys(e, {"time", "name", "int", "float", "string"}, ctx) && ok;
        AnimationEvent ev;
        ok = ReadKey(e, "time", ev.time, ctx) && ok;
        ok = ReadKey(e, "name", ev.name, ctx) && ok;
        ok = ReadKey(e, "int", ev.intValue, ctx) && ok;
        ok = ReadKey(e, "float", ev.floatValue, ctx) && ok;
        ok = ReadKey(e, "string", ev.stringValue, ctx) && ok;
        if (ev.name.empty()) {
          ctx.Error("an event needs a \"name\"");
          ok = false;
        }
        clip.events.push_back(std::move(ev));
      }
      // Stable, so events at the same time keep their file order. The duration below takes the
      // last event as the latest.
      std::stable_sort(clip.events.begin(), clip.events.end(),
                       [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
  }
  // Without a "duration" the clip ends at its latest key or event: keys up to 0.8 and an event at
  // 1.0 give 1.0. A written duration may be longer, say 1.5, but 0.5 would be an error here.
  float last = clip.events.empty() ? 0 : clip.events.back().time;
  for (const PartTimeline& tl : clip.timelines) last = std::max(last, LastTime(tl));
  clip.duration = last;
  if (j.contains("duration")) {
    ok = ReadKey(j, "duration", clip.duration, ctx) && ok;
    if (clip.duration < last) {
      auto s = ctx.Key("duration");
      ctx.Error("shorter than the last key or event (" + std::to_string(last) + " s)");
      ok = false;
    }
  }
  return ok;
}

}  // namespace

bool FieldTraits<SkeletonData>::Read(const json& j, SkeletonData& out, LoadContext& ctx) {
  out = {};
  if (!ExpectObject(j, ctx)) return false;
  bool ok = CheckKeys(j, {"parts", "skins", "animations"}, ctx);
  if (auto it = j.find("parts"); it != j.end()) {
    auto scope = ctx.Key("parts");
    if (!it->is_array()) {
      ctx.Error("expected a list of parts, got " + JsonTypeName(*it));
      ok = false;
    } else {
      // List order becomes part index, and a parent is found only among earlier parts, so its
      // index is below its child's. SkeletonPose relies on that to compute world transforms in one
      // pass.
      for (std::size_t i = 0; i < it->size(); ++i) {
        auto s = ctx.Index(i);
        ok = ReadPart((*it)[i], out, ctx) && ok;
      }
    }
  }
  if (auto it = j.find("skins"); it != j.end()) {
    auto scope = ctx.Key("skins");
    if (!ExpectObject(*it, ctx)) {
      ok = false;
    } else {
      // nlohmann::json keeps object keys sorted, so skins, like the animations below, are stored
      // in name order and not file order.
      for (auto s = it->begin(); s != it->end(); ++s) {
        auto k = ctx.Key(s.key());
        Skin skin;
        skin.name = s.key();
        ok = ReadSkin(*s, skin, out, ctx) && ok;
        out.skins.push_back(std::move(skin));
      }
    }
  }
  if (auto it = j.find("animations"); it != j.end()) {
    auto scope = ctx.Key("animations");
    if (!ExpectObject(*it, ctx)) {
      ok = false;
    } else {
      for (auto a = it->begin(); a != it->end(); ++a) {
        auto k = ctx.Key(a.key());
        SkeletonAnimationClip clip;
        clip.name = a.key();
        ok = ReadAnimation(*a, clip, out, ctx) && ok;
        out.animations.push_back(std::move(clip));
      }
    }
  }
  return ok;
}

// Reading this empty object back succeeds and gives a skeleton with no parts.
void FieldTraits<SkeletonData>::Write(const SkeletonData&, json& out) { out = json::object(); }

}  // namespace rb
