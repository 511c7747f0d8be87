/*
 * Runs the game on a computer, either live in a window or offscreen into one PNG, and turns the
 * outcome into an exit code. Both paths start SDL, make a renderer and hand a ScriptedRun its
 * backends; the run's session then supplies the draw list and textures that an SdlPainter puts on
 * the renderer. The window path repeats events, frame, paint and present until quit_ is set, while
 * the screenshot path runs its frames first and paints once. In both, the renderer must outlive
 * the run and the painter, so the order of local variables matters.
 */
#include "app/desktop/desktop_app.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/automation/app_output.h"
#include "app/automation/scripted_run.h"
#include "app/desktop/desktop_controls.h"
#include "app/desktop/desktop_screen.h"
#include "app/session/prefs_opener.h"
#include "backend/sdl/font_locator.h"
#include "backend/sdl/sdl_audio_backend.h"
#include "backend/sdl/sdl_image_source.h"
#include "backend/sdl/sdl_painter.h"
#include "backend/sdl/sdl_text_cache.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_mixer.h"
#include "platform/engine/application.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"

namespace evacapp {
namespace {

constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;

int Fail(const std::string& reason) {
  PrintFailure(reason);
  return 1;
}

engine::FontChoice ChooseFont() {
  engine::FontChoice font = engine::LocateFont();
  if (font.path.empty())
    engine::Log::Error("text: no font found; texts will not show");
  else if (!font.cjk)
    engine::Log::Warning("text: no CJK font found, Chinese texts will not show; using " + font.path);
  return font;
}

// Ties SDL to a scope: declared first in a run function, it is destroyed last, so SDL_Quit comes
// after the renderer and window are gone.
struct SdlSession {
  SdlSession() { ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) == 0; }
  ~SdlSession() { SDL_Quit(); }
  bool ok = false;
};

// The picture a screenshot is painted on, with the software renderer that paints it.
struct Offscreen {
  Offscreen() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kWindowWidth, kWindowHeight, 32, SDL_PIXELFORMAT_RGBA32);
    // Stays null when the surface failed, so one test of renderer covers both steps.
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  }
  ~Offscreen() {
    // The renderer draws into the surface, so it goes first; SDL_FreeSurface accepts null.
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

int RunScreenshot(const AppOptions& options) {
  // Offscreen drivers let the screenshot work on a machine without a display.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  // SDL_Init reads the driver variable, so it has to be set before this; the 0 in setenv keeps a
  // value that is already in the environment.
  SdlSession sdl;
  if (!sdl.ok) return Fail(std::string("SDL cannot start: ") + SDL_GetError());
  Offscreen picture;
  if (!picture.renderer) return Fail(std::string("no software renderer: ") + SDL_GetError());
  ScriptedRun run(options);
  std::string error;
  if (!run.Start({OpenPrefs(options.prefsPath), nullptr, BakedArt(),
                  std::make_unique<DesktopScreen>(nullptr, picture.renderer)},
                 error)) {
    return Fail(error);
  }
  // Matches the surface, so the frames are laid out for the same 1280x720 pixels they are painted
  // on.
  run.session().SetScreenSize(kWindowWidth, kWindowHeight);
  if (!run.RunFrames(error)) return Fail(error);

  bool saved = false;
  {
    engine::SdlTextCache text(picture.renderer, ChooseFont());
    engine::SdlPainter painter(picture.renderer, run.session().textures(), text);
    painter.Paint(run.session().drawList());
    // SDL may still hold queued drawing commands; presenting carries them out, so the surface is
    // complete before it is saved.
    SDL_RenderPresent(picture.renderer);
    saved = IMG_SavePNG(picture.surface, options.screenshot.c_str()) == 0;
  }
  if (!saved) return Fail("screenshot " + options.screenshot + " cannot be written: " + IMG_GetError());
  if (!run.Finish(error)) return Fail(error);
  std::printf("evac: screenshot of frame %d written to %s\n", run.framesRun(), options.screenshot.c_str());
  return 0;
}

// The window loop: events, one frame by real time, paint, present. Vsync paces it where the
// renderer has it; otherwise a sleep holds the target frame rate.
class Window {
 public:
  Window(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
  ~Window() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
  }

  int Run(ScriptedRun& run, bool vsync) {
    engine::SdlTextCache text(renderer_, ChooseFont());
    engine::SdlPainter painter(renderer_, run.session().textures(), text);
    Uint64 last = SDL_GetPerformanceCounter();
    std::string error;
    if (run.options().frames) run.WarnOfEventsAfter(*run.options().frames);
    engine::Application::SetQuitHandler([this](int) { quit_ = true; });
    engine::Application::SetUrlHandler([](const std::string& url) { SDL_OpenURL(url.c_str()); });
    while (!quit_) {
      // Taken once per pass, so the events and the frame share one size; a resize handled in Pump
      // takes effect in the next pass.
      const DesktopScreen::View view = DesktopScreen::Current(window_, renderer_);
      Pump(run, view);
      Uint64 now = SDL_GetPerformanceCounter();
      float delta = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
      // Moves on even when no frame runs, so the first frame after focus returns gets the time of
      // one pass and not of the whole break. With a counter of 10,000,000 ticks a second, 166,667
      // ticks make a delta of about 0.0167 s.
      last = now;
      if (focused_) {
        run.session().SetScreenSize(view.width, view.height);
        if (!run.Frame(delta, error)) return Fail(error);
        // Frame is called only while the window has focus, so a --frames limit waits while the
        // window is in the background.
        if (run.options().frames && run.framesRun() >= *run.options().frames) quit_ = true;
      }
      painter.Paint(run.session().drawList());
      SDL_RenderPresent(renderer_);
      // Presenting waits for the display under vsync but may return at once for a hidden window,
      // so an unfocused window sleeps too.
      if (!vsync || !focused_) Pace(now, run);
    }
    engine::Application::SetQuitHandler({});
    engine::Application::SetUrlHandler({});
    return run.Finish(error) ? 0 : Fail(error);
  }

 private:
  void Pump(ScriptedRun& run, const DesktopScreen::View& view) {
    engine::InputSystem& input = run.session().input();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) quit_ = true;
      if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event.window.event, run);
      // Key repeats are skipped, or holding F11 would flip the mode over and over.
      if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F11 && !event.key.repeat) {
        bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      }
      controls_.Handle(event, input, view.pixelScale, view.width, view.height);
    }
  }

  // Losing focus freezes the game (no frames run) and silences it until focus returns.
  void OnWindowEvent(Uint8 what, ScriptedRun& run) {
    if (what == SDL_WINDOWEVENT_FOCUS_LOST) {
      focused_ = false;
      controls_.ReleaseAll(run.session().input());
      engine::AudioListener::SetPause(true);
    } else if (what == SDL_WINDOWEVENT_FOCUS_GAINED) {
      focused_ = true;
      engine::AudioListener::SetPause(false);
    }
  }

  static void Pace(Uint64 frameStart, ScriptedRun& run) {
    int fps = run.session().engine().clock().targetFrameRate();
    if (fps <= 0) fps = 60;
    // frameStart is taken after the events, so spent covers the frame, paint and present. At 60
    // fps with 0.004 s spent, wait is about 0.01267 s and the cast cuts the sleep to 12 ms; a pass
    // that is already late does not sleep.
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                   static_cast<double>(SDL_GetPerformanceFrequency());
    double wait = 1.0 / fps - spent;
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
  }

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  DesktopControls controls_;
  bool quit_ = false;
  bool focused_ = true;
};

int RunWindow(const AppOptions& options) {
  SdlSession sdl;
  if (!sdl.ok) return Fail(std::string("SDL cannot start: ") + SDL_GetError());
  SDL_Window* window = SDL_CreateWindow("Evac Point", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                                        kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return Fail(std::string("no window: ") + SDL_GetError());
  bool vsync = true;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) {
    // The software renderer is made without vsync, so the loop must pace itself.
    vsync = false;
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    // No Window owns it yet, so it is destroyed by hand.
    SDL_DestroyWindow(window);
    return Fail(std::string("no renderer: ") + SDL_GetError());
  }
  // Takes over both pointers. Declared before run so that run, whose DesktopScreen uses them, is
  // destroyed first.
  Window app(window, renderer);
  ScriptedRun run(options);
  std::string error;
  if (!run.Start({OpenPrefs(options.prefsPath), engine::SdlAudioBackend::Open(engine::AudioMixer::kDefaultSampleRate),
                  BakedArt(), std::make_unique<DesktopScreen>(window, renderer)},
                 error)) {
    return Fail(error);
  }
  return app.Run(run, vsync);
}

}  // namespace

engine::ImageSource BakedArt() {
  return [](const std::string& name) { return engine::LoadPngImage(EVAC_ART_DIR, name); };
}

engine::ImageSource BakedArtSizes() {
  return [](const std::string& name) { return engine::ReadPngSize(EVAC_ART_DIR, name); };
}

int RunDesktop(const AppOptions& options) {
  return options.screenshot.empty() ? RunWindow(options) : RunScreenshot(options);
}

}  // namespace evacapp
