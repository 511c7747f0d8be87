#pragma once
// Reading the committed art: the sheet lists under content/resources/Sprites and the
// size of each SVG sheet they cut up (its root width and height attributes).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace engine::test_support {

inline std::filesystem::path SpritesDir() {
  return std::filesystem::path(EVAC_SOURCE_DIR) / "content/resources/Sprites";
}
inline std::filesystem::path ArtSourceDir() { return std::filesystem::path(EVAC_SOURCE_DIR) / "content/art"; }

struct SvgSize {
  int width = 0;
  int height = 0;
};

/// Width and height of the <svg> root element, or nullopt when the file has none.
inline std::optional<SvgSize> ReadSvgSize(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const std::string svg = text.str();
  std::smatch root;
  if (!std::regex_search(svg, root, std::regex("<svg\\b[^>]*>"))) return std::nullopt;
  const std::string tag = root.str();
  std::smatch w, h;
  if (!std::regex_search(tag, w, std::regex("\\swidth=\"(\\d+)\"")) ||
      !std::regex_search(tag, h, std::regex("\\sheight=\"(\\d+)\""))) {
    return std::nullopt;
  }
  return SvgSize{std::stoi(w[1].str()), std::stoi(h[1].str())};
}

/// Every *.sheet.json, sorted by name.
inline std::vector<std::filesystem::path> SheetFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(SpritesDir())) {
    const std::string name = entry.path().filename().string();
    if (name.size() > 11 && name.ends_with(".sheet.json")) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace engine::test_support
