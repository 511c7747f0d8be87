#pragma once
// HostActivity: the application that embeds the game on a phone, as the game sees it. The
// game calls the host's methods by name (with a code and a text, or as a question with a
// yes/no or number answer); the host hands the game texts addressed to a named scene object.
// Where no host is installed, nothing is sent and every question answers no.
#include <string>
#include <string_view>

namespace engine {

class HostActivity {
 public:
  virtual ~HostActivity() = default;

  /// A method of the host without arguments; no answer.
  virtual void Call(std::string_view method) = 0;
  /// A method of the host taking a 32-bit code and a text; no answer.
  virtual void Call(std::string_view method, int code, const std::string& message) = 0;
  /// A method of the host without arguments answering yes or no.
  virtual bool AskBool(std::string_view method) = 0;
  /// A method of the host without arguments answering a 32-bit number.
  virtual int AskInt(std::string_view method) = 0;

  /// The host of this run, looked up afresh for every call; nullptr when there is none.
  static HostActivity* Current();
  /// Installs the host (not owned); nullptr removes it.
  static void Install(HostActivity* host);

  /// Hands text from the host to the operation of the components on the live object of that
  /// name, on the main loop. False when there is no such object or none of its components
  /// has the operation.
  static bool Deliver(std::string_view objectName, std::string_view operation, const std::string& text);
};

}  // namespace engine
