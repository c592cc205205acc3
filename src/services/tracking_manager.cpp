/*
 * Turns game events into calls on two clients that this component owns, analytics and attribution.
 * Awake creates the clients, Start launches the dependency check, and its answer triggers the
 * remote settings fetch and then the retention report. Each event method asks Sending() first,
 * then builds one parameter list per service, since the two differ in level spelling and sometimes
 * in event name. The level source, the fetch callback and the retention flag are kept outside the
 * component, so they survive a scene rebuild.
 */
#include "services/tracking_manager.h"

#include <chrono>
#include <cmath>

#include "platform/base/local_clock.h"
#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/engine/engine.h"
#include "platform/engine/run_report.h"
#include "platform/scene/scene.h"
#include "platform/store/key_value_store.h"
#include "services/attribution_tokens.h"

namespace rb {

TrackingManager* TrackingManager::instance = nullptr;

namespace {

// The static is built on first use, so a source can be set before any TrackingManager exists. An
// unset source is an empty function, which callers must test before calling.
std::function<int()>& LevelSource() {
  static std::function<int()> source;
  return source;
}

bool retentionReported = false;

std::function<void()>& RemoteSettingsFetch() {
  static std::function<void()> fetch;
  return fetch;
}

EventParameter Text(const char* name, std::string value) { return {name, std::move(value)}; }
EventParameter Integer(const char* name, int value) { return {name, static_cast<long long>(value)}; }
std::string LevelText(int level) { return std::to_string(level); }
// The attribution service gets level 3 as "level_3", while analytics gets the plain "3" from
// LevelText.
std::string AttributionLevel(const std::string& level) { return "level_" + level; }

// The stem tells the two clients apart: it is passed to the client and also prefixes the setting,
// so "analytics" reads "analytics.collectorUrl". Without an Engine, or with an empty data
// directory, the directory option keeps its default.
EventClient::Options ClientOptions(Scene& scene, const char* stem) {
  EventClient::Options options;
  options.stem = stem;
  // A folder of their own keeps the data directory tidy.
  if (Engine* engine = scene.Service<Engine>(); engine && !engine->options().dataDir.empty())
    options.directory = engine->options().dataDir / "events";
  if (Settings* settings = scene.Service<Settings>())
    options.upload.url = settings->GetString(std::string(stem) + ".collectorUrl", "");
  return options;
}

}  // namespace

void TrackingManager::SetCurrentLevelSource(std::function<int()> source) { LevelSource() = std::move(source); }
void TrackingManager::SetRemoteSettingsFetch(std::function<void()> fetch) { RemoteSettingsFetch() = std::move(fetch); }
void TrackingManager::ResetLaunch() { retentionReported = false; }

void TrackingManager::Awake() {
  // A second manager leaves the pointer with the first but still creates clients of its own.
  if (!instance) instance = this;
  _analytics = std::make_unique<AnalyticsClient>(ClientOptions(scene(), "analytics"));
  _attribution = std::make_unique<AttributionClient>(ClientOptions(scene(), "attribution"));
}

void TrackingManager::Start() {
  // The callback holds a handle instead of this, so an answer that arrives after the manager is
  // destroyed finds null and does nothing.
  Handle<TrackingManager> self = HandleTo(this);
  _analytics->CheckDependencies([self](DependencyStatus status) {
    if (TrackingManager* tracking = self.Get()) tracking->OnDependencyCheck(status);
  });
  // Written only when the key is absent, because retention days are counted from this value and
  // overwriting it would restart the count.
  if (auto* store = scene().Service<IKeyValueStore>(); store && !store->HasKey(kFirstOpenKey))
    store->SetString(kFirstOpenKey, FormatLocalDateTime(LocalClock::Now()));
}

void TrackingManager::OnDestroy() {
  // A dangling instance would be called by every later event.
  if (instance == this) instance = nullptr;
  // Joins the upload workers now, while the scene still exists.
  _attribution.reset();
  _analytics.reset();
}

void TrackingManager::OnDependencyCheck(DependencyStatus status) {
  // Stored before anything else because Sending() reads it: a failed check stops all later events,
  // and RetentionCheck below needs the new value to pass.
  _dependencyStatus = status;
  if (status != DependencyStatus::Available) {
    Log::Error(std::string("Could not resolve all analytics dependencies: ") + DependencyStatusName(status));
    return;
  }
  _app = true;
  _analytics->TakeDefaultApp();
  // The first pair of parentheses returns the stored function, the second runs it.
  if (RemoteSettingsFetch()) RemoteSettingsFetch()();
  RetentionCheck();
}

// Sends the days since first_open, at most once per launch. If events are held back, the flag
// stays clear and a later call can still report.
void TrackingManager::RetentionCheck() {
  if (!Sending() || retentionReported) return;
  // Set before the date is parsed, so an unreadable first_open is warned about once and not tried
  // again in this launch.
  retentionReported = true;
  auto* store = scene().Service<IKeyValueStore>();
  std::string text = store ? store->GetString(kFirstOpenKey, "") : "";
  auto firstOpen = ParseLocalDateTime(text);
  if (!firstOpen) {
    Log::Warning("tracking: \"first_open\" is not a date and time (\"" + text + "\"); no retention this launch");
    return;
  }
  double seconds = (LocalClock::Now() - *firstOpen).count();
  // Whole elapsed 24-hour periods, not calendar days: 250560 seconds is 2.9 days and gives 2.
  // Truncation goes toward zero, so a clock set back by an hour gives 0, not -1.
  int days = static_cast<int>(std::trunc(seconds / 86400.0));
  int lv = LevelSource() ? LevelSource()() : 0;
  Retention(lv, days);
  // These events need an exact match: day 3 adds "retention_d3", day 4 adds nothing. They go
  // through LogWith and so reach analytics only.
  for (int n : {1, 3, 7, 14, 21, 28})
    if (days == n) LogWith("retention_d" + std::to_string(n), "lv", LevelText(lv));
}

// Looks for the event in the default table, then lets the setting "attribution.token.<event>"
// override it. A token of the wrong shape is warned about but still returned, so the event goes
// out with it.
std::string TrackingManager::Token(const std::string& event) const {
  std::string fallback;
  for (const auto& [name, token] : DefaultAttributionTokens())
    if (name == event) fallback = token;
  Settings* settings = scene().Service<Settings>();
  std::string key = "attribution.token." + event;
  std::string token = settings ? settings->GetString(key, fallback) : fallback;
  if (!LooksLikeAttributionToken(token, 6))
    Log::Warning("tracking: the setting " + key + " is not 6 lowercase letters or digits");
  return token;
}

// The log line is written before the client is tested, so an event sent without a client still
// shows in the log. Callers check Sending(); this method does not.
void TrackingManager::SendAnalytics(const std::string& event, const EventParameters& parameters) {
  std::string line = "[tracking] " + event;
  for (const auto& p : parameters) {
    // A value is either text or a long long; std::get would throw on any other type, so a new kind
    // of parameter needs its own branch here.
    if (const auto* text = std::get_if<std::string>(&p.value)) line += " " + p.name + "=" + *text;
    else line += " " + p.name + "=" + std::to_string(std::get<long long>(p.value));
  }
  Log::Info(line);
  if (!_analytics) return;
  _analytics->LogEvent(event, parameters);
  if (auto* report = scene().Service<RunReport>())
    report->Append("analytics", {{"name", event}, {"parameters", ParametersToJson(parameters)}});
}

void TrackingManager::SendAttribution(const std::string& event, const EventParameters& parameters) {
  if (!_attribution) return;
  std::string token = Token(event);
  _attribution->TrackEvent(token, parameters);
  // The client is given only the token, so the report records the event name beside it to keep the
  // entry readable.
  if (auto* report = scene().Service<RunReport>())
    report->Append("attribution", {{"event", event}, {"token", token}, {"parameters", ParametersToJson(parameters)}});
}

// Sends one text parameter to analytics alone; no attribution token is looked up for these names.
void TrackingManager::LogWith(const std::string& name, const std::string& parameterName,
                              const std::string& parameterValue) {
  if (!Sending()) return;
  SendAnalytics(name, {{parameterName, parameterValue}});
}

void TrackingManager::LevelStart(const std::string& from, int level_id) {
  if (!Sending()) return;
  SendAnalytics("level_start", {Text("from_where", from), Text("level_id", LevelText(level_id))});
  SendAttribution("level_start", {Text("level_id", AttributionLevel(LevelText(level_id))), Text("from_where", from)});
}

// The duration is a number for analytics but text for attribution, where every parameter is sent
// as text.
void TrackingManager::LevetWin(int lvValue, int duration, int star) {
  if (!Sending()) return;
  SendAnalytics("level_win", {Text("level_id", LevelText(lvValue)), Integer("duration", duration),
                              Text("star", std::to_string(star))});
  SendAttribution("level_win", {Text("level_id", AttributionLevel(LevelText(lvValue))),
                                Text("star", std::to_string(star)), Text("duration", std::to_string(duration))});
}

// The event has a different name in each service, so its token setting is
// "attribution.token.collected_coins", not one ending in the analytics name. The level arrives as
// text already and must not carry the "level_" prefix, which is added here.
void TrackingManager::LogGetCoinLv(const std::string& lv, int coinCollect, int coinBonus, int totalCoin) {
  if (!Sending()) return;
  SendAnalytics("collected_coin_lv", {Text("lv_id", lv), Integer("coin_collected", coinCollect),
                                      Integer("coin_bonus", coinBonus), Integer("coin_total", totalCoin)});
  SendAttribution("collected_coins",
                  {Text("level_id", AttributionLevel(lv)), Text("coin_collected", std::to_string(coinCollect)),
                   Text("coin_bonus", std::to_string(coinBonus)), Text("coin_total", std::to_string(totalCoin))});
}

void TrackingManager::LevelFail(int level_id) {
  if (!Sending()) return;
  SendAnalytics("level_fail", {Text("level_id", LevelText(level_id))});
  SendAttribution("level_fail", {Text("level_id", AttributionLevel(LevelText(level_id)))});
}

void TrackingManager::Revive(const std::string& from, int lvValue) {
  if (!Sending()) return;
  SendAnalytics("revive", {Text("from_where", from), Text("level_id", LevelText(lvValue))});
  SendAttribution("revive", {Text("level_id", AttributionLevel(LevelText(lvValue))), Text("from_where", from)});
}

namespace {
// The three skin events share their parameters.
EventParameters SkinAnalytics(const std::string& from, int lv, const std::string& skin) {
  return {Text("from_where", from), Text("level_id", LevelText(lv)), Text("ball_skin", skin)};
}
// Must stay in step with SkinAnalytics: the same three values, with the level prefixed and placed
// first.
EventParameters SkinAttribution(const std::string& from, int lv, const std::string& skin) {
  return {Text("level_id", AttributionLevel(LevelText(lv))), Text("from_where", from), Text("ball_skin", skin)};
}
}  // namespace

void TrackingManager::ReplayInPopup(const std::string& from, int lvValue, const std::string& currentBallNewName) {
  if (!Sending()) return;
  SendAnalytics("level_replay", SkinAnalytics(from, lvValue, currentBallNewName));
  SendAttribution("level_replay", SkinAttribution(from, lvValue, currentBallNewName));
}

void TrackingManager::BackMenu(const std::string& backto, const std::string& from, int lvValue,
                               const std::string& currentBallNewName) {
  if (!Sending()) return;
  EventParameters parameters = SkinAnalytics(from, lvValue, currentBallNewName);
  // Only analytics learns which popup was returned to; the attribution list below is built afresh
  // without it.
  parameters.insert(parameters.begin(), Text("back_to_popup", backto));
  SendAnalytics("back_menu", parameters);
  SendAttribution("back_menu", SkinAttribution(from, lvValue, currentBallNewName));
}

void TrackingManager::UnlockNewSkin(const std::string& from, int lvValue, const std::string& currentBallNewName) {
  if (!Sending()) return;
  SendAnalytics("unlock_new_skin", SkinAnalytics(from, lvValue, currentBallNewName));
  SendAttribution("unlock_new_skin", SkinAttribution(from, lvValue, currentBallNewName));
}

void TrackingManager::PlayTryingNewSkin(const std::string& from, int lvValue, const std::string& currentBallNewName) {
  if (!Sending()) return;
  SendAnalytics("play_trying_new_skin", SkinAnalytics(from, lvValue, currentBallNewName));
  SendAttribution("play_trying_new_skin", SkinAttribution(from, lvValue, currentBallNewName));
}

void TrackingManager::BuyItemInShop(const std::string& item) {
  if (!Sending()) return;
  SendAnalytics("buy_item_in_shop", {Text("item", item)});
  SendAttribution("buy_item_in_shop", {Text("item", item)});
}

// Sends on every call. The once-per-launch rule is kept by RetentionCheck, so a direct caller has
// to keep it for itself.
void TrackingManager::Retention(int lv, int day) {
  if (!Sending()) return;
  SendAnalytics("retention", {Text("lv_id", LevelText(lv)), Text("retention_day", std::to_string(day))});
  SendAttribution("retention", {Text("level_id", AttributionLevel(LevelText(lv))),
                                Text("retention_day", std::to_string(day))});
}

}  // namespace rb
