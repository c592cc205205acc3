#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/subscription.h"
#include "editor/edit_history.h"
#include "editor/editor_palette.h"
#include "editor/editor_panels.h"
#include "editor/editor_view.h"
#include "editor/level_document.h"
#include "editor/level_preview.h"
#include "editor/property_rows.h"
#include "userlevels/level_file.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Camera;
class Canvas;
class InputSystem;
class OverlayPainter;
class RenderDevice;
class Resources;

// The level editor screen. Opened by LevelEditorMessage (the world menu, --edit); it
// shows the level being built over the whole screen with its panels drawn on top, and
// takes the pointer (mouse or finger alike) and the keyboard while open:
//  - a tap on a palette entry arms it; taps on the level then place it (ground: the
//    first tap lays a strip, each further tap adds a point to the selected ground);
//  - a tap on an element selects it, a drag moves it (snapped), a drag on empty level pans;
//    a selected ground shows its points, dragged one by one;
//  - Link: taps on devices wire the selected switch to them (a second tap unwires); on a
//    teleport it places the far door;
//  - T test-plays from the start, C from the selected (or last) checkpoint; T or the
//    end of the run comes back here, where it was.
// Every change is one undo step (Z or Ctrl+Z; Y or Ctrl+Shift+Z redoes).
class LevelEditor : public Component {
 public:
  static void Describe(TypeBuilder<LevelEditor>&) {}

  void Open(const std::string& file);
  // Takes the screen again after a test-play, with the level, view and selection as they were.
  void Resume();
  // The winning run from the start of the level as it is now, when there is one.
  bool IsProven() const { return _proof && _proofMap == _doc.json(); }
  void Close();
  bool isOpen() const { return _open; }
  bool isTestPlaying() const { return _testPlaying; }

  LevelDocument& document() { return _doc; }
  std::optional<std::size_t> selected() const { return _selected; }
  const EditorView& view() const { return _view; }
  // What the status line says now (the last action's result or what to do next).
  const std::string& status() const { return _status; }
  // The centre of a panel button as the screen shows it now (logical pixels), for scripts
  // and tests that tap it; none when it is not shown.
  std::optional<Vec2> ButtonCentre(EditorCommand command, int arg = 0) const;
  // The palette entry of a label ("Coin") and its group's index, for the same.
  std::optional<std::size_t> EntryIndex(const std::string& label) const;
  int GroupOf(std::size_t entry) const;
  // Where a saved level went, empty before the first save.
  const std::string& savedId() const { return _savedId; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  enum class Drag { None, Pan, Move, Point, Button };

  // Every change goes through here: one undo step, then the preview is rebuilt.
  template <typename Change>
  void Edit(Change change) {
    _history.Push(_doc.json());
    change();
    Changed();
  }
  void Changed();
  void Rebuild();
  void SetStatus(std::string text) { _status = std::move(text); }
  std::string Text(const std::string& key) const;
  int WorldOnDisplay() const;
  std::string Format(const std::string& key, const std::vector<std::string>& args) const;

  void HandlePointer(InputSystem& input);
  void HandleKeys(InputSystem& input);
  void PressCanvas(Vec2 screen);
  void TapCanvas(Vec2 screen);
  void Run(EditorCommand command, int arg);
  void Place(std::size_t entry, Vec2 at);
  void AddGroundPoint(std::size_t ground, Vec2 at);
  // Redraws a ground for a new surface profile (points in its own units), in its style.
  void ReshapeGround(std::size_t ground, const std::vector<Vec2>& profile);
  void LinkTo(std::size_t target, Vec2 at);
  void Select(std::optional<std::size_t> index);
  std::optional<std::size_t> PointUnder(Vec2 screen) const;
  void Undo();
  void Redo();

  void TestPlay(bool fromCheckpoint);
  void EndTestPlay();
  void Save(bool shared);

  // The panels for the current state, rebuilt each frame for drawing and hit tests.
  std::vector<PanelButton> Buttons() const;
  void Draw(RenderDevice& device);
  void DrawLevelMarks(OverlayPainter& painter, Camera& camera);
  void DrawPanels(OverlayPainter& painter);
  Camera* MainCamera() const;
  void TakeCamera();
  // Switches the other screens' canvases off while editing, and back on for a test-play or on leaving.
  void HideScreens();
  void ShowScreens();
  void GiveBackCamera();

  bool _open = false;
  bool _testPlaying = false;
  LevelDocument _doc = LevelDocument::NewLevel();
  std::string _name;       // the level's name, and its file's id
  std::string _savedId;
  nlohmann::json _savedMap;  // the level as last opened or saved
  bool _exitAsked = false;   // the player was told the level is not saved
  EditHistory _history;
  EditorPalette _palette;
  LevelPreview _preview;
  EditorView _view;
  EditorLayout _layout;
  std::size_t _style = 0;  // terrain style of new pieces
  std::size_t _group = 0;
  std::optional<std::size_t> _armed;  // palette entry placed by taps
  std::optional<std::size_t> _selected;
  std::optional<std::size_t> _selectedPoint;  // of a selected ground's profile
  bool _linking = false;
  int _rowOffset = 0;
  std::vector<PropertyRow> _rows;
  std::string _status;

  Drag _drag = Drag::None;
  Vec2 _pressAt, _lastPointer;
  bool _dragged = false;
  Vec2 _grab;  // element position minus the world point pressed
  std::optional<PanelButton> _pressedButton;
  bool _dragPushed = false;  // the undo step of this drag is taken

  // The editor's camera, and the game's cameras it put to sleep while it shows the level.
  Handle<GameObject> _camera;
  std::vector<Handle<GameObject>> _sleepingCameras;
  std::vector<Handle<Canvas>> _hiddenCanvases;
  bool _hidePending = false;
  Subscription _overlay;

  // The test-play under way and the last winning run from the start, with the level it won.
  bool _testFromStart = true;
  nlohmann::json _testedMap;
  std::optional<LevelProof> _proof;
  nlohmann::json _proofMap;
  Subscription _testWin, _testLose, _testLeft, _resultTimer;
  // The canvases shown when the run began: what else shows at its end the run opened.
  std::vector<Handle<Canvas>> _shownBeforePlay;
};

}  // namespace rb
