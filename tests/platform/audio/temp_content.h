/*
 * Gives the running test an empty folder of its own, into which both forms of Write put files by
 * relative path. Construction clears the folder and destruction deletes it.
 */
#pragma once
// A content folder in the temp directory for one test, removed when the test ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine::test {

class TempContent {
 public:
  TempContent()
      : dir_(std::filesystem::temp_directory_path() /
             ("evac_audio_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    // Clears what an earlier run left behind if it died before its destructor.
    std::filesystem::remove_all(dir_);
  }
  ~TempContent() { std::filesystem::remove_all(dir_); }
  // A copy would delete the folder while the first object still uses it.
  TempContent(const TempContent&) = delete;
  TempContent& operator=(const TempContent&) = delete;

  std::string dir() const { return dir_.string(); }

  void Write(const std::string& file, const std::string& text) const {
    Write(file, std::vector<std::uint8_t>(text.begin(), text.end()));
  }
  void Write(const std::string& file, const std::vector<std::uint8_t>& bytes) const {
    const std::filesystem::path path = dir_ / file;
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps line ends as given, and the temporary stream closes at the end of the
    // statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::filesystem::path dir_;
};

}  // namespace engine::test
