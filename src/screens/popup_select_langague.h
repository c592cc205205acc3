#pragma once

#include <string>
#include <vector>

#include "flow/screen_messages.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Button;
class Canvas;
class RectTransform;

// The language screen, opened from the settings screen: one row per shipped language
// (made from `_rowTemplate` under `_list`, `_rowSpacing` canvas pixels apart); pressing
// a row switches every text at once and ticks it. Publishing its Message opens it.
class PopupSelectLangague : public Component {
 public:
  using Message = PopupSelectLangagueMessage;

  static void Describe(TypeBuilder<PopupSelectLangague>& t);

  bool IsShown() const;
  void Close();
  // Switches to the language; false when it does not ship.
  bool Choose(const std::string& code);
  // The language codes in row order.
  const std::vector<std::string>& RowCodes() const { return _rowCodes; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Open();
  void MakeRows();
  void TickCurrent(const std::string& code);

  Ref<Canvas> _canvas;
  Ref<Button> _closeBtn;
  Ref<GameObject> _mainPanel;
  Ref<RectTransform> _list;
  ResourcePath _rowTemplate;
  float _rowSpacing = 100;
  std::vector<std::string> _rowCodes;
  std::vector<Handle<GameObject>> _rows;
};

}  // namespace rb
