/*
 * Stores or loads integers and strings through one byte buffer. Writing appends by way of
 * WriteBytes; reading moves m_pos forward by way of ReadBytes, except for the body of a string,
 * which its operator checks and steps over itself. The truncated flag stays set once raised, and
 * from then on reads give 0 or an empty text, so a caller can read a whole record and check once
 * at the end. An unencodable text raises a flag of its own and does not stop the storing.
 */
#include "engine/Archive.h"

#include <array>
#include <cstring>

namespace {

// Code points of the bytes 0x80 to 0x9F in Windows-1252; 0 where the byte is undefined.
constexpr std::array<std::uint16_t, 32> kHigh = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The five bytes that Windows-1252 leaves undefined travel as the control characters of the same
// number, both ways, so that a name read from a file can always be written back unchanged.
bool IsUndefinedHighByte(std::uint32_t cp) { return cp >= 0x80 && cp < 0xA0 && kHigh[cp - 0x80] == 0; }

// Cuts the code point into groups of six bits behind a lead byte that tells the length: 0x20AC
// becomes E2 82 AC. Surrogates are not checked here, so the caller must keep them out.
void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

CArchive::CArchive() : m_mode(store) {}
CArchive::CArchive(std::string bytes) : m_mode(load), m_bytes(std::move(bytes)) {}

// On false, out may hold the part converted so far, and the caller has to discard it. out must not
// be the same string as utf8, since it is cleared first.
bool CArchive::Utf8ToCp1252(const std::string& utf8, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    std::uint32_t cp = 0;
    int extra = 0;
    if (b < 0x80)
      cp = b;
    else if ((b & 0xE0) == 0xC0)
      cp = b & 0x1F, extra = 1;
    else if ((b & 0xF0) == 0xE0)
      cp = b & 0x0F, extra = 2;
    else if ((b & 0xF8) == 0xF0)
      cp = b & 0x07, extra = 3;
    else
      return false;
    // The last continuation byte, at i + extra, has to lie inside the text.
    if (extra > 0 && i + extra >= utf8.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(utf8[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    i += 1 + extra;
    // Overlong forms and surrogates would let two different byte runs stand for one text.
    constexpr std::uint32_t kMinForLength[4] = {0, 0x80, 0x800, 0x10000};
    // The bytes C1 81, for example, decode to 0x41, which is below the 0x80 a two-byte form must
    // reach, and are refused.
    if (cp < kMinForLength[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    // In these ranges the byte has the same number as the code point.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF) || IsUndefinedHighByte(cp)) {
      out += static_cast<char>(cp);
      continue;
    }
    bool found = false;
    for (std::size_t k = 0; k < kHigh.size(); ++k) {
      if (kHigh[k] != 0 && kHigh[k] == cp) {
        out += static_cast<char>(0x80 + k);
        found = true;
        break;
      }
    }
    // The other control characters from 0x80 to 0x9F also end here, because their bytes already
    // stand for printable characters: 0x80 is the euro sign.
    if (!found) return false;
  }
  return true;
}

// Has no failure case, since each byte has a code point; one byte can grow to three, as 0x80 does.
std::string CArchive::Cp1252ToUtf8(const std::string& bytes) {
  std::string out;
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x80)
      out += ch;
    else if (b < 0xA0)
      AppendUtf8(out, kHigh[b - 0x80] ? kHigh[b - 0x80] : b);
    else
      AppendUtf8(out, b);
  }
  return out;
}

void CArchive::WriteBytes(const void* data, std::size_t size) { m_bytes.append(static_cast<const char*>(data), size); }

bool CArchive::ReadBytes(void* data, std::size_t size) {
  // All or nothing: a read that does not fit leaves m_pos where it was. m_pos never passes the
  // size, so the subtraction cannot wrap, whereas m_pos + size could.
  if (m_bTruncated || m_bytes.size() - m_pos < size) {
    m_bTruncated = true;
    // Zeros let the callers decode without testing the result: an integer comes out as 0.
    std::memset(data, 0, size);
    return false;
  }
  std::memcpy(data, m_bytes.data() + m_pos, size);
  m_pos += size;
  return true;
}

CArchive& CArchive::operator<<(std::int32_t value) {
  // Shifting the unsigned value gives the same bytes on any machine, also for negatives: -2 is
  // stored as FE FF FF FF.
  const auto u = static_cast<std::uint32_t>(value);
  const unsigned char b[4] = {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
                              static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
  WriteBytes(b, 4);
  return *this;
}

CArchive& CArchive::operator>>(std::int32_t& value) {
  unsigned char b[4];
  ReadBytes(b, 4);
  value =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                                (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24));
  return *this;
}

CArchive& CArchive::operator<<(const std::string& text) {
  std::string bytes;
  if (!Utf8ToCp1252(text, bytes)) {
    m_bUnencodable = true;
    // An empty string is written in its place, so the fields after it keep their order.
    bytes.clear();
  }
  // The length counts Windows-1252 bytes, not UTF-8 ones. A length of 300 is written as FF 2C 01.
  // 0xFFFE is left out of the 16-bit form because ReadLength takes it as the mark of a wide
  // string, so 65534 already uses the 32-bit form.
  const std::size_t n = bytes.size();
  if (n < 0xFF) {
    const unsigned char len = static_cast<unsigned char>(n);
    WriteBytes(&len, 1);
  } else if (n < 0xFFFE) {
    const unsigned char b[3] = {0xFF, static_cast<unsigned char>(n), static_cast<unsigned char>(n >> 8)};
    WriteBytes(b, 3);
  } else {
    const unsigned char b[3] = {0xFF, 0xFF, 0xFF};
    WriteBytes(b, 3);
    *this << static_cast<std::int32_t>(n);
  }
  WriteBytes(bytes.data(), n);
  return *this;
}

// Reads the prefix in the steps operator<< wrote it. Past the end the bytes are zeros, so the
// result is 0 with the truncated flag set.
std::size_t CArchive::ReadLength(bool allowWideMarker, bool& wide) {
  unsigned char len8 = 0;
  ReadBytes(&len8, 1);
  if (len8 != 0xFF) return len8;
  unsigned char b[2] = {0, 0};
  ReadBytes(b, 2);
  const std::size_t n16 = static_cast<std::size_t>(b[0]) | (static_cast<std::size_t>(b[1]) << 8);
  if (n16 == 0xFFFE && allowWideMarker) {
    // A string of 16-bit characters follows, with a length prefix of its own.
    wide = true;
    bool ignored = false;
    // The marker is not allowed a second time, so this goes one level deep at most, and 0xFFFE is
    // then an ordinary length.
    return ReadLength(false, ignored);
  }
  if (n16 != 0xFFFF) return n16;
  std::int32_t n32 = 0;
  *this >> n32;
  // Through the unsigned type a negative number becomes a huge length, which the caller's size
  // check refuses.
  return static_cast<std::uint32_t>(n32);
}

CArchive& CArchive::operator>>(std::string& text) {
  text.clear();
  bool wide = false;
  const std::size_t n = ReadLength(true, wide);
  const std::size_t bytes = wide ? 2 * n : n;
  // n is tested by itself as well, because 2 * n could wrap where size_t has 32 bits. On failure
  // the text stays empty and the flag stops later reads.
  if (m_bTruncated || n > m_bytes.size() || m_bytes.size() - m_pos < bytes) {
    m_bTruncated = true;
    return *this;
  }
  if (!wide) {
    text = Cp1252ToUtf8(m_bytes.substr(m_pos, n));
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      std::uint32_t unit = static_cast<unsigned char>(m_bytes[m_pos + 2 * i]) |
                           (static_cast<std::uint32_t>(static_cast<unsigned char>(m_bytes[m_pos + 2 * i + 1])) << 8);
      // Joins a surrogate pair into one code point: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
      // 0x1F600. The test of i + 1 keeps the second unit inside the string; a half without its
      // partner becomes U+FFFD below.
      if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < n) {
        const std::uint32_t low =
            static_cast<unsigned char>(m_bytes[m_pos + 2 * i + 2]) |
            (static_cast<std::uint32_t>(static_cast<unsigned char>(m_bytes[m_pos + 2 * i + 3])) << 8);
        if (low >= 0xDC00 && low < 0xE000) {
          unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
          ++i;
        }
      }
      AppendUtf8(text, (unit >= 0xD800 && unit < 0xE000) ? 0xFFFD : unit);
    }
  }
  m_pos += bytes;
  return *this;
}
