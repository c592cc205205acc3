/*
 * Pairs each clip name with the function that synthesises it and marks the two music tracks. The
 * table holds function pointers, so building it renders no audio; a caller does that through make.
 */
#include "clip_catalog.h"

#include "music.h"
#include "sound_effects.h"

namespace rb::synth {

// The table is built on the first call and shared by later ones, so the returned reference stays
// valid until the program's static objects are destroyed.
const std::vector<ClipRecipe>& Clips() {
  static const std::vector<ClipRecipe> clips = {
      {"sfx_click_btn", ClickButton, false},
      {"sfx_start_btn", StartButton, false},
      {"sfx_win", Win, false},
      {"sfx_lose", Lose, false},
      {"sfx_revive", Revive, false},
      {"sfx_coin", Coin, false},
      {"sfx_coin2", CoinAlternate, false},
      {"sfx_get_star", GetStar, false},
      {"sfx_get_key", GetKey, false},
      {"sfx_open_door", OpenDoor, false},
      {"sfx_destination", Destination, false},
      {"sfx_check_point", CheckPoint, false},
      {"sfx_hurt", Hurt, false},
      {"sfx_drop_water", DropWater, false},
      {"sfx_kill_enemy", KillEnemy, false},
      {"sfx_teleport", Teleport, false},
      {"sfx_pick_player", PickPlayer, false},
      {"sfx_unlock_new_player", UnlockNewPlayer, false},
      {"sfx_unlock_fail", UnlockFail, false},
      {"sfx_stone_roll", StoneRoll, false},
      {"sfx_rope_snap", RopeSnap, false},
      {"sfx_lever", Lever, false},
      {"sfx_music_menu", MenuMusic, true},
      {"sfx_music_gameplay", GameplayMusic, true},
  };
  return clips;
}

}  // namespace rb::synth
