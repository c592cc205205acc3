#pragma once

#include "core/vec.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween_handle.h"

namespace rb {

// Rotation tweens: the shortest way to the end angle (the end is reached as given,
// the start may be read as an equal angle), or the full turns asked for (0 to 720
// spins twice).
enum class RotateMode { Fast, FastBeyond360 };
RB_ENUM_NAMES(RotateMode, {{RotateMode::Fast, "Fast"}, {RotateMode::FastBeyond360, "FastBeyond360"}});

// Tweens of a transform, run by the scene's TweenEngine and linked to the object:
// they die with it. Durations in seconds, positions in world units, angles in degrees.
TweenHandle DoMove(Transform& target, Vec3 end, double duration);  // world position
TweenHandle DoLocalMove(Transform& target, Vec3 end, double duration);
// The z angle only; x and y keep their values.
TweenHandle DoRotate(Transform& target, float endZ, double duration, RotateMode mode = RotateMode::Fast);
TweenHandle DoLocalRotate(Transform& target, float endZ, double duration, RotateMode mode = RotateMode::Fast);
TweenHandle DoScale(Transform& target, Vec3 end, double duration);  // local scale
TweenHandle DoScale(Transform& target, float end, double duration);

// Local position/scale swinging around the start and settling back on it exactly.
TweenHandle DoPunchPosition(Transform& target, Vec3 punch, double duration, int vibrato = 10, float elasticity = 1);
TweenHandle DoPunchScale(Transform& target, Vec3 punch, double duration, int vibrato = 10, float elasticity = 1);
// Random jolts of the local position within `strength`, ending back on the start.
// Repeatable: the seed comes from the engine's series (or SetSeed).
TweenHandle DoShakePosition(Transform& target, Vec3 strength, double duration, int vibrato = 10,
                            float randomness = 90);
TweenHandle DoShakePosition(Transform& target, float strength, double duration, int vibrato = 10,
                            float randomness = 90);

// The same jolts applied to the local Euler angles (degrees).
TweenHandle DoShakeRotation(Transform& target, Vec3 strength, double duration, int vibrato = 10,
                            float randomness = 90);

// An angle equal to `start` that lies within 180 degrees of `end`.
float ShortestStartAngle(float start, float end);

}  // namespace rb
