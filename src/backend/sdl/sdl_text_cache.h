#pragma once
// SdlTextCache: text runs rendered once to white textures and kept while they are drawn,
// so a frame that shows the same text as the last one renders no glyphs. Colour and
// opacity are applied when painting, so a fading text is not rendered again either.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "backend/sdl/font_locator.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlTextCache {
 public:
  struct Run {
    SDL_Texture* texture = nullptr;  ///< nullptr for an empty or unrenderable run
    int width = 0;
    int height = 0;
  };

  SdlTextCache(SDL_Renderer* renderer, FontChoice font);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  /// How the lines of a run of several sit against each other.
  enum class LineAlign { Left, Centre, Right };

  /// The run for text at a pixel size, wrapped at wrapWidth pixels (0: only at newlines).
  Run Get(const std::string& text, int size, int wrapWidth, LineAlign lines = LineAlign::Left);
  /// Drops runs not drawn for a while; call once per frame.
  void EndFrame();

  /// How many runs were rendered since the cache was made (a cached run counts once).
  int renderCount() const { return renders_; }
  bool hasFont() const { return !font_.path.empty(); }

 private:
  struct Entry {
    Run run;
    int lastUsed = 0;
  };
  using Key = std::tuple<std::string, int, int, LineAlign>;
  /// Orders keys and lookups alike as views, so a lookup by the caller's text copies
  /// nothing (comparing a tuple of strings with one of views directly is not portable).
  struct KeyOrder {
    using is_transparent = void;
    using View = std::tuple<std::string_view, int, int, LineAlign>;
    static View Viewed(const Key& key) {
      return {std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key)};
    }
    static const View& Viewed(const View& view) { return view; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return Viewed(a) < Viewed(b);
    }
  };

  TTF_Font* FontOfSize(int size);
  Run Render(const Key& key);

  SDL_Renderer* renderer_;
  FontChoice font_;
  std::map<int, TTF_Font*> fonts_;
  std::map<Key, Entry, KeyOrder> runs_;
  int frame_ = 0;
  int renders_ = 0;
};

}  // namespace engine
