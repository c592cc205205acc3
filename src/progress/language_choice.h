#pragma once

#include <string>

namespace rb {

class StringTable;

// The player's language, kept in the store under "Language": the stored choice is
// applied when bound (one that no longer ships is logged and left for English), and
// every switch is written at once. A non-empty `forRun` (the "language" setting) is
// used for this run instead and not stored.
void BindLanguageChoice(StringTable& table, const std::string& forRun = {});

}  // namespace rb
