/*
 * Keeps two flags as integers in the player preferences; a missing key reads as 0, so a new player
 * counts as neither offered nor done.
 */
#include "frontend/tutorial_progress.h"

#include "platform/prefs/player_prefs.h"

namespace evacgame {

bool TutorialProgress::WasOffered() { return engine::PlayerPrefs::GetInt(kOfferedKey, 0) == 1; }

void TutorialProgress::MarkOffered() { engine::PlayerPrefs::SetInt(kOfferedKey, 1); }

bool TutorialProgress::IsDone() { return engine::PlayerPrefs::GetInt(kDoneKey, 0) == 1; }

void TutorialProgress::MarkDone() { engine::PlayerPrefs::SetInt(kDoneKey, 1); }

}  // namespace evacgame
