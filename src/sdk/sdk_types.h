#pragma once
// Callback and value types shared by the facade, its capability interfaces and the analytics sender.
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Tarn {

using Callback = std::function<void()>;
using BoolCallback = std::function<void(bool)>;
using StringCallback = std::function<void(const std::string&)>;

/// One element of an analytics list: keys and values alternate (key1, value1, key2, value2, ...).
using DotValue = std::variant<std::string, int, float, bool>;
using DotValues = std::vector<DotValue>;

}  // namespace Tarn
