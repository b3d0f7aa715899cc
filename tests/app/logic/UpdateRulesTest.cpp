// The update check's rules without the network: replies, versions, the 28-day rule and links.

#include <gtest/gtest.h>

#include "app/logic/UpdateRules.h"

namespace {

using UpdateRules::kOwnVersion;

// The numbers and the text are compared only when answer is true; refused replies carry fillers.
struct ReplyCase {
  std::string body;
  bool answer;
  int major, minor, build;
  std::string text;
};

// Blanks around a number are accepted, but signs, trailing letters and empty fields are not. Each
// number must fit 0 to 65535, and the text may be missing and ends at the next bar.
TEST(UpdateRules, OnlyThreeNumbersAndATextAreAnAnswer) {
  const ReplyCase cases[] = {
      {"2|6|2|https://www.harlox.com/download", true, 2, 6, 2, "https://www.harlox.com/download"},
      {" 2 | 7 | 0 |https://www.harlox.com/\r\n", true, 2, 7, 0, "https://www.harlox.com/"},
      {"2|6|3", true, 2, 6, 3, ""},
      {"2|6|3|first|second", true, 2, 6, 3, "first"},
      {"0|0|0|", true, 0, 0, 0, ""},
      {"65535|65535|65535|x", true, 65535, 65535, 65535, "x"},
      // No answer: a page, a portal, an empty body, numbers out of range or not numbers at all.
      {"", false, 0, 0, 0, ""},
      {"<html><body>Please log in</body></html>", false, 0, 0, 0, ""},
      {"2|6", false, 0, 0, 0, ""},
      {"65536|0|0|x", false, 0, 0, 0, ""},
      {"-1|0|0|x", false, 0, 0, 0, ""},
      {"2|6|+3|x", false, 0, 0, 0, ""},
      {"2|6|3x|x", false, 0, 0, 0, ""},
      {"99999999999|0|0|x", false, 0, 0, 0, ""},
      {"||||", false, 0, 0, 0, ""},
  };
  for (const ReplyCase& c : cases) {
    UpdateReply reply;
    ASSERT_EQ(UpdateRules::ParseReply(c.body, &reply), c.answer) << c.body;
    if (!c.answer) continue;
    EXPECT_EQ(reply.nMajor, c.major) << c.body;
    EXPECT_EQ(reply.nMinor, c.minor) << c.body;
    EXPECT_EQ(reply.nBuild, c.build) << c.body;
    EXPECT_EQ(reply.strText, c.text) << c.body;
  }
}

TEST(UpdateRules, AReplyIsReadUpTo512Bytes) {
  const std::string body = "2|7|0|" + std::string(600, 'a');
  UpdateReply reply;
  ASSERT_TRUE(UpdateRules::ParseReply(body, &reply));
  // "2|7|0|" takes 6 of the 512 bytes, which leaves 506 for the text.
  EXPECT_EQ(reply.strText.size(), 512u - 6u);
  // Numbers past the 512th byte are not there.
  EXPECT_FALSE(UpdateRules::ParseReply(std::string(510, ' ') + "2|7|0|x", &reply));
}

TEST(UpdateRules, VersionsCompareMostSignificantHalfFirst) {
  // Packs three numbers into a version to compare; the text plays no part.
  const auto web = [](int a, int b, int c) { return UpdateReply{a, b, c, ""}.Version(); };
  EXPECT_EQ(UpdateRules::Compare(web(2, 6, 2), kOwnVersion), kUpdateCurrent);
  EXPECT_EQ(UpdateRules::Compare(web(2, 7, 0), kOwnVersion), kUpdateNewer);
  EXPECT_EQ(UpdateRules::Compare(web(2, 6, 3), kOwnVersion), kUpdateNewer);
  // An older version on the web counts as current, like an equal one: major 1 is below 2, so the
  // higher minor and build do not matter.
  EXPECT_EQ(UpdateRules::Compare(web(1, 9, 9), kOwnVersion), kUpdateCurrent);
  EXPECT_EQ(UpdateRules::Compare(web(3, 0, 0), kOwnVersion), kUpdateNewer);

  // The build becomes a letter, 1 for a up to 26 for z, and build 0 adds none.
  EXPECT_EQ(UpdateRules::VersionText(kOwnVersion), "2.6b");
  EXPECT_EQ(UpdateRules::VersionText(web(2, 7, 0)), "2.7");
  EXPECT_EQ(UpdateRules::VersionText(web(2, 7, 3)), "2.7c");
  EXPECT_EQ(UpdateRules::VersionText(web(10, 12, 26)), "10.12z");
}

// The arguments are forced, turned off, last check and now, with times in seconds. The limit is 28
// * 86400 = 2419200 seconds: one second less is too early, exactly that many is due. Turning the
// check off wins even over a last check of 0.
TEST(UpdateRules, TheAutomaticCheckRunsEvery28DaysUnlessTurnedOff) {
  const std::int64_t t0 = 1'800'000'000;
  const std::int64_t day = 24 * 3600;
  EXPECT_TRUE(UpdateRules::IsCheckDue(false, false, 0, t0));
  EXPECT_FALSE(UpdateRules::IsCheckDue(false, false, t0, t0 + day));
  EXPECT_FALSE(UpdateRules::IsCheckDue(false, false, t0, t0 + 28 * day - 1));
  EXPECT_TRUE(UpdateRules::IsCheckDue(false, false, t0, t0 + 28 * day));
  EXPECT_FALSE(UpdateRules::IsCheckDue(false, true, 0, t0));
  // Forced, it always runs; a last check in the future is no reason never to check again.
  EXPECT_TRUE(UpdateRules::IsCheckDue(true, true, t0, t0));
  EXPECT_TRUE(UpdateRules::IsCheckDue(false, false, t0 + 365 * day, t0));
}

// The scheme must be http or https in either case, followed by a host. Blanks and angle brackets
// anywhere in the address rule it out.
TEST(UpdateRules, OnlyWebAddressesAreLinks) {
  EXPECT_TRUE(UpdateRules::IsWebLink("https://www.harlox.com/download"));
  EXPECT_TRUE(UpdateRules::IsWebLink("HTTP://harlox.com"));
  for (const char* text :
       {"", "www.harlox.com", "javascript:alert(1)", "file:///etc/passwd", "mailto:a@b.c", "https://", "https:///path",
        "http://harlox.com/a b", "https://x/<b>bold</b>", "ftp://harlox.com/"})
    EXPECT_FALSE(UpdateRules::IsWebLink(text)) << text;
}

// A stored setting that is empty or not a web address gives the fallback instead.
TEST(UpdateRules, TheHomePageSettingOpensOnlyAWebAddress) {
  const std::string fallback = "https://www.harlox.com/";
  EXPECT_EQ(UpdateRules::HomePageAddress("https://example.org/tavrune", fallback), "https://example.org/tavrune");
  for (const char* stored : {"", "file:///usr/bin/xterm", "/usr/bin/xterm", "javascript:alert(1)", "smb://host/share"})
    EXPECT_EQ(UpdateRules::HomePageAddress(stored, fallback), fallback) << stored;
}

}  // namespace
