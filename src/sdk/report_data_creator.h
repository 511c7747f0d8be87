#pragma once
// ReportDataCreator: the text of an analytics report, {"eventName":E,"data":{...}}, compact,
// members in the order given, every character outside printable ASCII escaped as \uXXXX
// (upper-case hex of its 16-bit code), so the host receives plain ASCII.
#include <string>
#include <utility>
#include <vector>

#include "sdk/sdk_types.h"

namespace Tarn {

class ReportDataCreator {
 public:
  std::string CreateReportJson(const std::string& eventName, const std::string& fieldName, const std::string& value);
  std::string CreateReportJson(const std::string& eventName, const std::string& fieldName, float value);
  std::string CreateReportJson(const std::string& eventName, const std::string& fieldName, int value);
  /// Alternating keys and values; an unpaired last element is left out.
  std::string CreateReportJson(const std::string& eventName, const DotValues& values);

  /// The "data" object alone.
  std::string CreateDataReportJson(const std::string& fieldName, const std::string& value);
  std::string CreateDataReportJson(const std::string& fieldName, float value);
  std::string CreateDataReportJson(const std::string& fieldName, int value);
  std::string CreateDataReportJson(const DotValues& values);

  /// A value as it appears inside "data".
  static std::string Encode(const DotValue& value);
  static std::string QuotedString(const std::string& text);
  /// General decimal form with at most 15 significant digits, always with "." or "E";
  /// NaN and the infinities, which JSON has no numbers for, as null.
  static std::string FloatText(float value);

 private:
  /// Members of an object in order; setting a member again replaces it in place.
  using Members = std::vector<std::pair<std::string, std::string>>;

  void SetSingle(const std::string& fieldName, std::string encoded);
  void SetList(const DotValues& values);
  std::string ResultText(const std::string& eventName);
  static void Set(Members& members, const std::string& key, std::string encoded);
  static std::string ObjectText(const Members& members);
  /// The text form of a list key.
  static std::string KeyText(const DotValue& key);

  Members Result;
  Members Data;
};

}  // namespace Tarn
