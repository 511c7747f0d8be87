/*
 * Sends archive requests through the PellReceive bridge and logs the text that comes back. Start
 * registers this object as the bridge's archive listener, and an answer that arrives with no
 * listener is dropped, so Start has to run before GetArchive is of use. The answer arrives later
 * in onCallBack, not as a return value.
 */
#include "sdk/game_archive.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/content/json_reader.h"
#include "platform/log/log.h"
#include "platform/log/printable_text.h"
#include "sdk/pell_receive.h"

namespace Tarn {
namespace {

std::optional<std::string> ArchiveText(const std::string& msg) {
  std::string error;
  std::optional<nlohmann::json> archive = engine::JsonReader::Parse(msg, error, 8);
  if (!archive || !archive->is_object()) return std::nullopt;
  auto member = archive->find("gameArchive");
  if (member == archive->end() || !member->is_string()) return std::nullopt;
  return member->get<std::string>();
}

}  // namespace

void GameArchive::Start() { PellReceive::GetInstance().initGetGameArchiveListener(this); }

void GameArchive::SetArchive() { PellReceive::GetInstance().setGameArchive("1", "1111"); }

void GameArchive::GetArchive() { PellReceive::GetInstance().getGameArchive("1"); }

void GameArchive::onCallBack(int /*type*/, const std::string& msg) {
  const std::string shown = engine::PrintableLine(msg, engine::kMaxExcerptBytes);
  engine::Log::Info("msg::::::::::" + shown);
  engine::Log::Info("游戏数据" + shown);
  std::optional<std::string> archive = ArchiveText(msg);
  // Only a failed parse, a non-object or a missing or non-string member ends here; an empty
  // gameArchive string still counts as an archive.
  if (!archive) {
    engine::Log::Warning("GameArchive: the answer holds no gameArchive text");
    return;
  }
  engine::Log::Info("存档数据" + engine::PrintableLine(*archive, engine::kMaxExcerptBytes));
}

}  // namespace Tarn
