/*
 * Counts each reported problem, then logs it as "content: file: path: message".
 */
#include "platform/content/content_errors.h"

#include "platform/log/log.h"

namespace engine {

void ContentErrors::Report(const std::string& jsonPath, const std::string& message) {
  ++count_;
  Log::Error("content: " + file_ + ": " + jsonPath + ": " + message);
}

}  // namespace engine
