#pragma once
// ShuShu: the analytics sender the facade hands its dot events to. It is bound to the
// platform implementation that turns each event into a report for the host; without one it
// sends nothing.
#include <string>

#include "sdk/sdk_types.h"

namespace Tarn {

class IShuShuDotEventCaller;

class ShuShu {
 public:
  /// caller is not owned; it must outlive the sender (the facade owns both).
  explicit ShuShu(IShuShuDotEventCaller* caller) : Caller(caller) {}

  /// An empty value makes a bare counter event: the integer 1 under field.
  void DotEvent(const std::string& eventName, const std::string& field, const std::string& value = "");
  void DotEvent(const std::string& eventName, const std::string& field, int value);
  void DotEvent(const std::string& eventName, const std::string& field, float value);
  void DotEvent(const std::string& eventName, const DotValues& values);

  IShuShuDotEventCaller* Caller = nullptr;
};

}  // namespace Tarn
