/*
 * Builds one running game out of the engine, its services and the backends an app supplies, and
 * loads its scenes. The constructor installs the backends, adds the services in order and
 * registers the component types; Start or StartLevel then reads the project and loads a scene,
 * which relies on that setup being done. Failures in loading come back as false with a text in
 * error. PlayerPrefs, Screen and the launch level are global state, so two sessions alive at once
 * would overwrite each other's.
 */
#include "app/session/game_session.h"

#include "app/session/game_setup.h"
#include "platform/anim/anim_components.h"
#include "platform/audio/audio_clip_loader.h"
#include "platform/audio/audio_components.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/content/content.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics_components.h"
#include "platform/physics/physics_world.h"
#include "platform/pool/object_pool.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/prefs_backend.h"
#include "platform/render/render_components.h"
#include "platform/render/render_service.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_service.h"

namespace evacapp {

GameSession::GameSession(const SessionSettings& settings, SessionBackends backends)
    : prefs_(std::move(backends.prefs)), screen_(std::move(backends.screen)) {
  engine::PlayerPrefs::Install(prefs_.get());
  engine::Screen::Install(screen_.get());
  engine_.random().Seed(settings.seed);
  // The engine owns the service; input_ is only a shortcut to it and must not be used after
  // engine_ is gone.
  input_ = engine_.AddService(std::make_unique<engine::InputSystem>());
  std::string dir = settings.contentDir.empty() ? DefaultContentDir() : settings.contentDir;
  content_ = engine_.AddService(std::make_unique<engine::Content>(engine_, dir));
  engine_.AddService(std::make_unique<engine::ObjectPool>());
  engine_.AddService(std::make_unique<engine::PhysicsWorld>());
  // The service works on drawList_ and textures_, which are declared ahead of engine_ and so
  // outlive it.
  engine_.AddService(std::make_unique<engine::RenderService>(engine_, drawList_, textures_));
  // After the render service, so the interface paints over the world.
  engine_.AddService(std::make_unique<engine::UiService>(engine_, drawList_));
  textures_.SetImageSource(std::move(backends.images));
  // AudioService gets a backend in either case, so a run without sound takes the same path.
  if (!backends.audio) backends.audio = std::make_unique<engine::NullAudioBackend>();
  engine_.AddService(std::make_unique<engine::AudioService>(engine_, std::move(backends.audio)));
  RegisterPlatformContent();
  evacgame::RegisterGameComponents(content_->registry());
  evacgame::ApplyLaunchOptions({settings.level});
}

GameSession::~GameSession() {
  // The scene's objects may still write preferences as they go.
  engine_.world().Clear();
  // prefs_ and screen_ are destroyed before engine_, so without this the globals would point at
  // freed backends while the services go down.
  engine::PlayerPrefs::Install(nullptr);
  engine::Screen::Install(nullptr);
}

void GameSession::RegisterPlatformContent() {
  engine::RegisterPhysicsComponents(content_->registry());
  engine::RegisterRenderComponents(content_->registry());
  engine::RegisterRenderAssets(content_->resources(), textures_);
  engine::RegisterUiComponents(content_->registry());
  engine::RegisterAnimComponents(content_->registry());
  engine::RegisterAnimAssets(content_->resources());
  engine::RegisterAudioComponents(content_->registry());
  engine::RegisterAudioClipLoader(content_->resources());
}

bool GameSession::Start(const std::string& scene, std::string& error) {
  if (!LoadProject(error)) return false;
  // front() needs a non-empty list, so LoadProject has to come first.
  return LoadNow(scene.empty() ? engine_.scenes().buildList().front() : scene, error);
}

bool GameSession::StartLevel(int level, std::string& error) {
  if (!LoadProject(error) || !LoadNow(engine_.scenes().buildList().front(), error)) return false;
  // Set after the start scene has loaded, so this value is the one in place when the level scene
  // begins to load.
  evacgame::ApplyLaunchOptions({level});
  return LoadNow(evacgame::kLevelScene, error);
}

bool GameSession::LoadProject(std::string& error) {
  if (content_->LoadProject()) return true;
  error = "the content in " + content_->resources().contentDir() + " has no usable scene list";
  return false;
}

bool GameSession::LoadNow(const std::string& scene, std::string& error) {
  if (engine_.scenes().LoadNow(scene)) return true;
  error = "scene \"" + scene + "\" could not be loaded";
  return false;
}

void GameSession::SetScreenSize(int width, int height) { engine::Screen::SetResolution(width, height); }

std::string GameSession::DefaultContentDir() { return EVAC_CONTENT_DIR; }

}  // namespace evacapp
