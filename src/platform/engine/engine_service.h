#pragma once
// EngineService: a subsystem that takes part in the frame (input, physics, drawing, audio).
// The engine calls these at fixed points of the frame order in engine.h.

namespace engine {

class EngineService {
 public:
  virtual ~EngineService() = default;
  /// Frame step 1: sample input.
  virtual void BeginFrame() {}
  /// Frame step 3, after the fixed-step hooks of behaviours: integrate, report contacts.
  virtual void FixedStep(float /*step*/) {}
  /// Frame step 8: build the draw list, the overlay, mix audio.
  virtual void Draw() {}
  /// After the end-of-frame destroys and scene switch.
  virtual void EndFrame() {}
};

}  // namespace engine
