/*
 * Shows a player's own levels and starts them. Open reads the levels folder into _listings, loads
 * the stored verdicts and the game stamp, and then reloads the list, whose rows come from
 * CellForIndex and are painted by FillRow out of those members. A click on a row finds its listing
 * again by the row's name and goes through StartRow to the level player service. Close just
 * disables the canvas, so the listing stays in memory until the next Open replaces it.
 */
#include "userlevels/popup_my_levels.h"

#include <algorithm>

#include "core/message_broker.h"
#include "flow/level_messages.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "platform/store/key_value_store.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/text.h"
#include "progress/game_storage.h"
#include "progress/map.h"
#include "progress/run_time.h"
#include "userlevels/user_level_player.h"

namespace rb {

namespace {

// A refusal is shown on one line of the row; the log has it whole.
constexpr std::size_t kShownErrorLength = 40;

// A child the row does not have is skipped, here and in TextOf, so the bare fallback row of
// CellForIndex can pass through FillRow too.
void SetShown(Transform& row, const char* child, bool shown) {
  if (Transform* t = row.Find(child)) t->gameObject().SetActive(shown);
}

Text* TextOf(Transform& row, const char* child) {
  Transform* t = row.Find(child);
  return t ? t->gameObject().GetComponent<Text>() : nullptr;
}

// Filled stars come first: 2 gives two filled and one hollow.
std::string StarsText(int stars) {
  std::string out;
  for (int i = 0; i < 3; ++i) out += i < stars ? "\u2605" : "\u2606";
  return out;
}

}  // namespace

void PopupMyLevels::Describe(TypeBuilder<PopupMyLevels>& t) {
  t.Field("_canvas", &PopupMyLevels::_canvas)
      .Field("_closeBtn", &PopupMyLevels::_closeBtn)
      .Field("_mainPanel", &PopupMyLevels::_mainPanel)
      .Field("_list", &PopupMyLevels::_list)
      .Field("_emptyTxt", &PopupMyLevels::_emptyTxt)
      .Field("_rowTemplate", &PopupMyLevels::_rowTemplate);
}

void PopupMyLevels::Awake() {
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
  auto& broker = MessageBroker::Default();
  bag() += broker.Receive<Message>([this](const Message&) { Open(); });
  bag() += broker.Receive<ClickPlayMessage>([this](const ClickPlayMessage&) { Close(); });
  // Leaving a player's level for a menu comes back here, where it was chosen.
  auto back = [this](bool fromLevel) {
    auto* player = scene().Service<IUserLevelPlayer>();
    // Both tests matter: a menu message sent from one of the game's own levels finds Playing()
    // null and leaves this popup shut.
    if (fromLevel && player && player->Playing()) Open();
  };
  bag() += broker.Receive<MenuLevelPopupMessage>([back](const MenuLevelPopupMessage& m) { back(m.Gameplay); });
  bag() += broker.Receive<MenuWorldPopupMessage>([back](const MenuWorldPopupMessage& m) { back(m.Gameplay); });
}

void PopupMyLevels::Start() {
  if (Button* close = _closeBtn.Get()) bag() += close->onClick().Connect([this] { Close(); });
  if (ScrollList* list = _list.Get()) list->SetDataSource(HandleTo(this));
}

bool PopupMyLevels::IsShown() const {
  Canvas* canvas = _canvas.Get();
  return canvas && canvas->enabled();
}

void PopupMyLevels::Open() {
  Resources* resources = scene().Service<Resources>();
  Engine* engine = scene().Service<Engine>();
  const auto dataDir = engine ? engine->options().dataDir : std::filesystem::path();
  // Without the Resources service the listing is emptied, so rows of an earlier opening do not
  // linger.
  _listings = resources ? LevelFolder(dataDir).List(*resources) : std::vector<LevelListing>{};
  for (const auto& listing : _listings)
    if (!listing.level) Log::Error("My levels: " + listing.error);
  // Built anew on each opening, so verdicts saved to the file since the last one are picked up.
  _verdicts.emplace(dataDir);
  _gameStamp = resources ? ProofVerdicts::GameStamp(*resources) : "";
  if (Text* empty = _emptyTxt.Get()) empty->gameObject().SetActive(_listings.empty());
  if (ScrollList* list = _list.Get()) {
    list->ReloadData();
    list->SetScrollPosition(0);
  }
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(true);
  if (GameObject* panel = _mainPanel.Get())
    if (auto* entrance = panel->GetComponent<TweenAnimation>()) entrance->DoRestart();
}

void PopupMyLevels::Close() {
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
}

bool PopupMyLevels::Proven(const LevelListing& listing) const {
  // _verdicts stays empty until the first Open. A level without a proof counts as unproven even if
  // an old verdict is stored under its id.
  if (!listing.level || !listing.level->proof || !_verdicts) return false;
  auto verdict = _verdicts->Find(*listing.level, _gameStamp);
  return verdict && verdict->wins;
}

bool PopupMyLevels::PlayRow(int index) { return StartRow(index, false); }

bool PopupMyLevels::ShowRow(int index) { return StartRow(index, true); }

bool PopupMyLevels::StartRow(int index, bool watch) {
  auto* player = scene().Service<IUserLevelPlayer>();
  // The order of these tests counts: the index is checked before it is used, and a listing that
  // holds no level is turned away before the dereference below.
  if (index < 0 || index >= CellCount() || !_listings[static_cast<std::size_t>(index)].level || !player) return false;
  const LevelFile& level = *_listings[static_cast<std::size_t>(index)].level;
  std::string error;
  if (!(watch ? player->Watch(level, error) : player->Play(level, error))) {
    Log::Error("My levels: " + error);
    return false;
  }
  return true;
}

GameObject& PopupMyLevels::CellForIndex(int index, GameObject* reused) {
  // A reused row already has its buttons connected, so connecting is done for new rows alone;
  // doing it again would make one click start the level twice.
  GameObject* row = reused;
  if (!row) {
    Resources* resources = scene().Service<Resources>();
    ScrollList* list = _list.Get();
    row = resources && !_rowTemplate.empty()
              ? resources->Instantiate(scene(), _rowTemplate.path, std::nullopt, std::nullopt,
                                       list ? &list->content() : nullptr)
              : nullptr;
    if (!row) {
      Log::Error("PopupMyLevels: _rowTemplate \"" + _rowTemplate.path + "\" cannot be made");
      // The method must return a reference, so when the template fails a plain object stands in
      // for the row.
      row = &scene().CreateObject("Row", list ? &list->content() : nullptr);
    }
    // The buttons ask the row which level it shows now: rows are reused as the list scrolls.
    auto connect = [this, row](const char* child, bool play) {
      Transform* t = row->transform().Find(child);
      Button* button = t ? t->gameObject().GetComponent<Button>() : nullptr;
      if (!button) return;
      // The handler keeps a handle, not the row pointer, since the row may be gone when it runs.
      // It captures no index either: FillRow renames a reused row, and looking that name up in
      // _listings gives the current position. A name no longer listed does nothing.
      bag() += button->onClick().Connect([this, handle = row->handle(), play] {
        GameObject* self = handle.Get();
        if (!self) return;
        auto it = std::find_if(_listings.begin(), _listings.end(), [&](const LevelListing& l) { return l.id == self->name; });
        if (it == _listings.end()) return;
        const int at = static_cast<int>(it - _listings.begin());
        if (play) PlayRow(at);
        else ShowRow(at);
      });
    };
    connect("Play", true);
    connect("ShowMe", false);
  }
  FillRow(*row, index);
  return *row;
}

void PopupMyLevels::FillRow(GameObject& row, int index) {
  const LevelListing& listing = _listings[static_cast<std::size_t>(index)];
  row.name = listing.id;  // scripts click rows by level id
  Transform& t = row.transform();
  const bool playable = listing.level.has_value();
  SetShown(t, "Play", playable);
  SetShown(t, "ShowMe", playable && listing.level->proof.has_value());
  if (Text* name = TextOf(t, "Name")) name->SetText(playable ? listing.level->name : listing.file.filename().string());
  Text* info = TextOf(t, "Info");
  Text* mark = TextOf(t, "Mark");
  if (!playable) {
    if (info) {
      // The row names the file already.
      std::string why = listing.error;
      // Only a prefix at the very start is cut: for the file "/d/a.json", the error "/d/a.json:
      // bad key" is shown as "bad key".
      if (const std::string prefix = listing.file.string() + ": "; why.rfind(prefix, 0) == 0) why.erase(0, prefix.size());
      // 37 characters and three dots make exactly the 40 allowed; a text of 40 is left whole.
      if (why.size() > kShownErrorLength) why = why.substr(0, kShownErrorLength - 3) + "...";
      info->SetText(why);
    }
    if (mark) mark->SetKeyed("mylevels.refused");
    return;
  }
  // This Map exists just to form the storage keys: with the level's id as its progressName, stars
  // and best time are looked up under that id.
  Map progress;
  progress.progressName = listing.id;
  // The store counts from zero, with -1 for no result: nothing stored gives 0 stars, a stored 0
  // gives 1 and 2 gives 3. The clamp keeps a stray value such as 7 at 3 stars.
  const int stars = std::clamp(GameStorage::Store().GetInt(progress.StarKey(), -1), -1, 2) + 1;
  const int best = progress.BestSeconds();
  // A negative best time means there is none, and the stars then stand alone.
  if (info) info->SetText(StarsText(stars) + (best >= 0 ? "   " + FormatRunTime(best) : std::string()));
  if (mark) mark->SetKeyed(Proven(listing) ? "mylevels.proven" : "mylevels.unproven");
}

}  // namespace rb
