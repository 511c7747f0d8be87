/*
 * Checks that a loosely typed argument converts to what a method asks for without failing: floats
 * truncate and clamp to the int range, and NaN or a mismatched type gives zero or empty text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/object/method_registry.h"

namespace engine {
namespace {

TEST(MethodArgTest, ArgumentsFromContentConvertSafely) {
  struct Case {
    MethodArg arg;
    int asInt;
  };
  const Case cases[] = {
      {2.7f, 2},
      {-2.7f, -2},
      {3e10f, std::numeric_limits<int>::max()},
      {-3e10f, std::numeric_limits<int>::min()},
      {std::nanf(""), 0},
      {true, 1},
      {std::string("7"), 0},
      {MethodArg{}, 0},
  };
  // The printed index tells which alternative the failing argument held.
  for (const Case& c : cases) EXPECT_EQ(MethodArgAs<int>(c.arg), c.asInt) << c.arg.index();
  EXPECT_EQ(MethodArgAs<const std::string&>(MethodArg{std::string("shop")}), "shop");
  EXPECT_EQ(MethodArgAs<const std::string&>(MethodArg{5}), "");
  EXPECT_FLOAT_EQ(MethodArgAs<float>(MethodArg{3}), 3.0f);
}

}  // namespace
}  // namespace engine
