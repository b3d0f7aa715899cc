#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/Archive.h"

namespace {

std::string Stored(const std::string& text) {
  CArchive ar;
  ar << text;
  return ar.Bytes();
}

std::string Loaded(const std::string& bytes) {
  CArchive ar(bytes);
  std::string text;
  ar >> text;
  return ar.IsFailed() || !ar.AtEnd() ? "<failed>" : text;
}

}  // namespace

TEST(Archive, IntegersAreFourBytesLittleEndian) {
  CArchive ar;
  ar << std::int32_t{0x12345678} << std::int32_t{-1};
  EXPECT_EQ(ar.Bytes(), std::string("\x78\x56\x34\x12\xFF\xFF\xFF\xFF", 8));

  for (std::int32_t value : {0, 1, -1, INT32_MIN, INT32_MAX, 0x00FF00FF}) {
    CArchive out;
    out << value;
    CArchive in(out.Bytes());
    std::int32_t back = 7;
    in >> back;
    EXPECT_EQ(back, value);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_FALSE(in.IsFailed());
  }
}

TEST(Archive, StringLengthPrefixes) {
  struct Case {
    std::size_t length;
    std::string prefix;
  };
  const Case cases[] = {
      {0, std::string("\x00", 1)},
      {1, "\x01"},
      {254, "\xFE"},
      {255, std::string("\xFF\xFF\x00", 3)},
      {256, std::string("\xFF\x00\x01", 3)},
      {65533, "\xFF\xFD\xFF"},
      {65534, std::string("\xFF\xFF\xFF\xFE\xFF\x00\x00", 7)},
      {65535, std::string("\xFF\xFF\xFF\xFF\xFF\x00\x00", 7)},
      {70000, std::string("\xFF\xFF\xFF\x70\x11\x01\x00", 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    const std::string text(c.length, 'q');
    const std::string bytes = Stored(text);
    ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
    EXPECT_EQ(bytes.substr(0, c.prefix.size()), c.prefix);
    EXPECT_EQ(Loaded(bytes), text);
  }
}

TEST(Archive, TextIsWindows1252OnDisk) {
  // e acute, euro, OE ligature, trade mark, y diaeresis, no-break space
  const std::string utf8 = "\xC3\xA9\xE2\x82\xAC\xC5\x92\xE2\x84\xA2\xC3\xBF\xC2\xA0";
  EXPECT_EQ(Stored(utf8), "\x06\xE9\x80\x8C\x99\xFF\xA0");
  EXPECT_EQ(Loaded("\x06\xE9\x80\x8C\x99\xFF\xA0"), utf8);

  // Every defined byte comes back as it was written.
  std::string all;
  for (int b = 0x20; b <= 0xFF; ++b)
    if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D) all += static_cast<char>(b);
  std::string back;
  ASSERT_TRUE(CArchive::Utf8ToCp1252(CArchive::Cp1252ToUtf8(all), back));
  EXPECT_EQ(back, all);
}

TEST(Archive, TextWithoutAWindows1252FormIsFlagged) {
  for (const std::string text :
       {"\xE6\x97\xA5\xE6\x9C\xAC", "smile \xF0\x9F\x98\x80", "\xC4\x80", "cut \xC3", "\x80 stray", "\xC3\x28"}) {
    SCOPED_TRACE(text);
    CArchive ar;
    ar << text << std::string("next");
    EXPECT_TRUE(ar.HasUnencodableText());
    EXPECT_TRUE(ar.IsFailed());
    // The text is left out, and what follows is still readable.
    EXPECT_EQ(ar.Bytes(), std::string("\x00\x04next", 6));
  }
  CArchive fine;
  fine << std::string("caf\xC3\xA9");
  EXPECT_FALSE(fine.HasUnencodableText());
}

TEST(Archive, ReadsPastTheEndAreFlagged) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"text shorter than its length",
       "\x0A"
       "abcde"},
      {"no 16-bit length", "\xFF\x01"},
      {"no 32-bit length", "\xFF\xFF\xFF\x01\x00"},
      {"a 32-bit length beyond the data", std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 7) + "abc"},
      {"nothing at all", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CArchive ar(c.bytes);
    std::string text = "stale";
    ar >> text;
    EXPECT_TRUE(ar.IsTruncated());
    EXPECT_EQ(text, "");
  }

  CArchive ar(std::string("\x01\x02\x03", 3));
  std::int32_t value = 9;
  ar >> value;
  EXPECT_TRUE(ar.IsTruncated());
  EXPECT_EQ(value, 0);
  // Once past the end, every later read fails too.
  CArchive later(
      std::string("\x09"
                  "ab\x01\x00\x00\x00",
                  7));
  std::string text;
  later >> text >> value;
  EXPECT_TRUE(later.IsTruncated());
  EXPECT_EQ(value, 0);
}

// The tests below show faults of the archive; they are switched on when it is mended.

// An overlong form such as C1 81 for "A" is not UTF-8; taking it lets two different names be
// stored as the same bytes.
TEST(Archive, OverlongUtf8IsRefused) {
  for (const std::string text : {"\xC1\x81", "\xC0\x80", "\xE0\x81\x81", "\xF0\x80\x81\x81", "\xE0\x83\xA9"}) {
    std::string out;
    EXPECT_FALSE(CArchive::Utf8ToCp1252(text, out)) << "encoded as " << out;
  }
}

// The five bytes that Windows-1252 leaves undefined must read back to five different texts that
// write back to the same bytes, or a name read from a file can never be saved again.
TEST(Archive, UndefinedBytesSurviveARoundTrip) {
  for (char b : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'}) {
    const std::string bytes(1, b);
    std::string back;
    EXPECT_TRUE(CArchive::Utf8ToCp1252(CArchive::Cp1252ToUtf8(bytes), back));
    EXPECT_EQ(back, bytes);
  }
  EXPECT_NE(CArchive::Cp1252ToUtf8("\x81"), CArchive::Cp1252ToUtf8("\x8D"));
}

// 0xFF 0xFFFE announces a string of 16-bit characters with a length prefix of its own.
TEST(Archive, WideStringsAreRead) {
  CArchive ar(std::string("\xFF\xFE\xFF\x02H\x00\xE9\x00", 8));
  std::string text;
  ar >> text;
  EXPECT_FALSE(ar.IsFailed());
  EXPECT_EQ(text, "H\xC3\xA9");
}
