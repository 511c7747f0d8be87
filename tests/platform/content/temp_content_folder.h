#pragma once
// TempContentFolder: a content folder of its own under the system temp directory, removed
// with the object. A test writes only the files its case needs.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace engine::test {

class TempContentFolder {
 public:
  TempContentFolder() {
    // Tests run as parallel processes: a random name keeps their folders apart.
    std::random_device device;
    path_ = std::filesystem::temp_directory_path() / ("evac-content-" + std::to_string(device()));
    std::filesystem::create_directories(path_);
  }
  ~TempContentFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempContentFolder(const TempContentFolder&) = delete;
  TempContentFolder& operator=(const TempContentFolder&) = delete;

  void Write(const std::string& relativePath, std::string_view text) const {
    std::filesystem::path file = path_ / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace engine::test
