/*
 * Pins the exact JSON text that ReportDataCreator builds, both from single label and value calls
 * and from flat lists of alternating keys and values. Expected strings are compared character by
 * character, so member order, the lack of spaces and the number form all belong to the contract.
 * The last test goes through the facade instead and checks which events reach the fixture's host,
 * in what order and under which message number.
 */
#include "sdk/report_data_creator.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "bridge_fixture.h"

namespace Tarn::testing {
namespace {

TEST(ReportDataCreatorTest, WritesEachValueTypeInItsForm) {
  ReportDataCreator creator;
  EXPECT_EQ(creator.CreateReportJson("E", "L", 3), R"({"eventName":"E","data":{"L":3}})");
  EXPECT_EQ(creator.CreateReportJson("E", "L", -7), R"({"eventName":"E","data":{"L":-7}})");
  EXPECT_EQ(creator.CreateReportJson("E", "L", std::string("text")), R"({"eventName":"E","data":{"L":"text"}})");
  EXPECT_EQ(creator.CreateReportJson("E", "L", 1.5f), R"({"eventName":"E","data":{"L":1.5}})");
  // A whole float keeps its decimal point, so 3.0f stays distinct from the int 3 above.
  EXPECT_EQ(creator.CreateReportJson("E", "L", 3.0f), R"({"eventName":"E","data":{"L":3.0}})");
  // Reused objects are cleared: nothing of the last report leaks into the next.
  EXPECT_EQ(creator.CreateReportJson("E", "", 1), R"({"eventName":"E","data":{}})");
  // A label of nothing but whitespace counts as empty too: the value is dropped and data stays {}.
  EXPECT_EQ(creator.CreateReportJson("E", " \t", std::string("x")), R"({"eventName":"E","data":{}})");
  EXPECT_EQ(creator.CreateDataReportJson("L", 2), R"({"L":2})");
}

TEST(ReportDataCreatorTest, FloatsAreWidenedAndWrittenInGeneralForm) {
  // Widening to double exposes the float's rounding, cut here to 15 significant digits: 0.1f gives
  // 0.100000001490116. Very large and very small values take a signed exponent of at least two
  // digits, while 16777216 stays plain. JSON has no number for NaN or infinity, hence null.
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {2.0f, "2.0"},
      {0.5f, "0.5"},
      {-0.0f, "-0.0"},
      {0.1f, "0.100000001490116"},
      {1e20f, "1.00000002004088E+20"},
      {1.5e-5f, "1.49999996210681E-05"},
      {16777216.0f, "16777216.0"},
      {std::numeric_limits<float>::quiet_NaN(), "null"},
      {std::numeric_limits<float>::infinity(), "null"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReportDataCreator::FloatText(c.value), c.text) << c.text;
}

TEST(ReportDataCreatorTest, EscapesEverythingOutsidePrintableAscii) {
  EXPECT_EQ(ReportDataCreator::QuotedString("a\"b\\c"), R"("a\"b\\c")");
  EXPECT_EQ(ReportDataCreator::QuotedString("\b\t\n\f\r\x01\x7f"), R"("\b\t\n\f\r\u0001\u007F")");
  EXPECT_EQ(ReportDataCreator::QuotedString("胜利"), R"("\u80DC\u5229")");
  // U+1F600 less 0x10000 is 0xF600; its upper ten bits, 0x3D, give D83D and its lower ten, 0x200,
  // give DE00.
  EXPECT_EQ(ReportDataCreator::QuotedString("\xF0\x9F\x98\x80"), R"("\uD83D\uDE00")");  // past 16 bits: a pair
  // Only the bad byte is replaced; reading goes on with the next one, so "ok" survives.
  EXPECT_EQ(ReportDataCreator::QuotedString("\xFFok"), R"("\uFFFDok")");                // not UTF-8
  ReportDataCreator creator;
  EXPECT_EQ(creator.CreateReportJson("E", "F\"", 1), R"({"eventName":"E","data":{"F\"":1}})");
}

TEST(ReportDataCreatorTest, TheListFormKeepsOrderAndEncodesByType) {
  ReportDataCreator creator;
  EXPECT_EQ(creator.CreateReportJson("E", {std::string("A"), 1, std::string("B"), true, std::string("C"),
                                           std::string("T"), std::string("D"), 2.0f}),
            R"({"eventName":"E","data":{"A":1,"B":true,"C":"T","D":2.0}})");
  EXPECT_EQ(creator.CreateReportJson("E", {}), R"({"eventName":"E","data":{}})");
  // A repeated key keeps its place and takes the later value.
  EXPECT_EQ(creator.CreateDataReportJson({std::string("A"), 1, std::string("B"), 2, std::string("A"), 3}),
            R"({"A":3,"B":2})");
  // JSON member names are strings, so an int key is written as quoted decimal text.
  EXPECT_EQ(creator.CreateDataReportJson({7, std::string("seven")}), R"({"7":"seven"})");
}

// The facade's events reach the Android host as message 20.
TEST_F(BridgeTest, DotEventsReachTheHostAsReports) {
  TarnSdk& sdk = Sdk();
  // Without a value the event is sent as the int 1.
  sdk.DotEvent("E", "F");
  sdk.DotEvent("E", "F", std::string("v"));
  sdk.DotEvent("E", "F", 2);
  sdk.DotEvent("E", "F", 2.0f);
  sdk.DoEventMultiple("E", {std::string("A"), 1});
  sdk.DoEventMultiple("E", {std::string("A"), 1, std::string("B")});  // a key without a value: not sent
  EXPECT_EQ(host.sent, (std::vector<std::pair<int, std::string>>{{20, R"({"eventName":"E","data":{"F":1}})"},
                                                                 {20, R"({"eventName":"E","data":{"F":"v"}})"},
                                                                 {20, R"({"eventName":"E","data":{"F":2}})"},
                                                                 {20, R"({"eventName":"E","data":{"F":2.0}})"},
                                                                 {20, R"({"eventName":"E","data":{"A":1}})"}}));
  // Six calls give five messages and one warning: the odd-length list is refused whole, not sent
  // with its complete pair.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace Tarn::testing
