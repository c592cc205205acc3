#pragma once

namespace rb {

// LimitFrameRate, Tutorial_Lv1, ReloadScene, LoadMap1 and UIController.
void RegisterSceneUtilityComponents();

}  // namespace rb
