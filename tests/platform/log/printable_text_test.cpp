/*
 * Checks that text from outside is made fit for a single log line: control characters become
 * visible escapes, other text such as Chinese is kept, and long text is cut with a count of the
 * bytes left out.
 */
#include "platform/log/printable_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/log/log.h"

namespace engine {
namespace {

TEST(PrintableText, EscapesEveryControlCharacterAndKeepsOtherText) {
  struct Case {
    std::string text;
    std::string printed;
  };
  const Case cases[] = {
      {"a\nevac: ran 5 frames", "a\\nevac: ran 5 frames"},
      {"red \x1b[31mtext\x1b[0m", "red \\x1b[31mtext\\x1b[0m"},
      {"tab\tcr\rnul" + std::string(1, '\0') + "del\x7f", "tab\\tcr\\rnul\\x00del\\x7f"},
      {"c1 \xc2\x9b"
       "2J",
       "c1 \\x9b2J"},
      {"金币不足 é", "金币不足 é"},
  };
  for (const Case& c : cases) EXPECT_EQ(PrintableLine(c.text), c.printed) << c.printed;
}

TEST(PrintableText, CutsLongTextAtACharacterBoundaryAndSaysHowMuchWasLeft) {
  EXPECT_EQ(PrintableLine(std::string(10, 'x'), 4), "xxxx... (6 more bytes)");
  // Each Chinese character takes three bytes, so the first would end at byte 5, past the limit of
  // 4. The cut falls back to byte 2, leaving 8 - 2 = 6.
  EXPECT_EQ(PrintableLine("ab金币", 4), "ab... (6 more bytes)") << "no half character";
  EXPECT_EQ(PrintableLine("ab\ncd", 3), "ab... (3 more bytes)") << "no half escape";
  // 1000 - 880 means 120 bytes are kept.
  EXPECT_EQ(Quoted(std::string(1000, 'y')), '"' + std::string(kMaxExcerptBytes, 'y') + "... (880 more bytes)\"");

  LogCapture log;
  Log::SetEchoToStderr(false);
  Log::Error("bad name \"" + std::string(1'000'000, 'z') + "\n[error] forged\"");
  Log::SetEchoToStderr(true);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_LE(log.Lines()[0].text.size(), kMaxLineBytes + 40);
  EXPECT_EQ(log.Lines()[0].text.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace engine
