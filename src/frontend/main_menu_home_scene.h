#pragma once
// MainMenuHomeScene: the home menu. It opens on the start panel and switches the panels of
// the scene (shop, world map, settings, gun choice, exit dialog), keeps the coin labels
// and the sound and music buttons current, shows the tip line, loads the next scene
// behind the loading panel and offers the test operations. The first visit of a run plays
// the opening sound before the menu music starts. Leaving the game, by the exit button or
// the back key on the start panel, goes to the host's own exit dialog where the host has
// one, else to the scene's confirmation panel.
//
// Optional panels left unset in content are skipped.
#include <string>
#include <vector>

#include "platform/content/asset_ref.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/render/sprite.h"
#include "platform/routine/routine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace engine {
class GameObject;
}

namespace evacgame {

class MainMenuHomeScene : public engine::Behaviour {
 public:
  /// The home menu of the open scene; nullptr elsewhere.
  static MainMenuHomeScene* Instance();

  engine::Ref<engine::GameObject> StartUI;
  engine::Ref<engine::GameObject> MapUI;
  engine::Ref<engine::GameObject> Loading;
  engine::Ref<engine::GameObject> Shop;
  engine::Ref<engine::GameObject> Settings;
  engine::Ref<engine::GameObject> TestOption;
  engine::Ref<engine::GameObject> ChooseWeapon;
  engine::Ref<engine::GameObject> ExitUI;
  std::string facebookLink;
  std::string twitterLink = "https://twitter.com/";
  std::vector<engine::Ref<engine::Text>> coinTxt;
  engine::Ref<engine::Image> soundImage;
  engine::Ref<engine::Image> musicImage;
  engine::AssetRef<engine::Sprite> soundImageOn;
  engine::AssetRef<engine::Sprite> soundImageOff;
  engine::AssetRef<engine::Sprite> musicImageOn;
  engine::AssetRef<engine::Sprite> musicImageOff;
  engine::Ref<engine::CanvasGroup> TipNode;
  engine::Ref<engine::Text> TipTxeText;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> progressText;

  // Panels: each asks for an interstitial first when one is ready, opening or closing.
  void OpenShop(bool open);
  void OpenMap(bool open);
  void Setting(bool open);
  /// true: the host's exit dialog where the host has one, else the confirmation panel;
  /// false closes the panel.
  void OpenExitGame(bool show);
  void QuitGame();
  void ExitGame();
  void ShowChooseWeapon(bool open);
  void OpenMenuScene();

  /// The level scene "Playing" behind the loading panel.
  void LoadScene();
  void LoadScene(const std::string& name);

  void Facebook();
  void Twitter();
  /// Flip the switch, the button's look and the volume; no click sound.
  void TurnSound();
  void TurnMusic();
  void Tutorial();
  /// Shows the line at full strength; it fades out over two seconds.
  void ShowTip(const std::string& str);

  // Test operations: each starts the game again from the start scene.
  void ResetData();
  void SetMaxCoin();
  void UnlockAll();

  void Awake() override;
  void Start() override;
  void Update() override;
  void Fields(engine::FieldVisitor& visitor) override;

 private:
  engine::Routine FirstOpening();
  engine::Routine SwitchMap(bool open);
  engine::Routine LoadAsynchronously(std::string name);
  /// An interstitial under that scene name when one is ready, then the click sound.
  static void AdvertThenClick(const char* sceneName);
  /// Hands the exit to the host's own dialog when it has one; false when it has none.
  static bool HostExitDialog();
  void BackKey();
  /// The start panel is up with no other panel (map, shop, settings, gun choice, loading) over it.
  bool StartPanelOnTop() const;
  void ApplySoundSettings() const;
};

}  // namespace evacgame
