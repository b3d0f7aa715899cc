#pragma once
// The binary archive of the program's own files (board data, technique hierarchies): 4-byte
// little-endian integers and length-prefixed single-byte strings (a 1-byte length below 255, else
// 0xFF and a 16-bit length, else 0xFF 0xFFFF and a 32-bit length). Strings are UTF-8 in memory
// and Windows-1252 on disk. A read past the end or a text that Windows-1252 cannot hold never
// throws: the archive remembers the failure and the caller checks it before trusting the result.

#include <cstdint>
#include <string>

class CArchive {
 public:
  enum Mode { store, load };

  // An archive that stores into an empty buffer.
  CArchive();
  // An archive that loads from the given bytes.
  explicit CArchive(std::string bytes);

  bool IsStoring() const { return m_mode == store; }
  bool IsLoading() const { return m_mode == load; }

  CArchive& operator<<(std::int32_t value);
  CArchive& operator<<(const std::string& text);
  CArchive& operator>>(std::int32_t& value);
  CArchive& operator>>(std::string& text);
  void WriteBytes(const void* data, std::size_t size);
  bool ReadBytes(void* data, std::size_t size);

  // True once a read ran past the end of the data.
  bool IsTruncated() const { return m_bTruncated; }
  // True once a text could not be written in Windows-1252 (the text was not stored).
  bool HasUnencodableText() const { return m_bUnencodable; }
  bool IsFailed() const { return m_bTruncated || m_bUnencodable; }
  bool AtEnd() const { return m_pos >= m_bytes.size(); }
  std::size_t Position() const { return m_pos; }
  std::size_t Size() const { return m_bytes.size(); }

  const std::string& Bytes() const { return m_bytes; }

  // Conversions between UTF-8 and Windows-1252; false when a character has no Windows-1252 form.
  static bool Utf8ToCp1252(const std::string& utf8, std::string& out);
  static std::string Cp1252ToUtf8(const std::string& bytes);

 private:
  std::size_t ReadLength(bool allowWideMarker, bool& wide);

  Mode m_mode;
  std::string m_bytes;
  std::size_t m_pos = 0;
  bool m_bTruncated = false;
  bool m_bUnencodable = false;
};
