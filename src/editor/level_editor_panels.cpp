// The editor's panels and the marks it draws over the level: what each frame shows,
// and the buttons a press is tested against.
#include <cmath>

#include "editor/level_editor.h"
#include "editor/overlay_painter.h"
#include "editor/terrain_piece.h"
#include "platform/render/camera.h"
#include "platform/render/render_device.h"
#include "platform/render/render_system.h"
#include "platform/scene/scene.h"

namespace rb {

namespace {
constexpr float kGap = 4, kBarButton = 44, kGroupHeight = 30, kEntryHeight = 36;
constexpr int kTitlePixels = 16, kRowPixels = 14, kStatusPixels = 15;

// The integer test must come before is_number(), which is true for integers as well: 3 shows as
// "3", 1.5 as "1.50". Arrays and objects show as their JSON text, shortened to 23 bytes and an
// ellipsis when longer than 24.
std::string Number(const nlohmann::json& v) {
  if (v.is_boolean()) return v.get<bool>() ? "\u2713" : "\u2717";
  if (v.is_number_integer()) return std::to_string(v.get<long>());
  if (v.is_number()) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v.get<double>());
    return text;
  }
  if (v.is_string()) return v.get<std::string>();
  if (v.is_null()) return "-";
  std::string dump = v.dump();
  return dump.size() > 24 ? dump.substr(0, 23) + "\u2026" : dump;
}
// "LockedGoalDoor" as "Locked goal door": palette labels are names of the content.
std::string Spaced(const std::string& label) {
  // Each capital after the first character gets its own space and turns lower case, so a run of
  // capitals is split: "TVSet" gives "T v set".
  std::string out;
  for (std::size_t i = 0; i < label.size(); ++i) {
    char c = label[i];
    if (i > 0 && c >= 'A' && c <= 'Z') {
      out += ' ';
      c = static_cast<char>(c - 'A' + 'a');
    }
    out += c;
  }
  return out;
}
}  // namespace

// Builds the button list afresh from the current state, with no side effects. DrawPanels draws
// this list and ButtonCentre searches it, so a button's place, lit state and enabled state are
// decided here alone.
std::vector<PanelButton> LevelEditor::Buttons() const {
  std::vector<PanelButton> out;
  float x = kGap;
  // Places a button at x and moves x past it, so the order of the calls is the order on screen.
  // Exit spans 4 to 48 and leaves x at 52; the extra 12 puts Undo at 64.
  auto bar = [&](EditorCommand c, std::string label, bool on = false, bool enabled = true, float width = kBarButton) {
    out.push_back({c, 0, {x, kGap}, {x + width, EditorLayout::kTop - kGap}, std::move(label), on, enabled, 20});
    x += width + kGap;
  };
  // Tested first in the conditions below, because _selected may be dereferenced only when it holds
  // an index.
  bool sel = _selected.has_value();
  bool linkable = sel && (!_doc.SwitchType(*_selected).empty() ||
                          _doc.Element(*_selected).value("template", "") == "Elements/TeleportDoor");
  bar(EditorCommand::Exit, "\u2715");
  x += kGap * 3;
  bar(EditorCommand::Undo, "\u21B6", false, _history.CanUndo());
  bar(EditorCommand::Redo, "\u21B7", false, _history.CanRedo());
  x += kGap * 3;
  bar(EditorCommand::Grid, "#", _view.snap);
  bar(EditorCommand::ZoomOut, "\u2212");
  bar(EditorCommand::ZoomIn, "+");
  x += kGap * 3;
  bar(EditorCommand::Duplicate, "\u229E", false, sel);
  bar(EditorCommand::Rotate, "\u27F3", false, sel);
  // The start element cannot be deleted, but with one of its points selected the button stays
  // enabled.
  bar(EditorCommand::Delete, "\u232B", false, sel && (!_doc.IsStart(*_selected) || _selectedPoint));
  bar(EditorCommand::Link, "\u21C4", _linking, linkable);
  // Lit when the selection is the start already, enabled for a checkpoint.
  bar(EditorCommand::MakeStart, "\u2691", sel && _doc.IsStart(*_selected), sel && _doc.IsCheckpoint(*_selected));
  x += kGap * 3;
  if (!_palette.styles().empty()) {
    bar(EditorCommand::Style, _palette.Style(_style).name, false, true, 96);
    out.back().textPixels = 15;
  }
  // The right-hand buttons are placed from the screen's right edge, 356 pixels in: on a 1280 wide
  // screen Play begins at 924 and Share ends at 1228. Adding a button or widening one here means
  // changing this sum too.
  x = _layout.screen.x - kGap - 3 * (kBarButton + kGap) - 2 * (100 + kGap);
  bar(EditorCommand::Play, "\u25B6");
  bar(EditorCommand::PlayHere, "\u25B6\u2691");
  x += kGap;
  bar(EditorCommand::Save, Text("editor.save"), false, true, 100);
  out.back().textPixels = 16;
  bar(EditorCommand::Share, Text("editor.share"), false, true, 100);
  out.back().textPixels = 16;

  // The palette: its groups two by two, then the entries of the open group.
  auto groups = _palette.Groups();
  // Two columns with a gap at both sides and one between them, hence three gaps.
  float w = (EditorLayout::kPalette - 3 * kGap) / 2;
  float y = EditorLayout::kTop + kGap;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    float gx = kGap + static_cast<float>(g % 2) * (w + kGap);
    float gy = y + static_cast<float>(g / 2) * (kGroupHeight + kGap);
    out.push_back({EditorCommand::Group, static_cast<int>(g), {gx, gy}, {gx + w, gy + kGroupHeight},
                   Text("editor." + groups[g]), g == _group, true, 14});
  }
  // Adding one before halving rounds the rows up, so an odd last group still gets its row: 5
  // groups take 3 rows, and the entries begin 3 * 34 + 8 = 110 pixels lower.
  y += static_cast<float>((groups.size() + 1) / 2) * (kGroupHeight + kGap) + 2 * kGap;
  int shown = 0;
  // The test on _group keeps groups[_group] in range, also when the palette has no groups.
  for (std::size_t e = 0; e < _palette.entries().size() && _group < groups.size(); ++e) {
    const auto& entry = _palette.entries()[e];
    if (entry.group != groups[_group]) continue;
    float ex = kGap + static_cast<float>(shown % 2) * (w + kGap);
    float ey = y + static_cast<float>(shown / 2) * (kEntryHeight + kGap);
    // The argument is the index in the whole palette, not the place in the open group; `shown`
    // counts the places. Comparing _armed with e is false when nothing is armed.
    out.push_back({EditorCommand::Entry, static_cast<int>(e), {ex, ey}, {ex + w, ey + kEntryHeight}, Spaced(entry.label),
                   _armed == e, true, 13});
    ++shown;
  }

  // The properties of the selection: a line per row, stepped by its two buttons.
  if (_selected) {
    float left = _layout.screen.x - EditorLayout::kProperties + kGap;
    float right = _layout.screen.x - kGap;
    // The two row heights left free hold the element's name and template. DrawPanels computes the
    // same top and walks the same rows, so both must change together or the buttons leave their
    // captions.
    float top = EditorLayout::kTop + 2 * EditorLayout::kRowHeight;
    int visible = _layout.VisibleRows();
    for (int r = 0; r < visible && _rowOffset + r < static_cast<int>(_rows.size()); ++r) {
      int index = _rowOffset + r;
      const PropertyRow& row = _rows[static_cast<std::size_t>(index)];
      // A read-only row gets no buttons but keeps its line, since r still advances.
      if (!row.editable) continue;
      float ry = top + static_cast<float>(r) * EditorLayout::kRowHeight;
      float size = EditorLayout::kRowHeight - 4;
      // A bool has two values, so one button is enough to flip it: it gets RowUp and no RowDown.
      bool toggle = row.type == "bool";
      if (!toggle)
        out.push_back({EditorCommand::RowDown, index, {right - 2 * size - kGap, ry + 2}, {right - size - kGap, ry + 2 + size},
                       "\u2212", false, true, 16});
      out.push_back({EditorCommand::RowUp, index, {right - size, ry + 2}, {right, ry + 2 + size},
                     toggle ? "\u21C5" : row.type == "enum" ? "\u203A" : "+", false, true, 16});
    }
    float by = _layout.screen.y - EditorLayout::kStatus - 40;
    float half = (right - left - kGap) / 2;
    out.push_back({EditorCommand::PageUp, 0, {left, by}, {left + half, by + 34}, "\u25B2", false, _rowOffset > 0, 16});
    // Enabled while rows remain below the visible ones: with 20 rows and 8 visible, up to offset
    // 11; at 12 the last row shows.
    out.push_back({EditorCommand::PageDown, 0, {left + half + kGap, by}, {right, by + 34}, "\u25BC", false,
                   _rowOffset + visible < static_cast<int>(_rows.size()), 16});
  }
  return out;
}

// Finds what Buttons would show now, so an entry of a closed group or a row scrolled out of view
// gives none. A disabled button is still found. The position follows _layout.screen, which Draw
// sets from the device.
std::optional<Vec2> LevelEditor::ButtonCentre(EditorCommand command, int arg) const {
  for (const auto& b : Buttons())
    if (b.command == command && b.arg == arg) return (b.min + b.max) * 0.5f;
  return std::nullopt;
}

// Compares the label as the palette holds it, not as the button shows it: "LockedGoalDoor"
// matches, "Locked goal door" does not.
std::optional<std::size_t> LevelEditor::EntryIndex(const std::string& label) const {
  for (std::size_t i = 0; i < _palette.entries().size(); ++i)
    if (_palette.entries()[i].label == label) return i;
  return std::nullopt;
}

// The entry must be a valid palette index, as it is not checked here. The result is the argument
// of that group's button, or -1 when no group has the entry's name.
int LevelEditor::GroupOf(std::size_t entry) const {
  auto groups = _palette.Groups();
  for (std::size_t g = 0; g < groups.size(); ++g)
    if (groups[g] == _palette.entries()[entry].group) return static_cast<int>(g);
  return -1;
}

void LevelEditor::Draw(RenderDevice& device) {
  if (!_open || _testPlaying) return;
  auto* render = scene().Service<RenderSystem>();
  if (!render) return;
  // Set before anything is drawn, because the marks and the panels both measure from it.
  _layout.screen = device.size();
  OverlayPainter painter(device, render->defaultFontPath());
  // The marks come first so that the panels cover what reaches under them. Without a camera the
  // panels still show.
  if (Camera* camera = MainCamera()) DrawLevelMarks(painter, *camera);
  DrawPanels(painter);
}

void LevelEditor::DrawLevelMarks(OverlayPainter& painter, Camera& camera) {
  // The grid, faint, where it is not too dense to read.
  float ppu = camera.pixelsPerUnit();
  // At 40 pixels per unit a 0.5 grid is 20 pixels apart, so it is drawn, but the step doubles to 1
  // unit (40 pixels) to reach the 24 pixel minimum. The lower limit of 10 also keeps the step
  // above zero, without which the doubling would never end.
  if (_view.snap && _view.grid * ppu >= 10) {
    // Screen y grows downwards and world y upwards, so the bottom left of the free area gives the
    // smallest world coordinates and the top right the largest.
    Vec2 from = camera.ScreenToWorldPoint({EditorLayout::kPalette, _layout.screen.y});
    Vec2 to = camera.ScreenToWorldPoint({_layout.screen.x - EditorLayout::kProperties, EditorLayout::kTop});
    float step = _view.grid;
    while (step * ppu < 24) step *= 2;
    // Starting at a multiple of the step ties the lines to the world, so they move with the level
    // when it is panned: from 3.7 with step 1 the first line is at 3.
    for (float gx = std::floor(from.x / step) * step; gx <= to.x; gx += step) {
      float sx = camera.WorldToScreenPoint({gx, 0}).x;
      painter.Fill({sx, EditorLayout::kTop}, {sx + 1, _layout.screen.y}, EditorColors::kGrid);
    }
    for (float gy = std::floor(from.y / step) * step; gy <= to.y; gy += step) {
      float sy = camera.WorldToScreenPoint({0, gy}).y;
      painter.Fill({0, sy}, {_layout.screen.x, sy + 1}, EditorColors::kGrid);
    }
  }
  // The level's bounds: the camera stops at them in play.
  Vec2 bl = camera.WorldToScreenPoint(_doc.BottomLeft()), tr = camera.WorldToScreenPoint(_doc.TopRight());
  // The y values are swapped between the corners because the world's top is the smaller y on
  // screen. boxOf does the same for an element's box.
  painter.Frame({bl.x, tr.y}, {tr.x, bl.y}, 2, Color{1, 1, 1, 0.35f});
  auto boxOf = [&](std::size_t i) {
    const WorldBox& b = _preview.Bounds(i);
    Vec2 a = camera.WorldToScreenPoint(b.min), c = camera.WorldToScreenPoint(b.max);
    return std::pair<Vec2, Vec2>{{a.x, c.y}, {c.x, a.y}};
  };
  // Checkpoints and the start carry a flag mark: their own flag shows only in play.
  for (std::size_t i = 0; i < _preview.size() && i < _doc.ElementCount(); ++i) {
    if (!_doc.IsCheckpoint(i)) continue;
    Vec2 at = camera.WorldToScreenPoint(_doc.Position(i));
    Color c = _doc.IsStart(i) ? Color{0.3f, 0.85f, 0.4f, 1} : Color{0.95f, 0.4f, 0.3f, 1};
    // The pole is 4 pixels wide at any zoom, while its height of 2.3 units and the cloth's size
    // scale with the level.
    painter.Fill({at.x - 2, at.y - 2.3f * ppu}, {at.x + 2, at.y}, Color{0.9f, 0.9f, 0.9f, 1});
    painter.Fill({at.x + 2, at.y - 2.3f * ppu}, {at.x + 0.9f * ppu, at.y - 1.7f * ppu}, c);
  }
  // Wires from switches to their devices.
  for (std::size_t i = 0; i < _doc.ElementCount() && i < _preview.size(); ++i) {
    for (const auto& wire : _doc.Wires(i)) {
      // A wire may be written relative to its switch: "../Door" is looked up as "Door". A wire
      // whose target is not found is skipped.
      auto target = _doc.Find(wire.rfind("../", 0) == 0 ? wire.substr(3) : wire);
      if (!target || *target >= _preview.size()) continue;
      Vec2 a = camera.WorldToScreenPoint(_preview.Bounds(i).Centre());
      Vec2 b = camera.WorldToScreenPoint(_preview.Bounds(*target).Centre());
      painter.Line(a, b, 3, EditorColors::kWire);
      // The square marks the device's end of the wire, which tells its direction.
      painter.Fill(b - Vec2{5, 5}, b + Vec2{5, 5}, EditorColors::kWire);
    }
  }
  if (_selected && *_selected < _preview.size()) {
    auto [a, b] = boxOf(*_selected);
    painter.Frame(a - Vec2{3, 3}, b + Vec2{3, 3}, 2, EditorColors::kSelect);
    Vec2 origin = _doc.Position(*_selected);
    // The profile's points are relative to the element, so its position is added before they go to
    // the screen. An empty profile draws no handles.
    auto profile = GroundProfile(_doc.Element(*_selected));
    for (std::size_t i = 0; i < profile.size(); ++i) {
      Vec2 p = camera.WorldToScreenPoint(profile[i] + origin);
      bool grabbed = _selectedPoint == i;
      painter.Fill(p - Vec2{7, 7}, p + Vec2{7, 7}, grabbed ? EditorColors::kSelect : Color{0.1f, 0.1f, 0.1f, 0.9f});
      painter.Frame(p - Vec2{7, 7}, p + Vec2{7, 7}, 2, Color::White());
    }
  }
}

void LevelEditor::DrawPanels(OverlayPainter& painter) {
  Vec2 s = _layout.screen;
  // The four backgrounds meet without overlapping and leave the middle free for the level. They go
  // before the buttons, which would otherwise be covered.
  painter.Fill({0, 0}, {s.x, EditorLayout::kTop}, EditorColors::kPanel);
  painter.Fill({0, EditorLayout::kTop}, {EditorLayout::kPalette, s.y}, EditorColors::kPanel);
  painter.Fill({s.x - EditorLayout::kProperties, EditorLayout::kTop}, {s.x, s.y}, EditorColors::kPanel);
  painter.Fill({EditorLayout::kPalette, s.y - EditorLayout::kStatus}, {s.x - EditorLayout::kProperties, s.y},
               EditorColors::kPanel);
  for (const auto& b : Buttons()) DrawPanelButton(painter, b);

  float left = s.x - EditorLayout::kProperties + 10;
  float width = EditorLayout::kProperties - 20;
  float y = EditorLayout::kTop + EditorLayout::kRowHeight / 2 + 4;
  if (_selected) {
    painter.Text(_doc.ElementName(*_selected), {left, y}, kTitlePixels, EditorColors::kSelect, 0, width);
    std::string from = _doc.Element(*_selected).value("template", "");
    painter.Text(from, {left, y + EditorLayout::kRowHeight - 6}, 12, EditorColors::kTextDim, 0, width);
    float top = EditorLayout::kTop + 2 * EditorLayout::kRowHeight;
    int visible = _layout.VisibleRows();
    for (int r = 0; r < visible && _rowOffset + r < static_cast<int>(_rows.size()); ++r) {
      const PropertyRow& row = _rows[static_cast<std::size_t>(_rowOffset + r)];
      float ry = top + static_cast<float>(r) * EditorLayout::kRowHeight + EditorLayout::kRowHeight / 2;
      Color c = row.editable ? EditorColors::kText : EditorColors::kTextDim;
      painter.Text(row.Caption(), {left, ry}, kRowPixels, c, 0, 118);
      // A row can stand for one component of an array value: with part 1, [2, 5] shows 5.
      // Otherwise the whole value is shown.
      const nlohmann::json& v = row.part >= 0 && row.value.is_array() ? row.value[row.part] : row.value;
      // An editable row's value is held to 64 pixels to leave room for its buttons; a read-only
      // one may use the rest of the line.
      painter.Text(Number(v), {left + 122, ry}, kRowPixels, EditorColors::kSelect, 0, row.editable ? 64 : width - 122);
    }
  }
  // A hint for the current mode replaces the last result while the mode lasts, linking before
  // placing; _status itself is kept and shows again afterwards.
  std::string status = _status;
  if (_linking) status = Text("editor.hintLink");
  else if (_armed) status = Text("editor.hintPlace") + "  \u2022  " + Spaced(_palette.entries()[*_armed].label);
  painter.Text(status, {EditorLayout::kPalette + 10, s.y - EditorLayout::kStatus / 2}, kStatusPixels, EditorColors::kText,
               0, s.x - EditorLayout::kPalette - EditorLayout::kProperties - 20);
}

}  // namespace rb
