/*
 * Turns resource paths into cached assets. Load ends in LoadErased, which tries the cache, then
 * runs the loader registered for the type and stores what it returns. The constructor registers
 * the Template loader, which reads through ReadOptionalJson; both JSON readers get their bytes
 * from ReadText, where the path is checked first.
 */
#include "platform/content/resources.h"

#include <fstream>
#include <sstream>

#include "platform/content/json_reader.h"
#include "platform/log/log.h"

namespace engine {
namespace {

// Resource paths are names inside the content folder, never a way out of it.
bool IsSafeRelativePath(const std::string& path) {
  // Windows takes a backslash as a separator, but the split below knows '/' alone.
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  // File calls end a name at the first zero byte, so the name opened would differ from the one
  // checked.
  if (path.find('\0') != std::string::npos) return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Parts are compared whole: "a/../b" is refused at its second part, while "a..b/c" passes.
    if (part == "..") return false;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return true;
}

// The file's text as JSON; a bad one logs one line naming it.
std::optional<nlohmann::json> ParseFile(const std::string& relativePath, std::string_view text) {
  std::string error;
  std::optional<nlohmann::json> json = JsonReader::Parse(text, error);
  if (!json) Log::Error("content: " + relativePath + ": " + error);
  return json;
}

}  // namespace

Resources::Resources(std::string contentDir) : contentDir_(std::move(contentDir)) {
  // "Levels/Level 1" is read from "resources/Levels/Level 1.json". An absent file and a malformed
  // one both give nullptr, but the malformed one has been logged by ParseFile.
  RegisterLoader<Template>([](Resources& r, const std::string& path) -> std::shared_ptr<Template> {
    std::string file = "resources/" + path + ".json";
    std::optional<nlohmann::json> json = r.ReadOptionalJson(file);
    if (!json) return nullptr;
    auto result = std::make_shared<Template>();
    result->path = path;
    result->file = file;
    result->root = std::move(*json);
    return result;
  });
}

std::optional<std::string> Resources::ReadText(const std::string& relativePath) const {
  if (!IsSafeRelativePath(relativePath)) return std::nullopt;
  std::ifstream in(contentDir_ + "/" + relativePath, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<nlohmann::json> Resources::ReadJson(const std::string& relativePath) const {
  std::optional<std::string> text = ReadText(relativePath);
  if (!text) {
    Log::Error("content: " + relativePath + ": file not found");
    return std::nullopt;
  }
  return ParseFile(relativePath, *text);
}

std::optional<nlohmann::json> Resources::ReadOptionalJson(const std::string& relativePath) const {
  std::optional<std::string> text = ReadText(relativePath);
  return text ? ParseFile(relativePath, *text) : std::nullopt;
}

std::shared_ptr<const void> Resources::LoadErased(std::type_index type, const std::string& path) {
  // The type is part of the key, so one path can hold a separate asset for each type.
  auto key = std::make_pair(type, path);
  auto cached = cache_.find(key);
  if (cached != cache_.end()) return cached->second;
  auto loader = loaders_.find(type);
  // Returns before the cache is written, so a loader registered later still gets its turn.
  if (loader == loaders_.end()) return nullptr;
  std::shared_ptr<const void> asset = loader->second(*this, path);
  // Misses are cached too: a missing asset is asked for every frame by some callers.
  cache_[key] = asset;
  return asset;
}

std::shared_ptr<const void> LoadAsset(Resources& resources, std::type_index type, const std::string& path) {
  return resources.LoadErased(type, path);
}

}  // namespace engine
