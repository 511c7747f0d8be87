/*
 * Asks PellReceive for a download address and logs the one in the reply. Start registers the
 * listener, getDownloadUrl sends the query, and onCallBack passes the reply to FirstFileUrl, which
 * returns the address or nothing.
 */
#include "sdk/examplequery_game_date.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/content/json_reader.h"
#include "platform/log/log.h"
#include "platform/log/printable_text.h"
#include "sdk/pell_receive.h"

namespace Tarn {
namespace {

// Checks each level's type before going deeper: {"data":[]} stops at the empty test and
// {"data":[{"fileUrl":5}]} at is_string, both giving nullopt. Entries after the first are ignored.
std::optional<std::string> FirstFileUrl(const std::string& msg) {
  std::string error;
  std::optional<nlohmann::json> answer = engine::JsonReader::Parse(msg, error, 8);
  if (!answer || !answer->is_object()) return std::nullopt;
  auto data = answer->find("data");
  if (data == answer->end() || !data->is_array() || data->empty() || !(*data)[0].is_object()) return std::nullopt;
  auto url = (*data)[0].find("fileUrl");
  if (url == (*data)[0].end() || !url->is_string()) return std::nullopt;
  return url->get<std::string>();
}

}  // namespace

void ExamplequeryGameDate::Start() { PellReceive::GetInstance().initQueryGameDataListener(this); }

void ExamplequeryGameDate::getDownloadUrl(const std::string& Url) { PellReceive::GetInstance().getDownloadUrl(Url); }

void ExamplequeryGameDate::onCallBack(int /*type*/, const std::string& msg) {
  // Logged before parsing, so a reply of the wrong shape can still be seen beside the warning.
  engine::Log::Info("msg::::::::::" + engine::PrintableLine(msg, engine::kMaxExcerptBytes));
  std::optional<std::string> url = FirstFileUrl(msg);
  if (!url) {
    engine::Log::Warning("ExamplequeryGameDate: the answer holds no data[0].fileUrl");
    return;
  }
  engine::Log::Info("url为这个" + engine::PrintableLine(*url, engine::kMaxExcerptBytes));
}

}  // namespace Tarn
