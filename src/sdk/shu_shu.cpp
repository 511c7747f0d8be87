/*
 * Forwards each event to the bound caller and silently drops it when there is none.
 */
#include "sdk/shu_shu.h"

#include "sdk/sdk_capabilities.h"

namespace Tarn {

void ShuShu::DotEvent(const std::string& eventName, const std::string& field, const std::string& value) {
  if (value.empty()) {
    // The literal 1 is an int, so this reaches the int overload and cannot recurse; the host gets
    // the number 1, not an empty string.
    DotEvent(eventName, field, 1);
    return;
  }
  if (Caller) Caller->ShuShuDotEvent(eventName, field, value);
}

void ShuShu::DotEvent(const std::string& eventName, const std::string& field, int value) {
  if (Caller) Caller->ShuShuDotEvent(eventName, field, value);
}

void ShuShu::DotEvent(const std::string& eventName, const std::string& field, float value) {
  if (Caller) Caller->ShuShuDotEvent(eventName, field, value);
}

void ShuShu::DotEvent(const std::string& eventName, const DotValues& values) {
  if (Caller) Caller->ShuShuDotEvent(eventName, values);
}

}  // namespace Tarn
