#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/tween_engine.h"

namespace rb {

// Tweens and callbacks laid out on one timeline and run as one tween. A tween added
// stops running on its own; its own delay shifts it within the sequence, and it reads
// its start values when its turn comes. Loops restart the whole timeline (yoyo and
// incremental loops of a sequence play as restarts). A child whose target dies is
// dropped; the rest plays on.
class Sequence : public Tween {
 public:
  Sequence() {
    _ease = Ease::Linear;
    _duration = 0;
  }

  // After everything so far.
  void Append(std::shared_ptr<Tween> tween);
  // At the same time as the last thing appended.
  void Join(std::shared_ptr<Tween> tween);
  // At `seconds` from the start of the sequence.
  void Insert(double seconds, std::shared_ptr<Tween> tween);
  void AppendInterval(double seconds);
  void AppendCallback(std::function<void()> callback);

 protected:
  void Apply(float eased, int loop) override;
  void OnRewind() override;
  LoopType AcceptLoopType(LoopType) const override { return LoopType::Restart; }

 private:
  struct Entry {
    double start = 0;
    std::shared_ptr<Tween> tween;
    std::function<void()> callback;
    bool fired = false;
  };
  void Place(double start, std::shared_ptr<Tween> tween);
  static double SpanOf(const Tween& t);
  void FinishLoop();

  std::vector<Entry> _entries;
  double _lastStart = 0;
  int _loop = 0;
};

// A handle that also builds the sequence: `DoSequence(engine).Append(a).Join(b)`.
class SequenceHandle : public TweenHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<Sequence> sequence)
      : TweenHandle(std::weak_ptr<Tween>(sequence.lock())), _sequence(std::move(sequence)) {}

  SequenceHandle& Append(const TweenHandle& tween);
  SequenceHandle& Join(const TweenHandle& tween);
  SequenceHandle& Insert(double seconds, const TweenHandle& tween);
  SequenceHandle& AppendInterval(double seconds);
  SequenceHandle& AppendCallback(std::function<void()> callback);

 private:
  std::weak_ptr<Sequence> _sequence;
};

// An empty sequence, running on the engine.
SequenceHandle DoSequence(TweenEngine& engine);

}  // namespace rb
