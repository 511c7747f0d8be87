/*
 * Reads typed values out of parsed JSON and checks them against the caller's limits. The keyed
 * reads look their value up with Find, give the fallback when it is absent, and pass a wrong type
 * or range to Fail. Fail clears ok_, and the reads test that flag before they judge a value, so a
 * caller can read a whole object straight through and check ok() once at the end.
 */
#include "platform/audio/synth/synth_json_reader.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/audio/synth/note_names.h"
#include "platform/content/content_errors.h"

namespace engine {
namespace {

std::string Range(double min, double max) { return SynthJsonReader::Text(min) + " to " + SynthJsonReader::Text(max); }

}  // namespace

void SynthJsonReader::Fail(const std::string& path, const std::string& message) {
  // Nothing sets ok_ back to true, so one reader serves one file.
  if (!ok_) return;
  ok_ = false;
  errors_.Report(path, message);
}

std::string SynthJsonReader::Text(double value) {
  std::ostringstream text;
  // Default stream formatting drops trailing zeros: 10.0 is written "10", where std::to_string
  // would give "10.000000".
  text << value;
  return text.str();
}

std::string SynthJsonReader::Field(const std::string& path, std::string_view key) {
  return path + "." + std::string(key);
}

std::string SynthJsonReader::Element(const std::string& path, size_t index) {
  return path + "[" + std::to_string(index) + "]";
}

bool SynthJsonReader::Object(const nlohmann::json& node, const std::string& path,
                             std::initializer_list<std::string_view> known) {
  if (!ok_) return false;
  if (!node.is_object()) {
    Fail(path, "expected an object");
    return false;
  }
  for (const auto& [key, value] : node.items()) {
    // An unknown key is a fault, so a misspelt field is reported instead of quietly leaving its
    // default in place.
    if (std::find(known.begin(), known.end(), key) == known.end()) {
      Fail(Field(path, key), "unknown field");
      return false;
    }
  }
  return true;
}

const nlohmann::json* SynthJsonReader::Find(const nlohmann::json& node, std::string_view key) {
  const auto found = node.find(key);
  return found == node.end() ? nullptr : &*found;
}

double SynthJsonReader::Number(const nlohmann::json& node, const std::string& path, std::string_view key,
                               double fallback, double min, double max) {
  const nlohmann::json* value = Find(node, key);
  if (!ok_ || value == nullptr) return fallback;
  if (!value->is_number()) {
    Fail(Field(path, key), "expected a number");
    return fallback;
  }
  const double number = value->get<double>();
  // Written as a negation so that a NaN, which fails both comparisons, is refused too.
  if (!(number >= min && number <= max)) {
    Fail(Field(path, key), "expected a number from " + Range(min, max));
    return fallback;
  }
  return number;
}

int SynthJsonReader::Integer(const nlohmann::json& node, const std::string& path, std::string_view key, int fallback,
                             int min, int max) {
  const nlohmann::json* value = Find(node, key);
  if (!ok_ || value == nullptr) return fallback;
  // The value is tested, not how it was written: 2 and 2.0 both pass, 2.5 does not.
  if (!value->is_number() || std::floor(value->get<double>()) != value->get<double>()) {
    Fail(Field(path, key), "expected a whole number");
    return fallback;
  }
  const double number = value->get<double>();
  // Compared as a double before the cast, so a number too large for an int, such as 1e12, is
  // reported and not converted.
  if (number < min || number > max) {
    Fail(Field(path, key), "expected a whole number from " + Range(min, max));
    return fallback;
  }
  return static_cast<int>(number);
}

bool SynthJsonReader::Flag(const nlohmann::json& node, const std::string& path, std::string_view key, bool fallback) {
  const nlohmann::json* value = Find(node, key);
  if (!ok_ || value == nullptr) return fallback;
  if (!value->is_boolean()) {
    Fail(Field(path, key), "expected true or false");
    return fallback;
  }
  return value->get<bool>();
}

size_t SynthJsonReader::Choice(const nlohmann::json& node, const std::string& path, std::string_view key,
                               std::initializer_list<std::string_view> names, size_t fallback) {
  const nlohmann::json* value = Find(node, key);
  if (!ok_ || value == nullptr) return fallback;
  // A value that is not a string is treated as a name not in the list, so both cases share the
  // error below.
  const auto found =
      value->is_string() ? std::find(names.begin(), names.end(), value->get<std::string>()) : names.end();
  if (found == names.end()) {
    std::string list;
    for (std::string_view name : names) list += (list.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    Fail(Field(path, key), "expected one of " + list);
    return fallback;
  }
  // The index follows the order of names, which callers rely on when they cast it to an enum.
  return static_cast<size_t>(found - names.begin());
}

double SynthJsonReader::Frequency(const nlohmann::json& value, const std::string& path, double min, double max) {
  // There is no fallback parameter, so after a fault the result is min, which is at least inside
  // the caller's range.
  if (!ok_) return min;
  double hz = 0.0;
  if (value.is_number()) {
    hz = value.get<double>();
  } else if (const auto note = value.is_string() ? NoteFrequency(value.get<std::string>()) : std::nullopt) {
    hz = *note;
  } else {
    Fail(path, "expected a frequency in Hz or a note name such as \"A4\"");
    return min;
  }
  if (!(hz >= min && hz <= max)) {
    Fail(path, "expected a frequency from " + Range(min, max) + " Hz");
    return min;
  }
  return hz;
}

}  // namespace engine
