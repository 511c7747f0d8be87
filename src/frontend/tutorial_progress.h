#pragma once
// TutorialProgress: what the saved progress keeps of the tutorial. "TutorialOffered" is set
// the first time the home menu points a player at it, so it is offered once; "TutorialDone"
// once the helicopter has flown the soldier out of it. Each reads and writes the store.
namespace evacgame {

class TutorialProgress {
 public:
  TutorialProgress() = delete;

  static constexpr const char* kOfferedKey = "TutorialOffered";
  static constexpr const char* kDoneKey = "TutorialDone";

  static bool WasOffered();
  static void MarkOffered();
  static bool IsDone();
  static void MarkDone();
};

}  // namespace evacgame
