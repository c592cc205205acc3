/*
 * Gives the screens fixed integer values and ties each value to a text name through RB_ENUM_NAMES.
 */
#pragma once

#include "platform/scene/field_traits.h"

namespace rb {

// The screen being shown; each screen writes its value into GameData when it opens.
enum class TypeScreen : int {
  // The numbers are written out, so adding a screen in the middle doesn't renumber the rest; 11 is
  // the next unused value.
  game_play = 0,
  pause = 1,
  setting = 2,
  lose = 3,
  win = 4,
  shop = 5,
  revive = 6,
  menu = 7,
  selectLevel = 8,
  try_get_new_skin = 9,
  rating = 10,
};

// Kept by hand beside the enum: a new screen needs its own pair here to have a name.
RB_ENUM_NAMES(TypeScreen, {{TypeScreen::game_play, "game_play"},
                           {TypeScreen::pause, "pause"},
                           {TypeScreen::setting, "setting"},
                           {TypeScreen::lose, "lose"},
                           {TypeScreen::win, "win"},
                           {TypeScreen::shop, "shop"},
                           {TypeScreen::revive, "revive"},
                           {TypeScreen::menu, "menu"},
                           {TypeScreen::selectLevel, "selectLevel"},
                           {TypeScreen::try_get_new_skin, "try_get_new_skin"},
                           {TypeScreen::rating, "rating"}});

}  // namespace rb
