#include "app/autoplay/player_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/session/game_session.h"
#include "platform/content/content.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/prefs/memory_prefs_backend.h"
#include "platform/render/camera.h"

namespace evacapp {
namespace {

// The game's own enemy, barrel and pickup templates under a camera 10 units high on a
// 1280x720 screen at the origin: the view reaches x from about -8.9 to 8.9.
class PlayerViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session.SetScreenSize(1280, 720);
    ASSERT_TRUE(session.content().LoadProject());
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0, 0, -10});
    eye->AddComponent<engine::Camera>();
  }
  void Make(const std::string& path, engine::Vec2 at) {
    auto source = session.content().resources().LoadTemplate(path);
    ASSERT_TRUE(source) << path;
    engine::Instantiate(source.get(), engine::Vec3(at));
  }
  static std::vector<float> Xs(const std::vector<PlayerView::Foe>& things) {
    std::vector<float> xs;
    for (const auto& thing : things) xs.push_back(thing.at.x);
    return xs;
  }
  static std::vector<float> Xs(const std::vector<PlayerView::Thing>& things) {
    std::vector<float> xs;
    for (const auto& thing : things) xs.push_back(thing.at.x);
    return xs;
  }

  engine::LogCapture log;
  GameSession session{{}, {std::make_unique<engine::MemoryPrefsBackend>(), nullptr, {}}};
};

TEST_F(PlayerViewTest, SeesWhatTheCameraShowsAndNothingBeyondIt) {
  // A figure whose feet stand just past the edge still shows its near half; one a whole
  // body beyond it does not.
  Make("Enemies/Grunt", {3, -2});
  Make("Enemies/Brute", {9.3f, -2});
  Make("Enemies/Grunt", {14, -2});
  Make("Enemies/Grunt", {-20, -2});
  Make("Barrels/Wood", {-4, -2});
  Make("Barrels/Wood", {30, -2});
  Make("Pickups/Coin", {1, -2});
  Make("Pickups/Coin", {1, 12});
  const PlayerView view = PlayerView::Capture(session.engine().world());
  EXPECT_EQ(Xs(view.foes), (std::vector<float>{3.0f, 9.3f}));
  EXPECT_EQ(Xs(view.barrels), (std::vector<float>{-4.0f}));
  EXPECT_EQ(Xs(view.pickups), (std::vector<float>{1.0f}));
}

TEST_F(PlayerViewTest, ABigFigureShowsBiggerThanASmallOne) {
  Make("Enemies/Grunt", {-3, -2});
  Make("Enemies/Warlord", {3, -2});
  const PlayerView view = PlayerView::Capture(session.engine().world());
  ASSERT_EQ(view.foes.size(), 2u);
  EXPECT_GT(view.foes[1].size.y, 1.5f * view.foes[0].size.y);
}

}  // namespace
}  // namespace evacapp
