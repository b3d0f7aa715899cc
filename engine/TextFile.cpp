/*
 * Reads or writes one text file at a time, one line per call. Opening fills either the read stream
 * or the pending replacement, never both, and reading or writing a line fails when its own one is
 * missing. Both directions share the current line and its length, so a later line overwrites the
 * earlier.
 */
#include "engine/TextFile.h"

#include <unistd.h>

#include <cstdio>

#include "engine/FileReader.h"
#include "engine/FileSystem.h"

// Commits a file still open for writing; to discard it, Abandon has to come first.
CTextFile::~CTextFile() { Close(); }

bool CTextFile::Open(const std::string& path, unsigned flags, bool /*bReport*/) {
  Close();
  m_writeError.clear();
  m_readCheck = FileReader::ReadCheck::kOk;
  const bool writing = (flags & (modeWrite | modeReadWrite)) != 0;
  if (!writing) {
    const int fd = FileReader::OpenRegular(path, FileReader::kMaxBytes, m_readCheck);
    if (fd < 0) return false;
    m_pFile = ::fdopen(fd, "rb");
    if (m_pFile) return true;
    ::close(fd);
    m_readCheck = FileReader::ReadCheck::kReadError;
    return false;
  }
  // Without modeCreate the file is opened for appending, as a text file opened for writing
  // without truncation would be.
  auto out = std::make_unique<FileSystem::CFileReplacement>();
  if (!out->Begin(path, !(flags & modeCreate))) {
    m_writeError = out->Error();
    return false;
  }
  // Kept only once Begin has succeeded, so after a failed open there is nothing for Close to
  // commit.
  m_pOut = std::move(out);
  return true;
}

bool CTextFile::OpenForWrite(const std::string& path, bool bReport) {
  return Open(path, typeText | modeCreate | shareDenyNone | modeWrite, bReport);
}

void CTextFile::StripTrailing(std::string& text) {
  while (!text.empty()) {
    const auto c = static_cast<unsigned char>(text.back());
    // Compared unsigned: as a signed char a UTF-8 byte would be negative and get stripped.
    if (c > 0x20 && c != 0x7F) break;
    text.pop_back();
  }
}

bool CTextFile::ReadLine() {
  m_line.clear();
  m_nLength = 0;
  if (!m_pFile) return false;
  bool gotAny = false;
  int c = 0;
  // A longer line continues in the next call: 3000 bytes and a line end come back as 2047, then
  // 953.
  while (static_cast<int>(m_line.size()) < kMaxReadLength && (c = std::fgetc(m_pFile)) != EOF) {
    gotAny = true;
    m_line += static_cast<char>(c);
    if (c == '\n') break;
  }
  // A blank line has read its line end, so it returns true with length 0.
  if (!gotAny) return false;
  StripTrailing(m_line);
  m_nLength = static_cast<int>(m_line.size());
  return true;
}

bool CTextFile::WriteLine(const std::string& text) {
  if (!m_pOut || !m_pOut->IsOpen()) return false;
  std::string line = text.substr(0, kMaxWriteLength);
  m_line = line;
  m_nLength = static_cast<int>(line.size());
  line += "\r\n";
  if (m_pOut->Write(line)) return true;
  m_writeError = m_pOut->Error();
  return false;
}

bool CTextFile::Close() {
  if (m_pFile) {
    std::fclose(m_pFile);
    m_pFile = nullptr;
  }
  if (!m_pOut) return true;
  const bool ok = m_pOut->Commit();
  if (!ok) m_writeError = m_pOut->Error();
  m_pOut.reset();
  return ok;
}

void CTextFile::Abandon() {
  if (m_pFile) {
    std::fclose(m_pFile);
    m_pFile = nullptr;
  }
  m_pOut.reset();
}
