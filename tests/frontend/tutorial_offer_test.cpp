// The home menu of the game's own content offers the tutorial to a new player once, and
// marks its button once the tutorial has been finished.
#include <gtest/gtest.h>

#include "core/content_session.h"
#include "frontend/tutorial_progress.h"
#include "platform/object/game_object.h"

namespace evacgame {
namespace {

class TutorialOfferTest : public ::testing::Test, public test::ContentSession {
 protected:
  TutorialOfferTest() : ContentSession(EVAC_SOURCE_DIR "/content") {}

  bool Shown(const char* name) { return Find(name)->activeInHierarchy(); }
};

TEST_F(TutorialOfferTest, ANewPlayerIsPointedAtTheTutorialOnTheFirstVisitOnly) {
  ASSERT_TRUE(Start("Menu"));
  Step();
  EXPECT_TRUE(Shown("TutorialCallout"));
  EXPECT_FALSE(Shown("TutorialDoneMark"));
  EXPECT_TRUE(TutorialProgress::WasOffered()) << "remembered at once";

  Load("Menu");
  Step();
  EXPECT_FALSE(Shown("TutorialCallout"));
  EXPECT_TRUE(Shown("TutorialButton")) << "kept for replaying";
}

TEST_F(TutorialOfferTest, AFinishedTutorialIsNotOfferedAndItsButtonIsMarked) {
  TutorialProgress::MarkDone();
  ASSERT_TRUE(Start("Menu"));
  Step();
  EXPECT_FALSE(Shown("TutorialCallout"));
  EXPECT_TRUE(Shown("TutorialDoneMark"));
  EXPECT_FALSE(TutorialProgress::WasOffered());
}

}  // namespace
}  // namespace evacgame
