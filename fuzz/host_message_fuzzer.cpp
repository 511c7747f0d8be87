// Messages from the Android host, whole, through the bridge the host calls: parsing, the
// dispatch by code and every listener the running game registered.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sdk/pell_receive.h"
#include "support/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  evacfuzz::FuzzGame& game = evacfuzz::FuzzGame::Get();
  Tarn::PellReceive::GetInstance().recieveMessageFromAndroid(std::string(reinterpret_cast<const char*>(data), size));
  // A listener may answer by loading a scene or starting a routine; both happen in a frame.
  game.Step();
  return 0;
}
