#pragma once
// A file held in memory: a byte buffer with a position that grows in fixed steps, so that a
// snapshot written into it costs one allocation and at most one growth.

#include <cstddef>
#include <vector>

class CMemFile {
 public:
  static constexpr std::size_t kDefaultGrowBytes = 1024;

  explicit CMemFile(std::size_t growBytes = kDefaultGrowBytes);

  void SeekToBegin() { m_nPosition = 0; }
  // Writes at the position, growing the buffer when it runs past the end.
  void Write(const void* data, std::size_t size);
  // Reads up to size bytes from the position; returns how many were read.
  std::size_t Read(void* data, std::size_t size);
  // Cuts or extends the file (new bytes are zero); the position stays inside it.
  void SetLength(std::size_t length);

  std::size_t GetLength() const { return m_bytes.size(); }
  std::size_t GetPosition() const { return m_nPosition; }
  // The bytes reserved so far, always a multiple of the growth step once anything was written.
  std::size_t GetCapacity() const { return m_bytes.capacity(); }
  std::size_t GetGrowBytes() const { return m_nGrowBytes; }
  const std::vector<unsigned char>& Bytes() const { return m_bytes; }

 private:
  void Reserve(std::size_t length);

  std::size_t m_nGrowBytes;
  std::vector<unsigned char> m_bytes;
  std::size_t m_nPosition = 0;
};
