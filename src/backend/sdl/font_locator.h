#pragma once
// Finds the font the desktop app draws text with: a CJK font first, since the game's texts
// are Chinese, then any font at all.
#include <string>
#include <vector>

namespace engine {

struct FontChoice {
  std::string path;   ///< empty when no font exists at all
  int faceIndex = 0;  ///< face inside a collection (.ttc)
  bool cjk = false;   ///< whether it covers Chinese
};

struct FontSearch {
  std::vector<std::string> cjkFiles = DefaultCjkFiles();  ///< tried first, in order
  std::string cjkPattern = ":lang=zh-cn";                 ///< then fontconfig for Chinese
  std::string anyPattern = "sans-serif";                  ///< then any font fontconfig has

  static std::vector<std::string> DefaultCjkFiles();
};

/// The first font the search finds.
FontChoice LocateFont(const FontSearch& search = {});

}  // namespace engine
