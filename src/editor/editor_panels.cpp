#include "editor/editor_panels.h"

#include "editor/overlay_painter.h"

namespace rb {

int EditorLayout::VisibleRows() const {
  // The title and the element's name above the rows, the page buttons below.
  float space = screen.y - kTop - kStatus - 2 * kRowHeight - 44;
  return static_cast<int>(space / kRowHeight);
}

void DrawPanelButton(OverlayPainter& painter, const PanelButton& b) {
  Color fill = !b.enabled ? EditorColors::kButtonOff : b.on ? EditorColors::kButtonOn : EditorColors::kButton;
  painter.Fill(b.min, b.max, fill);
  Color text = !b.enabled ? EditorColors::kTextDim : b.on ? EditorColors::kTextOn : EditorColors::kText;
  painter.Text(b.label, (b.min + b.max) * 0.5f, b.textPixels, text, 0.5f, b.max.x - b.min.x - 6);
}

}  // namespace rb
