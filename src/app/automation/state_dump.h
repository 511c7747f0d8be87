#pragma once
// The state dump of the automation interface: one JSON object with the frame, the clock,
// the active scene, every stored preference, the captured log and every object of the
// loaded scenes with the reflected fields of its components. Written the same way every
// time, so that the same seed and input give byte-identical files.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/log/log.h"

namespace evacapp {

class GameSession;

nlohmann::json BuildStateDump(GameSession& session, const std::vector<engine::LogLine>& log);

/// Writes the dump to path; false with the reason in error.
bool WriteStateDump(GameSession& session, const std::vector<engine::LogLine>& log, const std::string& path,
                    std::string& error);
/// Writes the dump to folder/name only when it stays inside folder (see WriteFileInFolder).
bool WriteStateDumpInFolder(GameSession& session, const std::vector<engine::LogLine>& log, const std::string& folder,
                            const std::string& name, std::string& error);

}  // namespace evacapp
