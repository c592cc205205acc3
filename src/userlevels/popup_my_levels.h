#pragma once

#include <optional>
#include <string>
#include <vector>

#include "flow/menu_messages.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"
#include "platform/ui/scroll_list_data_source.h"
#include "userlevels/level_folder.h"
#include "userlevels/proof_verdicts.h"

namespace rb {

class Button;
class Canvas;
class ScrollList;
class Text;

// "My levels", opened from the world menu: a scrolled row for each file in the player's
// levels folder (made from `_rowTemplate`, named by the level's id), with its name, stars,
// best time and whether its proof run is known to win; Play plays it, Show me plays its
// proof. A file that does not read has a row with the reason instead. Publishing its
// Message opens it, and so does leaving a player's level for a menu.
class PopupMyLevels : public Component, public ScrollListDataSource {
 public:
  using Message = PopupMyLevelsMessage;

  static void Describe(TypeBuilder<PopupMyLevels>& t);

  bool IsShown() const;
  void Close();
  // The listing as last read, in row order.
  const std::vector<LevelListing>& listings() const { return _listings; }
  // Whether the proof of a listed level is known to win; false without a proof or a check.
  bool Proven(const LevelListing& listing) const;
  bool PlayRow(int index);
  bool ShowRow(int index);

  int CellCount() override { return static_cast<int>(_listings.size()); }
  GameObject& CellForIndex(int index, GameObject* reused) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Open();
  void FillRow(GameObject& row, int index);
  // Plays the row's level, or its proof when `watch`.
  bool StartRow(int index, bool watch);

  Ref<Canvas> _canvas;
  Ref<Button> _closeBtn;
  Ref<GameObject> _mainPanel;
  Ref<ScrollList> _list;
  Ref<Text> _emptyTxt;
  ResourcePath _rowTemplate;
  std::vector<LevelListing> _listings;
  std::optional<ProofVerdicts> _verdicts;
  std::string _gameStamp;
};

}  // namespace rb
