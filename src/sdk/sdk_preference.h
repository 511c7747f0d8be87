#pragma once
// SdkPreference: the answers a developer sets to try the game against a pretend host in the
// editor. The run itself never reads it; it is listed as content so dumps show it.
#include "platform/content/field_visitor.h"
#include "sdk/sdk_enums.h"

namespace Tarn {

struct SdkPreference {
  bool HasVideoFlag = false;
  bool HasBigNativeFlag = false;
  bool HasIntersFlag = false;
  Tarn::ChannelName ChannelName = Tarn::ChannelName::UNKNOWN;
  bool VideoWatchSuccess = false;

  void Fields(engine::FieldVisitor& v) {
    v("HasVideoFlag", HasVideoFlag);
    v("HasBigNativeFlag", HasBigNativeFlag);
    v("HasIntersFlag", HasIntersFlag);
    v("ChannelName", ChannelName);
    v("VideoWatchSuccess", VideoWatchSuccess);
  }
};

}  // namespace Tarn
