/*
 * Casts the host's channel number directly to ChannelName, so having no host yields -1.
 */
#include "sdk/pell_receive_extension.h"

#include "sdk/pell_receive.h"

namespace Tarn {

ChannelName PellReceiveExtension::GetChannelName(PellReceive& pellReceive) {
  return static_cast<ChannelName>(pellReceive.requestChannelValue());
}

}  // namespace Tarn
