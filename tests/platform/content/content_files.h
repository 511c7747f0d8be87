#pragma once
// Writing files of a throwaway content folder (folders made as needed).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/scratch_dir.h"

namespace engine::test {

/// Writes a file of a content folder, making the folders on its path.
inline void WriteContentFile(const std::string& folder, const std::string& relativePath, const std::string& bytes) {
  std::filesystem::path file = std::filesystem::path(folder) / relativePath;
  std::filesystem::create_directories(file.parent_path());
  test_support::WriteFile(file.string(), bytes);
}

/// The same with the scratch folder itself as the content folder.
inline void WriteContentFile(const test_support::ScratchDir& dir, const std::string& file, const std::string& bytes) {
  WriteContentFile(dir / "", file, bytes);
}

inline void WriteContentFile(const test_support::ScratchDir& dir, const std::string& file,
                             const std::vector<std::uint8_t>& bytes) {
  WriteContentFile(dir, file, std::string(bytes.begin(), bytes.end()));
}

}  // namespace engine::test
