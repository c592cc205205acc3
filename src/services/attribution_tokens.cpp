/*
 * Supplies the built-in event tokens and checks the form of a token.
 */
#include "services/attribution_tokens.h"

#include <algorithm>

namespace rb {

const std::vector<std::pair<std::string, std::string>>& DefaultAttributionTokens() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<std::pair<std::string, std::string>> tokens = {
      {"retention", "k7tw1p"},       {"collected_coins", "h3vz8r"},      {"level_fail", "m2pq6j"},
      {"level_start", "w8rd4c"},     {"unlock_new_skin", "t1gk9s"},      {"level_replay", "b6nh2u"},
      {"play_trying_new_skin", "r5qy7e"}, {"back_menu", "z9fm3a"},       {"revive", "p4ux1g"},
      {"level_win", "c2wj5n"},       {"buy_item_in_shop", "e7kb3q"}};
  return tokens;
}

// Checks the form only: exact length, then plain ranges that, unlike isalnum, do not depend on the
// locale.
bool LooksLikeAttributionToken(const std::string& token, std::size_t length) {
  return token.size() == length &&
         std::all_of(token.begin(), token.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

}  // namespace rb
