/*
 * Keeps a byte buffer with one position shared by reading and writing; Write and SetLength call
 * Reserve before they resize, so growth goes in whole steps.
 */
#include "app/logic/MemFile.h"

#include <algorithm>
#include <cstring>

// A step of at least 1 keeps the division in Reserve valid.
CMemFile::CMemFile(std::size_t growBytes) : m_nGrowBytes(std::max<std::size_t>(growBytes, 1)) {}

void CMemFile::Reserve(std::size_t length) {
  if (length <= m_bytes.capacity()) return;
  // Rounds up: with a step of 1024, a length of 1500 needs 2 steps, 2048 bytes.
  const std::size_t steps = (length + m_nGrowBytes - 1) / m_nGrowBytes;
  m_bytes.reserve(steps * m_nGrowBytes);
}

void CMemFile::Write(const void* data, std::size_t size) {
  if (size == 0) return;
  const std::size_t end = m_nPosition + size;
  Reserve(end);
  if (end > m_bytes.size()) m_bytes.resize(end);
  std::memcpy(m_bytes.data() + m_nPosition, data, size);
  m_nPosition = end;
}

std::size_t CMemFile::Read(void* data, std::size_t size) {
  const std::size_t available = m_nPosition < m_bytes.size() ? m_bytes.size() - m_nPosition : 0;
  const std::size_t n = std::min(size, available);
  if (n > 0) std::memcpy(data, m_bytes.data() + m_nPosition, n);
  m_nPosition += n;
  return n;
}

void CMemFile::SetLength(std::size_t length) {
  Reserve(length);
  m_bytes.resize(length);
  m_nPosition = std::min(m_nPosition, length);
}
