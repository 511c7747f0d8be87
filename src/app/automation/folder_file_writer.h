#pragma once
// Writing a file that an input script names: it must land inside the script's folder. The
// name was checked as text when the script was read; here the file system has its say, as
// a link in the folder or a linked subfolder may point anywhere.
#include <string>

namespace evacapp {

/// Writes text to folder/name, created or truncated, when that file is inside folder with
/// every link resolved and is a regular file or not there yet; false with the reason in
/// error otherwise (a link, a FIFO, a device, a folder, a place outside).
bool WriteFileInFolder(const std::string& folder, const std::string& name, const std::string& text, std::string& error);

}  // namespace evacapp
