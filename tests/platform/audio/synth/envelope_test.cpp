#include "platform/audio/synth/envelope.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(EnvelopeTest, LevelsRiseDecayHoldAndReleaseFromWhereTheGateClosed) {
  EnvelopeDef def;
  def.attack = 0.1;
  def.decay = 0.2;
  def.sustain = 0.5;
  def.hold = 0.3;
  def.release = 0.4;
  def.curve = 1.0;
  struct Case {
    double gate;
    double t;
    double level;
  };
  const Case cases[] = {
      {-1, -0.1, 0.0},
      {-1, 0.0, 0.0},
      {-1, 0.05, 0.5},
      {-1, 0.1, 1.0},
      {-1, 0.2, 0.75},
      {-1, 0.45, 0.5},
      {-1, 0.8, 0.25},
      {-1, 1.0, 0.0},
      {-1, 5.0, 0.0},
      // A gate closing during the attack releases from the level reached, not from the top.
      {0.05, 0.05, 0.5},
      {0.05, 0.25, 0.25},
      {0.05, 0.45, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gate " << c.gate << ", t " << c.t);
    EXPECT_NEAR(Envelope(def, c.gate).Level(c.t), c.level, 1e-9);
  }
  EXPECT_DOUBLE_EQ(Envelope(def, -1).duration(), 1.0);
  def.release = 0.0;
  EXPECT_GT(Envelope(def, 0.5).duration(), 0.5);  // even a hard stop takes a few milliseconds
}

}  // namespace
}  // namespace engine
