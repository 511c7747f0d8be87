/*
 * Two overloads write text or raw bytes to a path below a scratch directory; the byte version
 * converts its input and calls the text version, so missing folders are created in one place.
 */
#pragma once
// Writing files of a throwaway content folder (folders made as needed).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/scratch_dir.h"

namespace engine::test {

inline void WriteContentFile(const test_support::ScratchDir& dir, const std::string& file, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(dir / file).parent_path());
  test_support::WriteFile(dir / file, bytes);
}

inline void WriteContentFile(const test_support::ScratchDir& dir, const std::string& file,
                             const std::vector<std::uint8_t>& bytes) {
  // The iterator pair carries the length, so zero bytes in binary data are kept.
  WriteContentFile(dir, file, std::string(bytes.begin(), bytes.end()));
}

}  // namespace engine::test
