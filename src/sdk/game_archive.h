#pragma once
// GameArchive: the sample screen's archive buttons and its listener, which shows the
// archive the host answers with. The answer is the host's text: anything but an object
// with a string "gameArchive" is logged as such, never trusted.
#include <string>

#include "sdk/pell_call_back.h"

namespace Tarn {

class GameArchive final : public PELLCallBack {
 public:
  void Start() override;
  void SetArchive();
  void GetArchive();
  void onCallBack(int type, const std::string& msg) override;
};

}  // namespace Tarn
