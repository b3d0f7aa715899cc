#include "engine/TextFile.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/FileSystem.h"

#ifndef _WIN32
#include <unistd.h>
#endif

CTextFile::~CTextFile() { Close(); }

bool CTextFile::Open(const std::string& path, unsigned flags, bool /*bReport*/) {
  Close();
  m_writeFailed = false;
  const bool writing = (flags & (modeWrite | modeReadWrite)) != 0;
  if (!writing) {
    if (FileSystem::IsDirectory(path)) return false;
    m_pFile = std::fopen(path.c_str(), "rb");
    if (!m_pFile) return false;
    m_path = path;
    return true;
  }
  if (FileSystem::IsDirectory(path)) return false;
  std::string temp = path + ".tmp";
#ifndef _WIN32
  temp += std::to_string(static_cast<long>(getpid()));
#endif
  // Without modeCreate the file is opened for appending, as a text file opened for writing
  // without truncation would be.
  if (!(flags & modeCreate)) {
    std::error_code ec;
    if (FileSystem::FileExists(path))
      std::filesystem::copy_file(path, temp, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) return false;
    m_pFile = std::fopen(temp.c_str(), "ab");
  } else {
    m_pFile = std::fopen(temp.c_str(), "wb");
  }
  if (!m_pFile) return false;
  m_path = path;
  m_tempPath = temp;
  return true;
}

bool CTextFile::OpenForWrite(const std::string& path, bool bReport) {
  return Open(path, typeText | modeCreate | shareDenyNone | modeWrite, bReport);
}

void CTextFile::StripTrailing(std::string& text) {
  while (!text.empty()) {
    const auto c = static_cast<unsigned char>(text.back());
    if (c > 0x20 && c != 0x7F) break;
    text.pop_back();
  }
}

bool CTextFile::ReadLine() {
  m_line.clear();
  m_nLength = 0;
  if (!m_pFile || !m_tempPath.empty()) return false;
  bool gotAny = false;
  int c = 0;
  while (static_cast<int>(m_line.size()) < kMaxReadLength && (c = std::fgetc(m_pFile)) != EOF) {
    gotAny = true;
    m_line += static_cast<char>(c);
    if (c == '\n') break;
  }
  if (!gotAny) return false;
  StripTrailing(m_line);
  m_nLength = static_cast<int>(m_line.size());
  return true;
}

bool CTextFile::WriteLine(const std::string& text) {
  if (!m_pFile || m_tempPath.empty()) return false;
  std::string line = text.substr(0, kMaxWriteLength);
  m_line = line;
  m_nLength = static_cast<int>(line.size());
  line += "\r\n";
  if (std::fwrite(line.data(), 1, line.size(), m_pFile) != line.size()) m_writeFailed = true;
  return !m_writeFailed;
}

bool CTextFile::Close() {
  if (!m_pFile) return true;
  bool ok = true;
  if (!m_tempPath.empty()) {
    ok = std::fflush(m_pFile) == 0 && !m_writeFailed;
#ifndef _WIN32
    if (ok) ok = ::fsync(fileno(m_pFile)) == 0;
#endif
    ok = (std::fclose(m_pFile) == 0) && ok;
    m_pFile = nullptr;
    std::error_code ec;
    if (ok) std::filesystem::rename(m_tempPath, m_path, ec);
    if (!ok || ec) {
      std::filesystem::remove(m_tempPath, ec);
      ok = false;
    }
    m_tempPath.clear();
  } else {
    std::fclose(m_pFile);
    m_pFile = nullptr;
  }
  return ok;
}

void CTextFile::Abandon() {
  if (!m_pFile) return;
  std::fclose(m_pFile);
  m_pFile = nullptr;
  if (!m_tempPath.empty()) {
    std::error_code ec;
    std::filesystem::remove(m_tempPath, ec);
    m_tempPath.clear();
  }
}
