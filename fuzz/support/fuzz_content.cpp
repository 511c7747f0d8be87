/*
 * Builds a temporary content tree that a fuzz target can write to without touching the game's
 * content. The constructor makes the folder, registers its removal, links the top-level entries
 * and hands the scenes to LinkScenes, which needs real files of its own. Write then works inside
 * that tree and Scratch beside it.
 */
#include "support/fuzz_content.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace evacfuzz {
namespace {

namespace fs = std::filesystem;

const fs::path kGameContent = fs::path(EVAC_SOURCE_DIR) / "content";

std::string MakeTempDir() {
  // /dev/shm where there is one: most targets write a file for every input.
  std::string base = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path().string();
  // mkdtemp replaces the X's in place, so the pattern has to be a writable string.
  std::string pattern = base + "/evac-fuzz-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder in " + base);
  return pattern;
}

std::string RemoveAtExit(std::string dir) {
  // An atexit handler cannot capture, so the path lives in a static, constructed before the
  // handler is registered and therefore destroyed after it has run.
  static std::string removed;
  removed = dir;
  std::atexit([] {
    std::error_code error;
    // Links are removed without being followed, and the error_code overload reports a failure
    // without throwing during exit.
    fs::remove_all(removed, error);
  });
  return dir;
}

// The game's scenes linked one by one, and a build list of them followed by ours.
void LinkScenes(const fs::path& scenes) {
  fs::create_directories(scenes);
  for (const fs::directory_entry& entry : fs::directory_iterator(kGameContent / "scenes")) {
    // A linked build.json would send the write below through to the game's own list.
    if (entry.path().filename() != "build.json") fs::create_symlink(entry.path(), scenes / entry.path().filename());
  }
  nlohmann::json build = nlohmann::json::parse(std::ifstream(kGameContent / "scenes" / "build.json"));
  build["scenes"].push_back(FuzzContent::kEmptyScene);
  build["scenes"].push_back(FuzzContent::kInputScene);
  std::ofstream(scenes / "build.json") << build.dump();
  std::ofstream(scenes / (std::string(FuzzContent::kEmptyScene) + ".json")) << R"({"objects": []})";
  std::ofstream(scenes / (std::string(FuzzContent::kInputScene) + ".json")) << R"({"objects": []})";
}

}  // namespace

const FuzzContent& FuzzContent::Get() {
  static const FuzzContent content;
  return content;
}

FuzzContent::FuzzContent() : dir_(RemoveAtExit(MakeTempDir())) {
  const fs::path root = dir_ + "/content";
  fs::create_directories(root);
  for (const fs::directory_entry& entry : fs::directory_iterator(kGameContent)) {
    if (entry.path().filename() != "scenes") fs::create_symlink(entry.path(), root / entry.path().filename());
  }
  LinkScenes(root / "scenes");
  // From here dir_ means the content folder, no longer the temporary folder above it, which
  // Scratch reaches through parent_path().
  dir_ = root.string();
}

void FuzzContent::Write(const std::string& relativePath, std::string_view bytes) const {
  WriteFile(dir_ + "/" + relativePath, bytes);
}

void FuzzContent::WriteFile(const std::string& path, std::string_view bytes) {
  const fs::path file = path;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string FuzzContent::Scratch(const std::string& name) const {
  const fs::path folder = fs::path(dir_).parent_path() / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder.string();
}

}  // namespace evacfuzz
