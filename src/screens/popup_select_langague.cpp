/*
 * Builds a row for each language in the scene's string table and keeps the tick on the current
 * one. A press goes through Choose to the table, and the tick comes back through the table's
 * language subscription, so a switch made elsewhere moves it too. MakeRows fills _rowCodes and
 * _rows side by side, and TickCurrent relies on the same index meaning the same row in both.
 */
#include "screens/popup_select_langague.h"

#include "core/message_broker.h"
#include "platform/base/log.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/string_table.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rb {

void PopupSelectLangague::Describe(TypeBuilder<PopupSelectLangague>& t) {
  t.Field("_canvas", &PopupSelectLangague::_canvas)
      .Field("_closeBtn", &PopupSelectLangague::_closeBtn)
      .Field("_mainPanel", &PopupSelectLangague::_mainPanel)
      .Field("_list", &PopupSelectLangague::_list)
      .Field("_rowTemplate", &PopupSelectLangague::_rowTemplate)
      .Field("_rowSpacing", &PopupSelectLangague::_rowSpacing);
}

void PopupSelectLangague::Awake() {
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
  bag() += MessageBroker::Default().Receive<Message>([this](const Message&) { Open(); });
}

// Rows are made before the subscription, because TickCurrent can tick only what is already in
// _rows.
void PopupSelectLangague::Start() {
  if (Button* close = _closeBtn.Get()) bag() += close->onClick().Connect([this] { Close(); });
  MakeRows();
  if (StringTable* table = scene().Service<StringTable>())
    bag() += table->Language().Subscribe([this](const std::string& code) { TickCurrent(code); });
}

void PopupSelectLangague::MakeRows() {
  StringTable* table = scene().Service<StringTable>();
  Resources* resources = scene().Service<Resources>();
  RectTransform* list = _list.Get();
  if (!table || !resources || !list || _rowTemplate.empty()) return;
  const auto& languages = table->Languages();
  // Centred on the list: the first row on top.
  float top = _rowSpacing * static_cast<float>(languages.size() - 1) * 0.5f;
  for (std::size_t i = 0; i < languages.size(); ++i) {
    const LanguageInfo& language = languages[i];
    GameObject* row = resources->Instantiate(scene(), _rowTemplate.path, std::nullopt, std::nullopt, &list->transform());
    // One failed row ends the building, but the rows made before it stay listed and keep working.
    if (!row) {
      Log::Error("PopupSelectLangague: _rowTemplate \"" + _rowTemplate.path + "\" cannot be made (" +
                 resources->FileLabel(_rowTemplate.path) + ")");
      return;
    }
    row->name = language.code;  // scripts click rows by language code
    // With five languages and a spacing of 100, top is 200 and the rows land at y 200, 100, 0,
    // -100 and -200.
    if (auto* rect = row->GetComponent<RectTransform>())
      rect->anchoredPosition = {0, top - _rowSpacing * static_cast<float>(i)};
    if (Transform* label = row->transform().Find("Label"))
      if (auto* text = label->gameObject().GetComponent<Text>()) text->SetText(language.name);
    // The code is captured by copy, since the handler outlives this loop and its reference into
    // the table.
    if (auto* button = row->GetComponent<Button>())
      bag() += button->onClick().Connect([this, code = language.code] { Choose(code); });
    _rowCodes.push_back(language.code);
    _rows.push_back(row->handle());
  }
}

// Rows that do not match are switched off in the same pass, so the old tick goes as the new one
// comes; a code without a row clears them all.
void PopupSelectLangague::TickCurrent(const std::string& code) {
  for (std::size_t i = 0; i < _rows.size(); ++i)
    if (GameObject* row = _rows[i].Get())
      if (Transform* check = row->transform().Find("Check")) check->gameObject().SetActive(_rowCodes[i] == code);
}

// Leaves the ticks alone: they follow the table's own report of the change. Without a table the
// answer is also false.
bool PopupSelectLangague::Choose(const std::string& code) {
  StringTable* table = scene().Service<StringTable>();
  return table && table->SetLanguage(code);
}

bool PopupSelectLangague::IsShown() const {
  Canvas* canvas = _canvas.Get();
  return canvas && canvas->enabled();
}

void PopupSelectLangague::Open() {
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(true);
  if (GameObject* panel = _mainPanel.Get())
    if (auto* entrance = panel->GetComponent<TweenAnimation>()) entrance->DoRestart();
}

void PopupSelectLangague::Close() {
  scene().time().timeScale = 1;
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
}

}  // namespace rb
