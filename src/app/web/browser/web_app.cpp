/*
 * Turns the page's exported calls into calls on one global WebApp, which feeds the game's input,
 * runs it a frame at a time and paints the result. RunWeb builds that object and keeps it only if
 * Start succeeds, so the exported functions test g_app before using it. Once a frame has failed,
 * later Frame calls return false without running the game.
 */
#include "app/web/browser/web_app.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <string_view>

#include "app/automation/app_output.h"
#include "app/session/prefs_opener.h"
#include "app/web/browser/browser_art.h"
#include "app/web/browser/web_audio_backend.h"
#include "app/web/browser/web_screen.h"
#include "platform/audio/audio_listener.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/host/haptics.h"
#include "platform/host/host_activity.h"
#include "platform/input/input_system.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "progress/global_value.h"
#include "sdk/ios_sdk_call_back.h"

namespace evacapp {
namespace {

// A frame longer than this (a stall, a tab brought back) runs as this long, so nothing
// jumps through walls after a pause.
constexpr double kLongestFrame = 0.1;

EM_JS(void, evac_page_log, (int level, const char* text), { Module.evacShell.log(level, UTF8ToString(text)); });
EM_JS(void, evac_page_open_url, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });

std::unique_ptr<WebApp> g_app;

// Whether the object's name and those of its parents, innermost first, end the path
// "Outer/Inner/Name".
bool EndsPath(const engine::GameObject& object, std::string_view path) {
  // For "Face/PlayButton" the first pass compares the object's name with "PlayButton", the second
  // its parent's with "Face"; with no slash left the match is complete. Running out of parents
  // earlier makes at null and fails. Whole names are compared, so "Play" does not match
  // "PlayButton".
  const engine::GameObject* at = &object;
  for (;;) {
    const size_t cut = path.rfind('/');
    if (!at || at->name() != path.substr(cut == std::string_view::npos ? 0 : cut + 1)) return false;
    if (cut == std::string_view::npos) return true;
    path = path.substr(0, cut);
    const engine::Transform* parent = at->transform()->parent();
    at = parent ? parent->gameObject() : nullptr;
  }
}

// The first active object at the end of the path ("PlayButton", "Face/PlayButton").
engine::GameObject* FindByPath(std::string_view path) {
  for (const auto& object : engine::Engine::Current().world().objects()) {
    if (object->activeInHierarchy() && !object->IsDestroying() && EndsPath(*object, path)) return object.get();
  }
  return nullptr;
}

}  // namespace

bool WebApp::Start(std::string& error) {
  auto screen = std::make_unique<WebScreen>();
  // Taken before the move below: the session owns the screen afterwards, but Resize still needs to
  // reach it as a WebScreen.
  screen_ = screen.get();
  SessionBackends backends{OpenPrefs(run_.options().prefsPath), std::make_unique<WebAudioBackend>(), BrowserArt(),
                           std::move(screen)};
  if (!run_.Start(std::move(backends), error)) return false;
  painter_ = std::make_unique<WebPainter>(session().textures());
  // Haptics is given a pointer to a member, so this comes after the last return of false: a WebApp
  // that RunWeb throws away is never installed.
  if (WebHaptics::Present()) engine::Haptics::Install(&haptics_);
  engine::Application::SetUrlHandler([](const std::string& url) { evac_page_open_url(url.c_str()); });
  return true;
}

bool WebApp::Frame(double seconds) {
  // The failure below is printed just once, because no later call gets past this test.
  if (stopped_) return false;
  std::string error;
  if (!run_.Frame(static_cast<float>(std::min(seconds, kLongestFrame)), error)) {
    PrintFailure(error);
    stopped_ = true;
    return false;
  }
  painter_->Paint(session().drawList());
  return true;
}

void WebApp::Resize(int width, int height) { screen_->PageResized(width, height); }

// Any phase other than 0 or 1 counts as a lift.
void WebApp::Pointer(int phase, int id, float x, float y) {
  engine::InputSystem& input = session().input();
  const engine::Vec2 at{x, y};
  if (phase == 0)
    input.PointerDown(at, id);
  else if (phase == 1)
    input.PointerMove(at, id);
  else
    input.PointerUp(at, id);
}

void WebApp::Key(const char* name, bool down) {
  // Goes through keys_ rather than straight to the input, so a key pressed by two sources stays
  // down until both let go.
  if (std::optional<engine::KeyCode> key = engine::KeyFromName(name)) keys_.Set(*key, down, session().input());
}

void WebApp::PadButton(const char* name, bool down) {
  const std::string_view button = name ? name : "";
  if (button == "Submit" || button == "Cancel") session().input().SetDeviceButton(button, down);
}

void WebApp::Stick(float horizontal, float vertical) {
  session().input().SetDeviceAxis("Horizontal", horizontal);
  session().input().SetDeviceAxis("Vertical", vertical);
}

// The web has no iOS host to make the object, so the page makes it the first time it hides.
void WebApp::EnsurePauseReceiver() {
  // An object made on an earlier hide is reused; DontDestroyOnLoad below keeps it across scene
  // changes.
  if (engine::GameObject::Find(Tarn::IOSSdkCallBack::kObjectName)) return;
  engine::GameObject* object = engine::GameObject::Create(std::string(Tarn::IOSSdkCallBack::kObjectName));
  engine::DontDestroyOnLoad(object);
  object->AddComponent<Tarn::IOSSdkCallBack>();
}

void WebApp::SetVisible(bool visible) {
  // Repeated reports of the same state are dropped, so the game gets one StopGame per hide and one
  // ResumeGame per return; visible_ starts true, so a first report of visible does nothing.
  if (visible == visible_) return;
  visible_ = visible;
  if (!visible) {
    // Releases that happen while the page is hidden may never arrive, so both the source counts
    // and the input are reset. Resetting just the input would leave a count at 1, and the next
    // press and release would end with the key still held.
    keys_.Clear();
    session().input().ReleaseAll();
    // The receiver has to exist before Deliver below sends it StopGame by name.
    EnsurePauseReceiver();
  }
  engine::AudioListener::SetPause(!visible);
  engine::HostActivity::Deliver(Tarn::IOSSdkCallBack::kObjectName, visible ? "ResumeGame" : "StopGame", "");
}

int RunWeb(const AppOptions& options) {
  engine::Log::SetEchoToStderr(false);
  // The sink goes in before Start, so messages logged during startup reach the page too.
  engine::Log::AddSink(
      [](const engine::LogLine& line) { evac_page_log(static_cast<int>(line.level), line.text.c_str()); });
  g_app = std::make_unique<WebApp>(options);
  std::string error;
  if (!g_app->Start(error)) {
    PrintFailure(error);
    g_app.reset();
    return 1;
  }
  return 0;
}

}  // namespace evacapp

// The page's calls. Each does nothing before the app has started or after it failed to.
extern "C" {

EMSCRIPTEN_KEEPALIVE int evac_frame(double seconds) { return evacapp::g_app && evacapp::g_app->Frame(seconds) ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void evac_resize(int width, int height) {
  if (evacapp::g_app) evacapp::g_app->Resize(width, height);
}

EMSCRIPTEN_KEEPALIVE void evac_pointer(int phase, int id, float x, float y) {
  if (evacapp::g_app) evacapp::g_app->Pointer(phase, id, x, y);
}

EMSCRIPTEN_KEEPALIVE void evac_key(const char* name, int down) {
  if (evacapp::g_app) evacapp::g_app->Key(name, down != 0);
}

EMSCRIPTEN_KEEPALIVE void evac_pad_button(const char* name, int down) {
  if (evacapp::g_app) evacapp::g_app->PadButton(name, down != 0);
}

EMSCRIPTEN_KEEPALIVE void evac_stick(float horizontal, float vertical) {
  if (evacapp::g_app) evacapp::g_app->Stick(horizontal, vertical);
}

EMSCRIPTEN_KEEPALIVE void evac_visible(int visible) {
  if (evacapp::g_app) evacapp::g_app->SetVisible(visible != 0);
}

EMSCRIPTEN_KEEPALIVE void evac_art_arrived(const char* name) {
  if (evacapp::g_app) evacapp::ArtArrived(evacapp::g_app->session().textures(), name);
}

// Probes for the page's own tests: the scene shown, what a named active object (or the end
// of a path of names, see FindByPath) writes, where it is (1 when
// found, then its interface rectangle in screen pixels, -1s when it has none, then its world
// position), the game clock and the saved coins.
EMSCRIPTEN_KEEPALIVE const char* evac_probe_scene() {
  // Static, so the pointer stays usable after the return; the next call overwrites the text.
  static std::string name;
  name = evacapp::g_app ? engine::SceneManager::activeSceneName() : "";
  return name.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* evac_probe_text(const char* objectName) {
  engine::GameObject* object = evacapp::g_app ? evacapp::FindByPath(objectName) : nullptr;
  const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
  return text ? text->text().c_str() : "";
}

EMSCRIPTEN_KEEPALIVE const float* evac_probe_object(const char* objectName) {
  static float probe[7];
  // An object without a UiRect at world (3, 2) gives 1, -1, -1, -1, -1, 3, 2; a missing one gives
  // 0 followed by six -1s. The array is static and each call rewrites it.
  std::fill(probe, probe + 7, -1.0f);
  engine::GameObject* object = evacapp::g_app ? evacapp::FindByPath(objectName) : nullptr;
  probe[0] = object ? 1.0f : 0.0f;
  if (!object) return probe;
  if (const engine::UiRect* ui = object->GetComponent<engine::UiRect>()) {
    const engine::Rect& placed = ui->rect();
    probe[1] = placed.x;
    probe[2] = placed.y;
    probe[3] = placed.width;
    probe[4] = placed.height;
  }
  const engine::Vec3 at = object->transform()->position();
  probe[5] = at.x;
  probe[6] = at.y;
  return probe;
}

// Minus one tells an app that is not there from a clock at zero.
EMSCRIPTEN_KEEPALIVE double evac_probe_time() { return evacapp::g_app ? engine::Time::time() : -1.0; }

EMSCRIPTEN_KEEPALIVE int evac_probe_coins() { return evacapp::g_app ? evacgame::GlobalValue::SavedCoins() : -1; }

EMSCRIPTEN_KEEPALIVE void evac_probe_set_coins(int coins) {
  if (evacapp::g_app) evacgame::GlobalValue::SavedCoins(coins);
}
}
