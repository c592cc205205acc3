/*
 * Turns a JSON list of steps into the typed steps a scripted run plays. Load reads the file and
 * hands its text to Parse, which settles each step's kind from the key it holds, then checks key
 * and button names and the options that belong to certain kinds. The first mistake stops parsing
 * with a message that gives the label and the step's index. Callers must check the result, since a
 * failed parse can leave the steps before the mistake in the list.
 */
#include "app/script.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/base/json_io.h"
#include "platform/input/gamepad.h"
#include "platform/input/key.h"

namespace rb {

namespace {
// Returns false on the first bad part, possibly with some points already added; the caller then
// drops the whole step, so the partial list is never kept.
bool ParseDrag(const nlohmann::json& s, ScriptStep& step) {
  const auto& points = s["drag"];
  if (!points.is_array() || points.size() < 2) return false;
  for (const auto& p : points) {
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return false;
    step.points.push_back({p[0].get<float>(), p[1].get<float>()});
  }
  step.kind = ScriptStep::Kind::Drag;
  // A drag lasts a quarter of a second unless "seconds" gives another length, which must be above
  // zero.
  step.seconds = 0.25;
  if (s.contains("seconds")) {
    if (!s["seconds"].is_number() || !(s["seconds"].get<double>() > 0)) return false;
    step.seconds = s["seconds"].get<double>();
  }
  if (s.contains("screen")) {
    if (!s["screen"].is_boolean()) return false;
    step.screen = s["screen"].get<bool>();
  }
  return true;
}
// {"pointerDown": [x, y]} and its kin; false when the key is there but not a point.
bool ParsePointer(const nlohmann::json& s, ScriptStep& step, bool& found) {
  // The order here decides when a step holds several of these keys: with both "pointerDown" and
  // "pointerUp", the step is a pointerDown and the other key is ignored.
  static const std::pair<const char*, ScriptStep::Kind> kinds[] = {{"pointerDown", ScriptStep::Kind::PointerDown},
                                                                   {"pointerMove", ScriptStep::Kind::PointerMove},
                                                                   {"pointerUp", ScriptStep::Kind::PointerUp}};
  for (const auto& [key, kind] : kinds) {
    if (!s.contains(key)) continue;
    // Set before the value is checked, so the caller can tell a step without a pointer key, which
    // returns true with this unset, from one that has such a key.
    found = true;
    const auto& p = s[key];
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return false;
    step.kind = kind;
    step.points = {{p[0].get<float>(), p[1].get<float>()}};
    step.screen = true;
    return true;
  }
  return true;
}
}  // namespace

// The file name doubles as the label in Parse's messages, so a read error and a syntax error both
// begin with it.
bool Script::Load(const std::string& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = file + ": cannot read the script";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file, error);
}

bool Script::Parse(const std::string& text, const std::string& label, std::string& error) {
  error.clear();  // a caller's earlier error must not fail this script
  std::string parseError;
  auto json = ParseJson(text, &parseError);
  if (!json) {
    error = label + ": " + parseError;
    return false;
  }
  if (!json->is_array()) {
    error = label + ": a script is a list of steps";
    return false;
  }
  // Cleared only once the text is known to be a list; text that is not JSON, or not a list, leaves
  // the steps of an earlier parse in place.
  _steps.clear();
  for (std::size_t i = 0; i < json->size(); ++i) {
    const auto& s = (*json)[i];
    // The index counts from zero: a mistake in the third step of "a.json" is reported as "a.json:
    // [2]: " and the reason.
    std::string where = label + ": [" + std::to_string(i) + "]: ";
    if (!s.is_object() || s.empty()) {
      error = where + "a step is an object such as {\"wait\": 1}";
      return false;
    }
    ScriptStep step{};
    // Returns whether the key is present, not whether its value is good. A wrong type sets the
    // error and still returns true, which ends the chain of alternatives below before it reaches
    // the "unknown step" message; the error check after the chain then fails the parse.
    auto text = [&](const char* key, ScriptStep::Kind kind) {
      if (!s.contains(key)) return false;
      if (!s[key].is_string()) {
        error = where + "\"" + key + "\" needs a text";
        return true;
      }
      step.kind = kind;
      step.text = s[key].get<std::string>();
      return true;
    };
    // The first key that matches in this chain decides the kind, so {"wait": 1, "click": "Play"}
    // is a wait and its "click" is ignored.
    if (s.contains("wait")) {
      if (!s["wait"].is_number() || s["wait"].get<double>() < 0) {
        error = where + "\"wait\" needs seconds";
        return false;
      }
      step.kind = ScriptStep::Kind::Wait;
      step.seconds = s["wait"].get<double>();
    } else if (s.contains("frames")) {
      // The number must be written as an integer: 2 passes, while 2.0 is read as floating point
      // and refused. Zero is allowed.
      if (!s["frames"].is_number_integer() || s["frames"].get<long>() < 0) {
        error = where + "\"frames\" needs a whole number";
        return false;
      }
      step.kind = ScriptStep::Kind::Frames;
      step.frames = s["frames"].get<long>();
    } else if (s.contains("drag")) {
      if (!ParseDrag(s, step)) {
        error = where + "\"drag\" needs two or more [x, y] points and optional \"seconds\" (above 0) and \"screen\"";
        return false;
      }
    } else if (bool pointer = false; !ParsePointer(s, step, pointer) || pointer) {
      // Reached when a pointer key is present. A good value has filled in exactly one point, so an
      // empty list means that the value was malformed.
      if (step.points.empty()) {
        error = where + "\"pointerDown\", \"pointerMove\" and \"pointerUp\" need an [x, y] point in screen pixels";
        return false;
      }
    } else if (!(text("hold", ScriptStep::Kind::Hold) || text("release", ScriptStep::Kind::Release) ||
                 text("click", ScriptStep::Kind::Click) || text("screenshot", ScriptStep::Kind::Screenshot) ||
                 text("waitFor", ScriptStep::Kind::WaitFor) || text("replay", ScriptStep::Kind::Replay) ||
                 text("key", ScriptStep::Kind::Key) || text("keyDown", ScriptStep::Kind::KeyDown) ||
                 text("keyUp", ScriptStep::Kind::KeyUp) || text("pad", ScriptStep::Kind::Pad) ||
                 text("padDown", ScriptStep::Kind::PadDown) || text("padUp", ScriptStep::Kind::PadUp) ||
                 text("expectFocus", ScriptStep::Kind::ExpectFocus))) {
      if (s.contains("windowFocus") && s["windowFocus"].is_boolean()) {
        step.kind = ScriptStep::Kind::WindowFocus;
        step.flag = s["windowFocus"].get<bool>();
      } else {
        error = where + "unknown step; use wait, frames, hold, release, click, screenshot, waitFor, replay, drag, "
                        "pointerDown, pointerMove, pointerUp, "
                        "key, keyDown, keyUp, pad, padDown, padUp, expectFocus or windowFocus (true or false)";
        return false;
      }
    }
    // Catches the wrong-type errors that the text helper recorded while reporting its key as
    // found.
    if (!error.empty()) return false;
    bool isKey = step.kind == ScriptStep::Kind::Key || step.kind == ScriptStep::Kind::KeyDown ||
                 step.kind == ScriptStep::Kind::KeyUp;
    bool isPad = step.kind == ScriptStep::Kind::Pad || step.kind == ScriptStep::Kind::PadDown ||
                 step.kind == ScriptStep::Kind::PadUp;
    // Checking names here makes a misspelt key fail when the script loads, with its step index,
    // instead of partway through a run.
    if (isKey && (step.text == "Unknown" || KeyFromName(step.text) == Key::Unknown)) {
      error = where + "no key named \"" + step.text + "\" (names as in \"Space\", \"Return\", \"Left\", \"P\")";
      return false;
    }
    if (isPad && !PadButtonFromName(step.text)) {
      error = where + "no pad button named \"" + step.text + "\" (names as in \"A\", \"Start\", \"DpadLeft\")";
      return false;
    }
    if (s.contains("via")) {
      // A value that is not a string becomes an empty one, which matches none of the three names
      // and so gets the same message as a wrong name.
      std::string via = s["via"].is_string() ? s["via"].get<std::string>() : "";
      if (step.kind != ScriptStep::Kind::Replay || (via != "keys" && via != "pad" && via != "controls")) {
        error = where + "\"via\" is \"keys\", \"pad\" or \"controls\", on a replay";
        return false;
      }
      step.via = via == "keys" ? ScriptStep::Via::Keys : via == "pad" ? ScriptStep::Via::Pad : ScriptStep::Via::Controls;
    }
    if (s.contains("from")) {
      // Comparing the JSON value directly also refuses other types, since a number or a boolean
      // never equals a string.
      if (step.kind != ScriptStep::Kind::Replay || s["from"] != "levelStart") {
        error = where + "\"from\" is \"levelStart\", on a replay";
        return false;
      }
      step.fromLevelStart = true;
    }
    if (s.contains("timeout") && s["timeout"].is_number()) step.timeout = s["timeout"].get<double>();
    if (s.contains("ifShown")) {
      if (step.kind != ScriptStep::Kind::Click || !s["ifShown"].is_boolean()) {
        error = where + "\"ifShown\" is true or false, on a click";
        return false;
      }
      step.ifShown = s["ifShown"].get<bool>();
    }
    // Added only after every check above has passed, so the list never holds a half-read step.
    _steps.push_back(step);
  }
  return true;
}

bool Script::HasStep(ScriptStep::Kind kind) const {
  for (const auto& step : _steps)
    if (step.kind == kind) return true;
  return false;
}

}  // namespace rb
