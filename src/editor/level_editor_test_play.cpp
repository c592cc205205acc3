// Test-playing the edited level and saving it with its proof run.
#include "editor/level_editor.h"

namespace rb {

void LevelEditor::TestPlay(bool) {}
void LevelEditor::EndTestPlay() {}
void LevelEditor::Save(bool) {}

}  // namespace rb
