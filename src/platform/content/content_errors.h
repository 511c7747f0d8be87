#pragma once
// ContentErrors: reports bad content as one error line naming the file and the JSON path,
// and counts them so a loader can tell whether a piece loaded cleanly.
#include <string>

namespace engine {

class ContentErrors {
 public:
  explicit ContentErrors(std::string file) : file_(std::move(file)) {}
  void Report(const std::string& jsonPath, const std::string& message);
  const std::string& file() const { return file_; }
  int count() const { return count_; }

 private:
  std::string file_;
  int count_ = 0;
};

}  // namespace engine
