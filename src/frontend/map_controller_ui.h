#pragma once
// MapControllerUI: the world map's paging. The pages lie side by side on one strip, step
// interface units apart; the map shows one at a time and moves between them behind a
// short fade. It opens on page 0 and jumps to the page of the next level to play, which
// that level's button reports. While the map is shown its own music plays.
#include "platform/audio/audio_clip.h"
#include "platform/content/asset_ref.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/routine/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_rect.h"

namespace evacgame {

class MapControllerUI : public engine::Behaviour {
 public:
  engine::Ref<engine::UiRect> BlockLevel;
  int howManyBlocks = 3;
  float step = 720.0f;
  engine::AssetRef<engine::AudioClip> music;
  engine::Ref<engine::Button> nextBtn;
  engine::Ref<engine::Button> preBtn;

  void Next();
  void Pre();
  /// Moves world - 1 pages on from the page shown (the map calls it once, as it is built).
  void SetCurrentWorld(int world);
  /// The strip at the current page's place.
  void SetMapPosition();
  /// Test operation: a thousand more levels passed, and the scene again.
  void UnlockAllLevels();

  int CurrentPage() const { return currentPos; }
  float PositionX() const { return newPosX; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Fields(engine::FieldVisitor& visitor) override;

 private:
  static constexpr float kFadeSeconds = 0.15f;

  float LastPageX() const;
  void ClampPosition();
  /// Moves pages (+1 forward, -1 back) behind the fade, unless already at that end.
  engine::Routine Turn(int pages);

  float newPosX = 0.0f;
  int currentPos = 0;
  bool allowPressButton = true;
};

}  // namespace evacgame
