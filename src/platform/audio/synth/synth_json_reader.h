#pragma once
// SynthJsonReader: typed reads of synth and music files that stop at the first fault. Content
// gets one error line per bad file, naming the JSON path; after it every read returns its
// fallback and ok() stays false, so the file's readers need no error plumbing of their own.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class ContentErrors;

class SynthJsonReader {
 public:
  explicit SynthJsonReader(ContentErrors& errors) : errors_(errors) {}

  bool ok() const { return ok_; }
  /// Reports the fault (only the file's first one reaches the log).
  void Fail(const std::string& path, const std::string& message);

  /// A number as error lines write it ("0.25", "120").
  static std::string Text(double value);
  static std::string Field(const std::string& path, std::string_view key);
  static std::string Element(const std::string& path, size_t index);

  /// Whether node is an object whose keys are all known; reports the first that is not.
  bool Object(const nlohmann::json& node, const std::string& path, std::initializer_list<std::string_view> known);
  /// node[key] or nullptr when node has no such key.
  static const nlohmann::json* Find(const nlohmann::json& node, std::string_view key);

  /// A number in [min, max]; fallback when the key is absent or after a fault.
  double Number(const nlohmann::json& node, const std::string& path, std::string_view key, double fallback, double min,
                double max);
  int Integer(const nlohmann::json& node, const std::string& path, std::string_view key, int fallback, int min,
              int max);
  bool Flag(const nlohmann::json& node, const std::string& path, std::string_view key, bool fallback);
  /// The index of the string value among names.
  size_t Choice(const nlohmann::json& node, const std::string& path, std::string_view key,
                std::initializer_list<std::string_view> names, size_t fallback);
  /// A frequency given in Hz or as a note name ("A4"), in [min, max] Hz; value is the node itself.
  double Frequency(const nlohmann::json& value, const std::string& path, double min, double max);

 private:
  ContentErrors& errors_;
  bool ok_ = true;
};

}  // namespace engine
