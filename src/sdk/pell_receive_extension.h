#pragma once
// PellReceiveExtension: the store channel as the host reports it.
#include "sdk/sdk_enums.h"

namespace Tarn {

class PellReceive;

class PellReceiveExtension {
 public:
  /// The host's code as a ChannelName, unmapped: an unlisted code stays its plain number.
  static ChannelName GetChannelName(PellReceive& pellReceive);
};

}  // namespace Tarn
