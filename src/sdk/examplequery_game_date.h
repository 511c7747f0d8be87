#pragma once
// ExamplequeryGameDate: the sample screen's resource query and its listener, which logs the
// download address the host answers with. The answer is the host's text: anything but
// {"data":[{"fileUrl":...}]} is logged as such, never trusted.
#include <string>

#include "sdk/pell_call_back.h"

namespace Tarn {

class ExamplequeryGameDate final : public PELLCallBack {
 public:
  void Start() override;
  void getDownloadUrl(const std::string& Url);
  void onCallBack(int type, const std::string& msg) override;
};

}  // namespace Tarn
