#include "app/automation/folder_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace evacapp {
namespace {

namespace fs = std::filesystem;

bool Inside(const fs::path& place, const fs::path& folder) {
  const fs::path relative = place.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

// Why the file there may not be written, or "" when it is a regular file or not there yet.
std::string Refusal(const fs::path& target) {
  struct stat info {};
  if (::lstat(target.c_str(), &info) != 0) return errno == ENOENT ? "" : std::strerror(errno);
  if (S_ISLNK(info.st_mode)) return "is a link";
  return S_ISREG(info.st_mode) ? "" : "is not a regular file";
}

bool WriteAll(int fd, const std::string& text) {
  const char* data = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    left -= static_cast<size_t>(written);
  }
  return true;
}

}  // namespace

bool WriteFileInFolder(const std::string& folder, const std::string& name, const std::string& text,
                       std::string& error) {
  std::error_code status;
  const fs::path realFolder = fs::canonical(folder, status);
  const fs::path wanted = realFolder / name;
  const fs::path realParent = status ? fs::path() : fs::canonical(wanted.parent_path(), status);
  if (status) {
    error = "file " + wanted.string() + " cannot be written: " + status.message();
    return false;
  }
  const fs::path target = realParent / wanted.filename();
  if (!Inside(target, realFolder)) {
    error = "file " + wanted.string() + " would land outside the script's folder";
    return false;
  }
  std::string refusal = Refusal(target);
  // Checked again on the open file: the place may change between the look and the open.
  // Not following a link in the last step, not waiting on a FIFO, truncating only once it
  // is known to be a regular file.
  const int fd =
      refusal.empty() ? ::open(target.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644) : -1;
  struct stat info {};
  if (refusal.empty() && fd < 0) refusal = std::strerror(errno);
  if (refusal.empty() && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) refusal = "is not a regular file";
  if (!refusal.empty()) {
    if (fd >= 0) ::close(fd);
    error = "file " + wanted.string() + " " + refusal;
    return false;
  }
  const bool written = ::ftruncate(fd, 0) == 0 && WriteAll(fd, text);
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    error = "file " + wanted.string() + " cannot be written";
    return false;
  }
  return true;
}

}  // namespace evacapp
