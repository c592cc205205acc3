#pragma once

#include <string>
#include <vector>

#include "core/color.h"
#include "core/vec.h"

namespace rb {

class OverlayPainter;

// What a panel button does when tapped.
enum class EditorCommand {
  Exit, Undo, Redo, Grid, ZoomOut, ZoomIn, Duplicate, Rotate, Delete, Link, MakeStart, Style,
  Play, PlayHere, Save, Share, Group, Entry, PageUp, PageDown, RowDown, RowUp
};

// A tappable rect of the editor's panels, in logical screen pixels.
struct PanelButton {
  EditorCommand command;
  int arg = 0;  // the group, entry or row it acts on
  Vec2 min, max;
  std::string label;
  bool on = false;       // a mode or choice now in force
  bool enabled = true;
  int textPixels = 16;
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// The fixed regions of the editor's screen (1280x720 logical pixels): the tool bar on top,
// the palette on the left, the properties on the right, the status line at the bottom;
// the level shows in between.
struct EditorLayout {
  static constexpr float kTop = 52, kPalette = 212, kProperties = 272, kStatus = 30;
  static constexpr float kRowHeight = 30;
  Vec2 screen{1280, 720};

  bool InCanvas(Vec2 p) const {
    return p.x > kPalette && p.x < screen.x - kProperties && p.y > kTop && p.y < screen.y - kStatus;
  }
  // How many property rows fit the panel.
  int VisibleRows() const;
};

// Panel colours, shared by drawing and tests of contrast.
struct EditorColors {
  static constexpr Color kPanel{0.12f, 0.14f, 0.18f, 1};
  static constexpr Color kButton{0.23f, 0.27f, 0.34f, 1};
  static constexpr Color kButtonOn{0.96f, 0.65f, 0.14f, 1};
  static constexpr Color kButtonOff{0.18f, 0.2f, 0.24f, 1};
  static constexpr Color kText{0.96f, 0.97f, 0.98f, 1};
  static constexpr Color kTextDim{0.6f, 0.64f, 0.7f, 1};
  static constexpr Color kTextOn{0.1f, 0.08f, 0.05f, 1};
  static constexpr Color kSelect{1, 0.8f, 0.2f, 1};
  static constexpr Color kWire{0.3f, 0.9f, 1, 1};
  static constexpr Color kGrid{1, 1, 1, 0.12f};
};

void DrawPanelButton(OverlayPainter& painter, const PanelButton& button);

}  // namespace rb
