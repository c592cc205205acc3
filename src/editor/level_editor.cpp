/*
 * Turns key and pointer input into edits of one level document, and shows the result through a
 * preview, a camera of its own and a drawn overlay. Opening resets the session, loads or starts
 * the document and takes over the camera; after that Update handles keys and then the pointer each
 * frame, with buttons and most keys meeting in Run. The preview and the property rows are derived
 * from the document, so a change to it has to be followed by a Rebuild. The selection is a plain
 * index among the document's elements and has to be dropped or reset when elements go away.
 */
#include "editor/level_editor.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/message_broker.h"
#include "editor/terrain_piece.h"
#include "flow/game_data.h"
#include "flow/menu_messages.h"
#include "platform/base/json_io.h"
#include "platform/base/log.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/string_table.h"
#include "platform/ui/canvas.h"
#include "progress/world.h"
#include "userlevels/level_id.h"

namespace rb {

namespace {
// Measured from where the press began: a distance of exactly 8 is still a tap, anything more is a
// drag.
constexpr float kTapSlop = 8;        // pixels a press may wander and still be a tap
// Compared in screen space, so a point is as easy to grab zoomed out as zoomed in.
constexpr float kHandleRadius = 14;  // pixels around a ground point that grab it
constexpr float kPanKeyPixels = 12;  // per frame an arrow key is held
constexpr int kOverlayOrder = 1 << 20;  // over the level, under the frame counter
constexpr float kNewGroundWidth = 8, kNewBlockWidth = 4, kNewBlockHeight = 1, kNewSlopeHeight = 2;
constexpr float kNewCurveWidth = 6, kNewCurveHeight = 1.5f;
constexpr float kRotateStep = 15;
}  // namespace

void LevelEditor::Awake() {
  bag() += MessageBroker::Default().Receive<LevelEditorMessage>([this](const LevelEditorMessage& m) {
    if (m.Resume) Resume();
    else Open(m.File);
  });
  // A palette that fails to load is only logged here; Open refuses to start while there are no
  // entries.
  if (auto* resources = scene().Service<Resources>()) {
    std::string error;
    if (!_palette.Load(*resources, &error)) Log::Error("level editor: " + error);
  }
}

// The overlay's draw callback captures `this`, so it has to be gone before the editor is.
void LevelEditor::OnDestroy() {
  _overlay.Dispose();
  _preview.Clear();
}

// Without a string table the key itself is returned, so callers have something to show.
std::string LevelEditor::Text(const std::string& key) const {
  auto* strings = scene().Service<StringTable>();
  return strings ? strings->Text(key) : key;
}

// Null while the editor's camera does not exist or is inactive, as it is after GiveBackCamera;
// callers check for that before converting between screen and world.
Camera* LevelEditor::MainCamera() const {
  GameObject* own = _camera.Get();
  return own && own->activeInHierarchy() ? own->GetComponent<Camera>() : nullptr;
}

void LevelEditor::TakeCamera() {
  // A camera of the editor's own: the game's follows the ball and sleeps outside levels.
  GameObject* own = _camera.Get();
  if (!own) {
    // Looked up before the editor's camera is created, so the search cannot return the new one.
    // The camera is made once and reused through its handle; a new one is made if the old is gone.
    Camera* game = scene().FindFirst<Camera>();
    own = &scene().CreateObject("EditorCamera");
    own->tag = "MainCamera";
    auto& camera = own->AddComponent<Camera>();
    if (game) camera.backgroundColor = game->backgroundColor;
    _camera = own->handle();
  }
  // Only cameras that are active now are switched off and remembered, so GiveBackCamera does not
  // wake one that was already asleep. A second call adds no duplicates, because the cameras put to
  // sleep earlier are skipped.
  for (Camera* other : scene().FindAll<Camera>())
    if (&other->gameObject() != own && other->gameObject().activeSelf()) {
      other->gameObject().SetActive(false);
      _sleepingCameras.push_back(other->gameObject().handle());
    }
  own->SetActive(true);
  if (auto* camera = own->GetComponent<Camera>()) _view.ApplyTo(*camera);
}

void LevelEditor::GiveBackCamera() {
  if (GameObject* own = _camera.Get()) own->SetActive(false);
  // Handles are used because a camera's object may have been destroyed meanwhile; the list is then
  // emptied so that a later call wakes nothing twice.
  for (const auto& other : _sleepingCameras)
    if (GameObject* o = other.Get()) o->SetActive(true);
  _sleepingCameras.clear();
}

void LevelEditor::HideScreens() {
  // Nothing of the menus or the level's screens shows or takes a tap under the editor.
  for (Canvas* canvas : scene().FindAll<Canvas>())
    if (canvas->enabled()) {
      // Only enabled canvases are recorded, so ShowScreens leaves alone those that were off
      // before. Running this again on a resume adds just the ones enabled since.
      canvas->SetEnabled(false);
      _hiddenCanvases.push_back(HandleTo(canvas));
    }
}

void LevelEditor::ShowScreens() {
  for (const auto& canvas : _hiddenCanvases)
    if (Canvas* c = canvas.Get()) c->SetEnabled(true);
  _hiddenCanvases.clear();
}


void LevelEditor::Open(const std::string& file) {
  // Checked before any state is touched, so a refused opening leaves the session as it was.
  if (_palette.entries().empty()) {
    Log::Error("level editor: no palette (" + std::string(EditorPalette::kPath) + "); the editor cannot open");
    return;
  }
  _doc = LevelDocument::NewLevel();
  _name.clear();
  _savedId.clear();
  _proof.reset();
  _status.clear();
  if (!file.empty()) {
    JsonError error;
    auto json = ReadJsonFile(file, &error);
    std::string why;
    if (!json) why = error.ToString();
    else {
      // A player's level file holds its map; a bare map template is edited as it is.
      nlohmann::json map = json->is_object() && json->contains("map") ? (*json)["map"] : *json;
      if (json->is_object() && json->contains("name") && (*json)["name"].is_string()) _name = (*json)["name"];
      // A player's level saves back under its own id.
      std::string stem = std::filesystem::path(file).stem().string();
      if (json->is_object() && json->contains("map") && IsSafeLevelId(stem)) _savedId = stem;
      // Assigned to a local document first: when the map is rejected, `_doc` is still the new
      // empty level, and the editor opens on that with the reason in the status.
      LevelDocument doc;
      if (!doc.Assign(map, &why)) why = file + ": " + why;
      else _doc = std::move(doc);
    }
    if (!why.empty()) {
      Log::Error("level editor: " + why);
      SetStatus(why);
    }
  }
  _history.Clear();
  // The reference for unsaved changes: Exit compares the document's JSON with this copy, so it has
  // to be taken after loading.
  _savedMap = _doc.json();
  _exitAsked = false;
  // New pieces in the look of the world on display (the first when none is).
  const TerrainStyle& look = _palette.WorldStyle(WorldOnDisplay());
  for (std::size_t i = 0; i < _palette.styles().size(); ++i)
    if (_palette.styles()[i].name == look.name) _style = i;
  _selected.reset();
  _selectedPoint.reset();
  _armed.reset();
  _linking = false;
  _open = true;
  _testPlaying = false;
  TakeCamera();
  _hidePending = true;
  if (auto* render = scene().Service<RenderSystem>())
    _overlay = render->AddOverlay(kOverlayOrder, [this](RenderDevice& device) { Draw(device); });
  Rebuild();
  // The hint is shown only if the status is still empty, so it does not cover an error from
  // loading or from the first rebuild.
  if (_status.empty()) SetStatus(Text("editor.hintSelect"));
}

int LevelEditor::WorldOnDisplay() const {
  const auto& world = GameData::Instance().CurrentWorld();
  return world ? world->id : 1;
}

// A second call does nothing. The document and history stay in memory until the next Open resets
// them, but Resume has no effect once `_open` is false.
void LevelEditor::Close() {
  if (!_open) return;
  _open = false;
  _testPlaying = false;
  _overlay.Dispose();
  _testWin.Dispose();
  _testLose.Dispose();
  _testLeft.Dispose();
  _resultTimer.Dispose();
  _preview.Clear();
  GiveBackCamera();
  ShowScreens();
  MessageBroker::Default().Publish(MenuWorldPopupMessage(false));
}

// Continues the open session without touching the document, history or selection. TakeCamera runs
// again to put to sleep cameras that have become active since.
void LevelEditor::Resume() {
  if (!_open) return;
  TakeCamera();
  _hidePending = true;
  _preview.SetShown(true);
  Rebuild();
}

void LevelEditor::Changed() {
  Rebuild();
}

// Order matters: the preview is built first because the property rows read the selected element's
// expanded form from it. The selection is checked in between, since an undo can shorten the list:
// with index 4 selected and 4 elements left, it is dropped. Of several preview errors the first is
// shown.
void LevelEditor::Rebuild() {
  auto* resources = scene().Service<Resources>();
  if (!resources) return;
  _preview.Build(scene(), *resources, _doc);
  if (_selected && *_selected >= _doc.ElementCount()) _selected.reset();
  if (_selected) _rows = BuildPropertyRows(_doc, *_selected, _preview.Expanded(*_selected));
  else _rows.clear();
  if (!_preview.errors().empty()) SetStatus(_preview.errors().front());
}

// Scroll position and selected ground point are reset only when the selection really changes, so
// selecting the same element again keeps both. The rows are rebuilt either way.
void LevelEditor::Select(std::optional<std::size_t> index) {
  if (_selected != index) {
    _rowOffset = 0;
    _selectedPoint.reset();
  }
  _selected = index;
  if (_selected) _rows = BuildPropertyRows(_doc, *_selected, _preview.Expanded(*_selected));
  else _rows.clear();
}

void LevelEditor::Update() {
  if (!_open) return;
  auto* input = scene().Service<InputSystem>();
  if (!input) return;
  if (_testPlaying) {
    // The same key that started the run brings the editor back.
    if (input->GetKeyDown(Key::T)) EndTestPlay();
    // During a test run no editing key or pointer input gets through.
    return;
  }
  // A frame after opening, once the screen that opened the editor has hidden itself.
  if (_hidePending) {
    HideScreens();
    _hidePending = false;
  }
  HandleKeys(*input);
  HandlePointer(*input);
  // Applied last, so that panning and zooming done by this frame's input reaches the camera in the
  // same frame.
  if (Camera* camera = MainCamera()) _view.ApplyTo(*camera);
}

void LevelEditor::HandleKeys(InputSystem& input) {
  bool ctrl = input.GetKey(Key::LeftCtrl) || input.GetKey(Key::RightCtrl);
  bool shift = input.GetKey(Key::LeftShift) || input.GetKey(Key::RightShift);
  auto pressed = [&](Key k) { return input.GetKeyDown(k); };
  if (pressed(Key::Z)) shift ? Redo() : Undo();
  if (pressed(Key::Y)) Redo();
  if (pressed(Key::Backspace)) Run(EditorCommand::Delete, 0);
  // D duplicates alone or with Ctrl; Shift+D without Ctrl does nothing.
  if (pressed(Key::D) && (ctrl || !shift)) Run(EditorCommand::Duplicate, 0);
  if (pressed(Key::R)) {
    if (_selected) Edit([&] { _doc.SetRotation(*_selected, _doc.Rotation(*_selected) + (shift ? -kRotateStep : kRotateStep)); });
  }
  if (pressed(Key::G)) Run(EditorCommand::Grid, 0);
  if (pressed(Key::L)) Run(EditorCommand::Link, 0);
  if (pressed(Key::I)) Run(EditorCommand::ZoomIn, 0);
  if (pressed(Key::O)) Run(EditorCommand::ZoomOut, 0);
  if (pressed(Key::T)) Run(EditorCommand::Play, 0);
  if (pressed(Key::C)) Run(EditorCommand::PlayHere, 0);
  if (pressed(Key::S) && ctrl) Run(shift ? EditorCommand::Share : EditorCommand::Save, 0);
  // Leaves one mode per press: linking first, then the armed palette entry, then the selection.
  if (pressed(Key::Escape)) {
    if (_linking) _linking = false;
    else if (_armed) _armed.reset();
    else Select(std::nullopt);
  }
  Vec2 pan;
  if (input.GetKey(Key::Left)) pan.x += kPanKeyPixels;
  if (input.GetKey(Key::Right)) pan.x -= kPanKeyPixels;
  if (input.GetKey(Key::Up)) pan.y += kPanKeyPixels;
  if (input.GetKey(Key::Down)) pan.y -= kPanKeyPixels;
  // The divisor gives pixels per world unit: a viewport 720 high with a half height of 6 has 60,
  // so one frame of a held key pans 12 / 60 = 0.2 units. Opposite keys cancel out and skip the
  // call.
  if (Camera* camera = MainCamera(); camera && pan.SqrLength() > 0) _view.PanByPixels(pan, camera->viewportSize().y / (2 * _view.halfHeight));
}

// Profile points are relative to the element, so its position is added before projecting them. The
// first point within reach wins, in profile order; an element with an empty profile yields
// nothing.
std::optional<std::size_t> LevelEditor::PointUnder(Vec2 screen) const {
  Camera* camera = MainCamera();
  if (!_selected || !camera) return std::nullopt;
  auto profile = GroundProfile(_doc.Element(*_selected));
  Vec2 origin = _doc.Position(*_selected);
  for (std::size_t i = 0; i < profile.size(); ++i)
    if (Vec2::Distance(camera->WorldToScreenPoint(profile[i] + origin), screen) <= kHandleRadius) return i;
  return std::nullopt;
}

// The press decides what the drag is, movement acts on that, and the release ends it. The three
// blocks run in this order, so a press and release within one frame still count as a tap.
void LevelEditor::HandlePointer(InputSystem& input) {
  Camera* camera = MainCamera();
  if (!camera) return;
  Vec2 p = input.PointerPosition();
  if (input.PointerPressedThisFrame()) {
    _pressAt = _lastPointer = p;
    _dragged = false;
    _dragPushed = false;
    _drag = Drag::None;
    _pressedButton.reset();
    // Whether a button is enabled is not asked here: a disabled one still claims the press and
    // keeps it from reaching the canvas beneath.
    for (const auto& b : Buttons())
      if (b.Contains(p)) {
        _pressedButton = b;
        _drag = Drag::Button;
        break;
      }
    if (_drag == Drag::None && _layout.InCanvas(p)) PressCanvas(p);
  }
  // The release frame is included so that the last movement before letting go is applied too.
  if (input.PointerDown() || input.PointerReleasedThisFrame()) {
    // Once set, this holds until the next press, so wandering back to the start does not turn a
    // drag into a tap.
    if (Vec2::Distance(p, _pressAt) > kTapSlop) _dragged = true;
    Vec2 world = camera->ScreenToWorldPoint(p);
    if (_dragged) {
      switch (_drag) {
        case Drag::Pan: _view.PanByPixels(p - _lastPointer, camera->pixelsPerUnit()); break;
        case Drag::Move:
          if (_selected) {
            // `_grab` is the element's position minus the pressed point, which keeps the element
            // from jumping to the pointer. With the element at x = 10 pressed at 10.5, `_grab.x`
            // is -0.5, and a pointer at 13.5 gives 13 before snapping.
            Vec2 to = _view.Snapped(world + _grab);
            if (!(to == _doc.Position(*_selected))) {
              // The state before the first real change is pushed once per drag, so a single undo
              // takes back the whole movement. Frames in which the snapped position stays the same
              // neither push nor rebuild.
              if (!_dragPushed) _history.Push(_doc.json());
              _dragPushed = true;
              _doc.MoveTo(*_selected, to);
              Rebuild();
            }
          }
          break;
        case Drag::Point:
          if (_selected && _selectedPoint) {
            auto profile = GroundProfile(_doc.Element(*_selected));
            Vec2 to = _view.Snapped(world) - _doc.Position(*_selected);
            // The index is checked against the profile because an undo can shorten it while the
            // point stays selected.
            if (*_selectedPoint < profile.size() && !(profile[*_selectedPoint] == to)) {
              if (!_dragPushed) _history.Push(_doc.json());
              _dragPushed = true;
              profile[*_selectedPoint] = to;
              // Keep the point grabbed while it passes a neighbour.
              std::sort(profile.begin(), profile.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
              // With points at x = 0, 4 and 8, dragging index 1 to x = 9 sorts them to 0, 8, 9,
              // and the index has to become 2.
              for (std::size_t i = 0; i < profile.size(); ++i)
                if (profile[i] == to) _selectedPoint = i;
              ReshapeGround(*_selected, profile);
              Rebuild();
            }
          }
          break;
        default: break;
      }
    }
    _lastPointer = p;
  }
  if (input.PointerReleasedThisFrame()) {
    if (_drag == Drag::Button && _pressedButton) {
      // The button list is asked for again and matched by command and argument, so a press counts
      // only when released over the same button and it is enabled at that moment.
      for (const auto& b : Buttons())
        if (b.Contains(p) && b.command == _pressedButton->command && b.arg == _pressedButton->arg && b.enabled)
          Run(b.command, b.arg);
    } else if (!_dragged && _layout.InCanvas(p)) {
      TapCanvas(p);
    }
    _drag = Drag::None;
    _pressedButton.reset();
  }
}

// Tries the selected ground's points, then the selected element, then whatever lies under the
// pointer, and otherwise stays with panning. The caller has already made sure there is a camera.
void LevelEditor::PressCanvas(Vec2 screen) {
  Camera* camera = MainCamera();
  Vec2 world = camera->ScreenToWorldPoint(screen);
  _drag = Drag::Pan;
  if (_armed || _linking) return;  // taps place or wire; a drag pans
  if (auto point = PointUnder(screen)) {
    _selectedPoint = point;
    _drag = Drag::Point;
    return;
  }
  // Tested before picking, so a selected element can be dragged even where another overlaps it.
  if (_selected && _preview.Bounds(*_selected).Contains(world)) {
    _grab = _doc.Position(*_selected) - world;
    _drag = Drag::Move;
    return;
  }
  if (auto hit = _preview.Pick(world)) {
    Select(hit);
    _grab = _doc.Position(*hit) - world;
    _drag = Drag::Move;
  }
}

void LevelEditor::TapCanvas(Vec2 screen) {
  Camera* camera = MainCamera();
  Vec2 world = camera->ScreenToWorldPoint(screen);
  if (_linking && _selected) {
    // A tap on empty space or on the selected element itself passes the selection as the target: a
    // switch ignores that, while a teleport door takes the tapped point for its far end. Linking
    // stays on, so several devices can be wired in a row.
    if (auto hit = _preview.Pick(world); hit && *hit != *_selected) LinkTo(*hit, world);
    else LinkTo(*_selected, world);
    return;
  }
  if (_armed) {
    Place(*_armed, _view.Snapped(world));
    return;
  }
  // The press has already selected the point; picking here could select another element and lose
  // it.
  if (_drag == Drag::Point) return;
  Select(_preview.Pick(world));
  if (_selected) SetStatus(_doc.ElementName(*_selected));
}

// The entry stays armed afterwards, so further taps place more pieces.
void LevelEditor::Place(std::size_t entryIndex, Vec2 at) {
  const auto& entry = _palette.entries()[entryIndex];
  if (entry.group == "terrain") {
    // A non-empty profile marks the selection as ground; a ground entry then extends that piece
    // instead of adding another.
    if (entry.terrain == TerrainKind::Ground && _selected && !GroundProfile(_doc.Element(*_selected)).empty()) {
      AddGroundPoint(*_selected, at);
      return;
    }
    // Together with the height below: ground is 8 by 1.5, a curve 6 by 1.5, a block 4 by 1 and a
    // slope 4 by 2.
    float w = entry.terrain == TerrainKind::Ground ? kNewGroundWidth
              : entry.terrain == TerrainKind::Curve ? kNewCurveWidth
                                                    : kNewBlockWidth;
    float h = entry.terrain == TerrainKind::Block ? kNewBlockHeight
              : entry.terrain == TerrainKind::Slope ? kNewSlopeHeight
                                                    : kNewCurveHeight;
    std::size_t added = 0;
    Edit([&] { added = _doc.Add(TerrainObject(entry.terrain, w, h, _palette.Style(_style)), TerrainBaseName(entry.terrain), at); });
    // Selected after the edit, because the index is known only once the element has been added.
    Select(added);
    return;
  }
  std::size_t added = 0;
  Edit([&] { added = _doc.Add(entry.object, entry.label, at); });
  Select(added);
  SetStatus(_doc.ElementName(added));
}

void LevelEditor::AddGroundPoint(std::size_t ground, Vec2 at) {
  auto profile = GroundProfile(_doc.Element(ground));
  // Profile points are stored relative to the piece: a tap at x = 13 on ground placed at x = 10
  // becomes 3.
  Vec2 local = at - _doc.Position(ground);
  for (Vec2 p : profile)
    if (std::abs(p.x - local.x) < 1e-3f) return;  // one height per x: the surface is a profile
  profile.push_back(local);
  Edit([&] {
    ReshapeGround(ground, profile);
    _doc.Include(at);
  });
  Select(ground);
}

// Regenerates the element's components from the profile and leaves its other keys as they are. It
// neither records history nor rebuilds the preview; callers see to that.
void LevelEditor::ReshapeGround(std::size_t ground, const std::vector<Vec2>& profile) {
  nlohmann::json element = _doc.Element(ground);
  nlohmann::json components = GroundComponents(profile, StyleOf(element, _palette.styles(), _palette.Style(_style)));
  // Has to come before the components are replaced, while `element` still holds the old ones.
  KeepFriction(element, components);
  element["components"] = std::move(components);
  _doc.Replace(ground, std::move(element));
}

// Requires a selection, which is read unchecked. For a switch, a second tap on the same device
// takes the wire off again.
void LevelEditor::LinkTo(std::size_t target, Vec2 at) {
  std::size_t from = *_selected;
  if (!_doc.SwitchType(from).empty()) {
    if (target == from) return;
    Edit([&] { _doc.ToggleWire(from, target); });
    return;
  }
  if (_doc.Element(from).value("template", "") == "Elements/TeleportDoor") {
    // The far door is a child placed relative to the near one.
    Vec2 rel = _view.Snapped(at) - _doc.Position(from);
    Edit([&] { _doc.SetChildPosition(from, "Door2", rel); _doc.Include(_view.Snapped(at)); });
  }
}

void LevelEditor::Undo() {
  if (!_history.CanUndo()) return;
  std::string error;
  _doc.Assign(_history.Undo(_doc.json()), &error);
  Rebuild();
}

void LevelEditor::Redo() {
  if (!_history.CanRedo()) return;
  std::string error;
  _doc.Assign(_history.Redo(_doc.json()), &error);
  Rebuild();
}

void LevelEditor::Run(EditorCommand command, int arg) {
  // Any other command withdraws the pending confirmation, so leaving with unsaved work takes two
  // Exit commands with no other command between them.
  if (command != EditorCommand::Exit) _exitAsked = false;
  switch (command) {
    case EditorCommand::Exit:
      // Unsaved work is lost only on a second tap, once the player has been told.
      if (_doc.json() != _savedMap && !_exitAsked) {
        _exitAsked = true;
        SetStatus(Text("editor.unsaved"));
        return;
      }
      Close();
      return;
    case EditorCommand::Undo: Undo(); return;
    case EditorCommand::Redo: Redo(); return;
    case EditorCommand::Grid: _view.snap = !_view.snap; return;
    case EditorCommand::ZoomIn: _view.Zoom(1); return;
    case EditorCommand::ZoomOut: _view.Zoom(-1); return;
    case EditorCommand::Duplicate:
      if (_selected) {
        std::size_t copy = 0;
        // The copy lands two grid steps to the right at the same height: with a grid of 0.5 that
        // is one unit.
        Edit([&] { copy = _doc.Duplicate(*_selected, {_view.grid * 2, 0}); });
        Select(copy);
      }
      return;
    case EditorCommand::Rotate:
      if (_selected) Edit([&] { _doc.SetRotation(*_selected, _doc.Rotation(*_selected) + kRotateStep); });
      return;
    case EditorCommand::Delete:
      // A selected ground point is deleted before the whole element is considered, as long as at
      // least two points remain. Going from three points to two also clears the point selection,
      // so the next Delete removes the element itself.
      if (_selected && _selectedPoint) {
        auto profile = GroundProfile(_doc.Element(*_selected));
        if (profile.size() > 2 && *_selectedPoint < profile.size()) {
          profile.erase(profile.begin() + static_cast<long>(*_selectedPoint));
          Edit([&] { ReshapeGround(*_selected, profile); });
          _selectedPoint.reset();
          return;
        }
      }
      // The start checkpoint cannot be deleted. The index is copied and the selection cleared
      // first, because after the removal the same index would refer to the following element or to
      // none.
      if (_selected && !_doc.IsStart(*_selected)) {
        std::size_t gone = *_selected;
        Select(std::nullopt);
        Edit([&] { _doc.Remove(gone); });
      }
      return;
    case EditorCommand::Link:
      // Works as a toggle: a second Link turns the mode off, as does having nothing selected that
      // can be linked.
      _linking = _selected && (!_doc.SwitchType(*_selected).empty() ||
                               _doc.Element(*_selected).value("template", "") == "Elements/TeleportDoor") && !_linking;
      if (_linking) {
        _armed.reset();
        SetStatus(Text("editor.hintLink"));
      }
      return;
    case EditorCommand::MakeStart:
      if (_selected && _doc.IsCheckpoint(*_selected)) Edit([&] { _doc.SetStart(*_selected); });
      return;
    case EditorCommand::Style: {
      // Wraps round: with three styles, index 2 goes back to 0. The minimum of 1 avoids a division
      // by zero when there are none.
      _style = (_style + 1) % std::max<std::size_t>(1, _palette.styles().size());
      // A selected piece of terrain takes the new look; new pieces have it anyway.
      if (_selected) {
        nlohmann::json restyled = Restyled(_doc.Element(*_selected), _palette.Style(_style));
        // No edit is made when the restyling changes nothing.
        if (restyled != _doc.Element(*_selected)) Edit([&] { _doc.Replace(*_selected, restyled); });
      }
      return;
    }
    case EditorCommand::Play: TestPlay(false); return;
    case EditorCommand::PlayHere: TestPlay(true); return;
    case EditorCommand::Save: Save(false); return;
    case EditorCommand::Share: Save(true); return;
    case EditorCommand::Group:
      _group = static_cast<std::size_t>(arg);
      _armed.reset();
      return;
    case EditorCommand::Entry:
      // Choosing the armed entry again disarms it.
      if (_armed == static_cast<std::size_t>(arg)) _armed.reset();
      else {
        _armed = static_cast<std::size_t>(arg);
        _linking = false;
        SetStatus(Text("editor.hintPlace"));
      }
      return;
    case EditorCommand::PageUp: _rowOffset = std::max(0, _rowOffset - _layout.VisibleRows()); return;
    case EditorCommand::PageDown:
      // Moves on only while rows remain beyond the page: with 20 rows and 8 visible the offset
      // goes 0, 8, 16 and stays there, and PageUp leads back to 0.
      if (_rowOffset + _layout.VisibleRows() < static_cast<int>(_rows.size())) _rowOffset += _layout.VisibleRows();
      return;
    case EditorCommand::RowDown:
    case EditorCommand::RowUp: {
      if (!_selected || arg < 0 || arg >= static_cast<int>(_rows.size())) return;
      // A reference into `_rows`, which Rebuild replaces, so it must not be used once the edit has
      // rebuilt them. The new value is worked out beforehand.
      const PropertyRow& row = _rows[static_cast<std::size_t>(arg)];
      if (!row.editable) return;
      auto* input = scene().Service<InputSystem>();
      bool coarse = input && (input->GetKey(Key::LeftShift) || input->GetKey(Key::RightShift));
      nlohmann::json value = SteppedValue(row, command == EditorCommand::RowUp ? 1 : -1, coarse);
      std::size_t at = *_selected;
      Edit([&] { ApplyRow(_doc, at, row, value); });
      return;
    }
  }
}

}  // namespace rb
