/*
 * Builds the report's JSON by hand in two stages: values are turned into JSON text when they are
 * stored in Data, and ObjectText later joins that text without escaping it again. Each create call
 * clears and refills Data, and the report forms also overwrite Result, so one creator must not be
 * used by two threads at once. The overloads differ just in how they encode the value; SetSingle,
 * SetList and ResultText do the shared work.
 */
#include "sdk/report_data_creator.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace Tarn {
namespace {

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\n\v\f\r") == std::string::npos; }

// The next code point of UTF-8 text; a byte that starts no valid sequence reads as U+FFFD.
char32_t NextCodePoint(const std::string& text, size_t& i) {
  const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(i);
  // The lead byte's high bits give the length: 110xxxxx starts 2 bytes, 1110xxxx 3 and 11110xxx 4.
  // A stray continuation byte such as 0x80 matches none and gives 0.
  size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || i + length > text.size()) {
    // Skips one byte only, so the bytes after a bad or cut-off lead are read afresh and the
    // caller's loop still moves forward.
    ++i;
    return 0xFFFD;
  }
  // The shifted mask keeps the lead's payload bits. For C3 A9, length 2 masks with 0x1F and leaves
  // 3; the loop then makes (3 << 6) | 0x29 = 0xE9.
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  i += length;
  // Four-byte forms can hold values up to 0x1FFFFF, beyond the last Unicode code point.
  return code > 0x10FFFF ? 0xFFFD : code;
}

void AppendUnit(std::string& out, unsigned unit) {
  // Six characters and the terminator fit; the mask below keeps the code at four hex digits.
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "\\u%04X", unit & 0xFFFFu);
  out += buffer;
}

void AppendEscaped(std::string& out, char32_t code) {
  switch (code) {
    case '"':
      out += "\\\"";
      return;
    case '\\':
      out += "\\\\";
      return;
    case '\b':
      out += "\\b";
      return;
    case '\t':
      out += "\\t";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\f':
      out += "\\f";
      return;
    case '\r':
      out += "\\r";
      return;
    default:
      break;
  }
  if (code >= 32 && code <= 126) {
    out += static_cast<char>(code);
  } else if (code > 0xFFFF) {
    // Past 16 bits a character is two codes, a surrogate pair.
    const char32_t rest = code - 0x10000;
    AppendUnit(out, 0xD800 + (rest >> 10));
    AppendUnit(out, 0xDC00 + (rest & 0x3FF));
  } else {
    AppendUnit(out, code);
  }
}

}  // namespace

std::string ReportDataCreator::QuotedString(const std::string& text) {
  std::string out = "\"";
  // NextCodePoint advances i itself, by one to four bytes, so the loop header has no step.
  for (size_t i = 0; i < text.size();) AppendEscaped(out, NextCodePoint(text, i));
  out += '"';
  return out;
}

std::string ReportDataCreator::FloatText(float value) {
  const double widened = value;
  // Tested first because printf would write a word such as INF or NAN, which is not valid JSON.
  if (!std::isfinite(widened)) return "null";
  char buffer[32];
  // Widening exposes the float's rounding: 0.1f becomes 0.100000001490116.
  std::snprintf(buffer, sizeof buffer, "%.15G", widened);
  std::string text = buffer;
  // A whole number prints without a point, so 3 becomes 3.0 and stays distinct from an int; 1E+20
  // already has its mark and is left alone.
  if (text.find_first_of(".E") == std::string::npos) text += ".0";
  return text;
}

std::string ReportDataCreator::Encode(const DotValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return QuotedString(*text);
  if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
  if (const auto* number = std::get_if<float>(&value)) return FloatText(*number);
  return std::get<bool>(value) ? "true" : "false";
}

std::string ReportDataCreator::KeyText(const DotValue& key) {
  // Returned without quotes, because ObjectText quotes every key. A string passed through Encode
  // would be quoted twice.
  if (const auto* text = std::get_if<std::string>(&key)) return *text;
  if (const auto* number = std::get_if<float>(&key)) return FloatText(*number);
  return Encode(key);
}

void ReportDataCreator::Set(Members& members, const std::string& key, std::string encoded) {
  // A linear search keeps insertion order: the list a, 1, b, 2, a, 3 ends as {"a":3,"b":2}.
  for (auto& member : members) {
    if (member.first == key) {
      member.second = std::move(encoded);
      return;
    }
  }
  members.emplace_back(key, std::move(encoded));
}

std::string ReportDataCreator::ObjectText(const Members& members) {
  std::string out = "{";
  for (const auto& [key, encoded] : members) {
    // A length of 1 means only the opening brace is there, so the first member gets no comma.
    if (out.size() > 1) out += ',';
    out += QuotedString(key);
    out += ':';
    out += encoded;
  }
  out += '}';
  return out;
}

void ReportDataCreator::SetSingle(const std::string& fieldName, std::string encoded) {
  Data.clear();
  // A blank field name drops the value and leaves an empty object, {}.
  if (!IsBlank(fieldName)) Set(Data, fieldName, std::move(encoded));
}

void ReportDataCreator::SetList(const DotValues& values) {
  Data.clear();
  // Written as i + 1 < size so that an empty list does not wrap size() - 1 round. Keys are
  // compared as text, so the int 1 and the string "1" name the same member.
  for (size_t i = 0; i + 1 < values.size(); i += 2) Set(Data, KeyText(values[i]), Encode(values[i + 1]));
}

std::string ReportDataCreator::ResultText(const std::string& eventName) {
  // Data goes in as finished object text; quoting it would turn the nested object into a string.
  Result = {{"eventName", QuotedString(eventName)}, {"data", ObjectText(Data)}};
  return ObjectText(Result);
}

std::string ReportDataCreator::CreateReportJson(const std::string& eventName, const std::string& fieldName,
                                                const std::string& value) {
  SetSingle(fieldName, QuotedString(value));
  return ResultText(eventName);
}

std::string ReportDataCreator::CreateReportJson(const std::string& eventName, const std::string& fieldName,
                                                float value) {
  SetSingle(fieldName, FloatText(value));
  return ResultText(eventName);
}

std::string ReportDataCreator::CreateReportJson(const std::string& eventName, const std::string& fieldName, int value) {
  SetSingle(fieldName, std::to_string(value));
  return ResultText(eventName);
}

std::string ReportDataCreator::CreateReportJson(const std::string& eventName, const DotValues& values) {
  SetList(values);
  return ResultText(eventName);
}

std::string ReportDataCreator::CreateDataReportJson(const std::string& fieldName, const std::string& value) {
  SetSingle(fieldName, QuotedString(value));
  return ObjectText(Data);
}

std::string ReportDataCreator::CreateDataReportJson(const std::string& fieldName, float value) {
  SetSingle(fieldName, FloatText(value));
  return ObjectText(Data);
}

std::string ReportDataCreator::CreateDataReportJson(const std::string& fieldName, int value) {
  SetSingle(fieldName, std::to_string(value));
  return ObjectText(Data);
}

std::string ReportDataCreator::CreateDataReportJson(const DotValues& values) {
  SetList(values);
  return ObjectText(Data);
}

}  // namespace Tarn
