/*
 * Turns JSON text into a settings value by looking up each key in one static table, which pairs a
 * reader that checks and stores the value with the wording for its error. Parse fills a local copy
 * that starts from the struct's defaults, so absent keys keep them and a failure hands back no
 * half-read settings. Load reads a whole file, passes its text to Parse and puts the path before
 * any message.
 */
#include "app/automation/sim_host_settings.h"

#include <climits>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/content/json_reader.h"
#include "platform/log/printable_text.h"

namespace evacapp {
namespace {

using nlohmann::json;
using Reader = std::function<bool(const json&, SimHostSettings&)>;

// Binds a member pointer into a reader, so one body serves every boolean field. The type test
// comes first because get<bool>() throws on other types: 1 or "true" gives false here and leaves
// the field untouched.
Reader Flag(bool SimHostSettings::*field) {
  return [field](const json& value, SimHostSettings& settings) {
    if (!value.is_boolean()) return false;
    settings.*field = value.get<bool>();
    return true;
  };
}

Reader Text(std::string SimHostSettings::*field) {
  return [field](const json& value, SimHostSettings& settings) {
    if (!value.is_string()) return false;
    settings.*field = value.get<std::string>();
    return true;
  };
}

// Built on the first call and shared afterwards. A new setting needs a row here, or Parse rejects
// its key as unknown.
const std::map<std::string, std::pair<Reader, const char*>, std::less<>>& Members() {
  static const std::map<std::string, std::pair<Reader, const char*>, std::less<>> members = {
      {"videoReady", {Flag(&SimHostSettings::videoReady), "true or false"}},
      {"intersReady", {Flag(&SimHostSettings::intersReady), "true or false"}},
      {"bigNativeReady", {Flag(&SimHostSettings::bigNativeReady), "true or false"}},
      {"supportExit", {Flag(&SimHostSettings::supportExit), "true or false"}},
      {"loginSucceeds", {Flag(&SimHostSettings::loginSucceeds), "true or false"}},
      {"account", {Text(&SimHostSettings::account), "a string"}},
      {"videoResult", {Text(&SimHostSettings::videoResult), "a string"}},
      {"channel",
       {[](const json& value, SimHostSettings& settings) {
          if (!value.is_number_integer() || value.get<std::int64_t>() < INT_MIN || value.get<std::int64_t>() > INT_MAX)
            return false;
          settings.channel = value.get<int>();
          return true;
        },
        "a 32-bit whole number"}},
      {"advertSeconds",
       {[](const json& value, SimHostSettings& settings) {
          // Both ends are allowed: 0 and 60 pass, 60.5 and -1 fail.
          if (!value.is_number() || value.get<double>() < 0.0 || value.get<double>() > 60.0) return false;
          settings.advertSeconds = value.get<float>();
          return true;
        },
        "a number of seconds from 0 to 60"}},
  };
  return members;
}

}  // namespace

std::optional<SimHostSettings> SimHostSettings::Parse(const std::string& text, std::string& error) {
  std::optional<json> parsed = engine::JsonReader::Parse(text, error);
  if (!parsed) return std::nullopt;
  if (!parsed->is_object()) {
    error = "expected a JSON object";
    return std::nullopt;
  }
  SimHostSettings settings;
  // The json object iterates in key order and the first bad member ends the parse, so
  // {"videoReady": 1, "account": 5} reports account, whatever the order in the text.
  for (const auto& [key, value] : parsed->items()) {
    auto member = Members().find(key);
    if (member == Members().end()) {
      error = "unknown member " + engine::Quoted(key);
      return std::nullopt;
    }
    if (!member->second.first(value, settings)) {
      error = "\"" + key + "\" must be " + member->second.second;
      return std::nullopt;
    }
  }
  return settings;
}

std::optional<SimHostSettings> SimHostSettings::Load(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "host settings " + path + " cannot be read";
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  std::optional<SimHostSettings> settings = Parse(text.str(), error);
  if (!settings) error = path + ": " + error;
  return settings;
}

}  // namespace evacapp
