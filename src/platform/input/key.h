#pragma once

#include <string_view>

namespace rb {

// Keyboard keys by what they print on the current layout (so "E" stays the use key
// on any layout), plus the usual non-printing keys.
#define RB_KEYS(X)                                                                              \
  X(Unknown) X(A) X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K) X(L) X(M) X(N) X(O) X(P)   \
  X(Q) X(R) X(S) X(T) X(U) X(V) X(W) X(X) X(Y) X(Z) X(Num0) X(Num1) X(Num2) X(Num3) X(Num4)    \
  X(Num5) X(Num6) X(Num7) X(Num8) X(Num9) X(Space) X(Return) X(Escape) X(Tab) X(Backspace)     \
  X(Left) X(Right) X(Up) X(Down) X(LeftShift) X(RightShift) X(LeftCtrl) X(RightCtrl)           \
  X(LeftAlt) X(RightAlt) X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7) X(F8) X(F9) X(F10) X(F11)   \
  X(F12)

enum class Key {
#define RB_KEY_ENUM(name) name,
  RB_KEYS(RB_KEY_ENUM)
#undef RB_KEY_ENUM
  Count
};

constexpr int kKeyCount = static_cast<int>(Key::Count);

// "Space", "A", "Num1"; the name of Unknown for out-of-range values.
std::string_view KeyName(Key key);
// The key of a name (exact match, as KeyName writes it); Unknown when there is none.
Key KeyFromName(std::string_view name);

}  // namespace rb
