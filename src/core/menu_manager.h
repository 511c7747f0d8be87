#pragma once
// MenuManager: the level scene's interface. It shows the level title and the opening
// screen, holds the mission panel until play starts, pauses by the time scale, switches
// sound and music, answers the end of the level with the victory or failure panel and
// loads the next scene behind the loading panel. Other parts use its tip line and its
// move-on hand hint, and place their floating texts under its object.
//
// Panels left unset in content are skipped, so a trimmed layout still works.
#include <string>

#include "core/i_listener.h"
#include "core/ui_ui.h"
#include "platform/content/asset_ref.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace engine {
class GameObject;
}

namespace evacgame {

class MenuManager : public engine::Behaviour, public IListener {
 public:
  /// The live in-level menu; nullptr outside a level scene.
  static MenuManager* Instance();

  engine::Ref<engine::GameObject> StartUI;
  engine::Ref<engine::GameObject> UI;
  engine::Ref<engine::GameObject> VictotyUI;
  engine::Ref<engine::GameObject> FailUI;
  engine::Ref<engine::GameObject> PauseUI;
  engine::Ref<engine::GameObject> LoadingUI;
  engine::Ref<engine::GameObject> TestOption;
  engine::Ref<engine::GameObject> MissionInfor;
  engine::Ref<engine::Image> soundImage;
  engine::Ref<engine::Image> musicImage;
  engine::AssetRef<engine::Sprite> soundImageOn;
  engine::AssetRef<engine::Sprite> soundImageOff;
  engine::AssetRef<engine::Sprite> musicImageOn;
  engine::AssetRef<engine::Sprite> musicImageOff;
  engine::Ref<engine::GameObject> handDirection;
  engine::Ref<engine::Text> levelTxt;
  engine::Ref<engine::CanvasGroup> TipGroup;
  engine::Ref<engine::Text> TipText;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> progressText;

  /// The mission panel's start: play begins, the panel goes, an interstitial if one is ready.
  void BeginGame();
  /// Pauses, or resumes when the time scale is 0 for whatever reason.
  void Pause();
  void TurnSound();
  void TurnMusic();
  void LoadHomeMenuScene();
  void RestarLevel();
  /// The next level number, then the level scene again.
  void LoadNextLevel();
  void ShowMissionInfor(bool open);

  /// Shows the line and fades it out over one second of game time.
  void ShowTip(const std::string& str);
  /// Shows the move-on hint for delay seconds of game time.
  void ShowHandDirection(float delay = 2.0f);
  void HideHandDirection();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void Fields(engine::FieldVisitor& visitor) override;

  void ISuccess() override;
  void IGameOver() override;

 private:
  engine::Routine Opening();
  /// Hides the play display and shows the panel after the results pause.
  engine::Routine ShowResult(engine::Ref<engine::GameObject> panel);
  engine::Routine LoadAsynchronously(std::string scene);
  void LoadScene(const std::string& scene);
  void ShowToggle(const engine::Ref<engine::Image>& image, bool on, const engine::AssetRef<engine::Sprite>& onSprite,
                  const engine::AssetRef<engine::Sprite>& offSprite) const;

  float tipTime = 0.0f;
  /// The play display, found among the menu's children (inactive ones too) as it is made.
  engine::Ref<UI_UI> uiControl;
  // 1, not 0: a resume with no pause before it (the scale was 0 for another reason) must
  // bring the game back to normal time rather than leave it frozen behind a hidden panel.
  float currentTimeScale = 1.0f;
};

}  // namespace evacgame
