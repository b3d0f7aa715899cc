#pragma once
// Line-oriented text files: the word list, imported boards, exported boards and the off-line
// output. Lines are read up to 2047 bytes at a time and written cut at 2046 bytes. Files are
// written with CRLF line ends (peers read them that way) and read with LF or CRLF.
// A file opened for writing goes to a temporary name beside the target and replaces the target
// only when it is closed (FileSystem::CFileReplacement), so a run that fails half-way never leaves
// a truncated file behind. Only regular files within the shared bound are read (FileReader): a FIFO
// or a device would never end.

#include <cstdio>
#include <memory>
#include <string>

#include "engine/FileReader.h"
#include "engine/FileSystem.h"

class CTextFile {
 public:
  enum OpenFlags : unsigned {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareDenyNone = 0x0040,
    modeCreate = 0x1000,
    typeText = 0x4000,
  };
  static constexpr int kBufferSize = 2048;
  static constexpr int kMaxReadLength = kBufferSize - 1;
  static constexpr int kMaxWriteLength = kBufferSize - 2;

  CTextFile() = default;
  ~CTextFile();
  CTextFile(const CTextFile&) = delete;
  CTextFile& operator=(const CTextFile&) = delete;

  // Never shows a message, whatever bReport says: callers report failures in their own words.
  bool Open(const std::string& path, unsigned flags, bool bReport = false);
  bool OpenForWrite(const std::string& path, bool bReport = false);
  // The next line without its trailing blanks and control characters; false at the end.
  bool ReadLine();
  bool WriteLine(const std::string& text);
  // Closes the file; for a written file, true only when every line reached the target file.
  bool Close();
  // Closes a written file without replacing the target.
  void Abandon();

  const std::string& GetLine() const { return m_line; }
  const char* GetBuffer() const { return m_line.c_str(); }
  int GetLineLength() const { return m_nLength; }
  bool IsOpen() const { return m_pFile != nullptr || m_pOut != nullptr; }
  // Why the last open for writing, write or close failed (names the file), empty otherwise.
  const std::string& GetWriteError() const { return m_writeError; }
  // Why the last open for reading failed; kOk after one that succeeded.
  FileReader::ReadCheck GetReadCheck() const { return m_readCheck; }

  // Removes trailing bytes that are not graphic ASCII characters. Bytes above 127 (UTF-8 letters)
  // always stay.
  static void StripTrailing(std::string& text);

 private:
  std::FILE* m_pFile = nullptr;                          // while reading
  std::unique_ptr<FileSystem::CFileReplacement> m_pOut;  // while writing
  std::string m_writeError;
  FileReader::ReadCheck m_readCheck = FileReader::ReadCheck::kOk;
  std::string m_line;
  int m_nLength = 0;
};
