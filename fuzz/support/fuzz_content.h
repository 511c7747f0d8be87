#pragma once
// FuzzContent: a throwaway content folder that is the game's own content (linked, never
// written) with a scene list of its own, so a target can put the input where the game reads
// its files from and load it the way the game does. Removed when the process ends normally.
#include <string>
#include <string_view>

namespace evacfuzz {

class FuzzContent {
 public:
  /// The scene that holds nothing, for targets that build into a clean world.
  static constexpr const char* kEmptyScene = "FuzzEmpty";
  /// The scene whose file the scene target rewrites for every input.
  static constexpr const char* kInputScene = "FuzzInput";

  /// The folder of this process, made on first use.
  static const FuzzContent& Get();

  const std::string& dir() const { return dir_; }
  /// A file of the folder's own (not linked), its parent folders made as needed.
  void Write(const std::string& relativePath, std::string_view bytes) const;
  /// Any file, its parent folders made as needed.
  static void WriteFile(const std::string& path, std::string_view bytes);
  /// A folder of the process's own beside the content, emptied, for files a target makes.
  std::string Scratch(const std::string& name) const;

 private:
  FuzzContent();

  std::string dir_;
};

}  // namespace evacfuzz
