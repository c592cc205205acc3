#pragma once

#include "synth.h"

namespace rb::synth {

// The game's short effects, one per clip; each starts and ends silent.
Samples ClickButton();
Samples StartButton();
Samples Win();
Samples Lose();
Samples Revive();
Samples Coin();
Samples CoinAlternate();
Samples GetStar();
Samples GetKey();
Samples OpenDoor();
Samples Destination();
Samples CheckPoint();
Samples Hurt();
Samples DropWater();
Samples KillEnemy();
Samples Teleport();
Samples PickPlayer();
Samples UnlockNewPlayer();
Samples UnlockFail();
Samples StoneRoll();
Samples RopeSnap();
Samples Lever();

}  // namespace rb::synth
