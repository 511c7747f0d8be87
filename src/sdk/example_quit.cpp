/*
 * Passes the sample's quit button on to PellReceive's Exit.
 */
#include "sdk/example_quit.h"

#include "sdk/pell_receive.h"

namespace Tarn {

void ExampleQuit::Quit() { PellReceive::GetInstance().Exit(); }

}  // namespace Tarn
