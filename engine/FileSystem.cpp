#include "engine/FileSystem.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace FileSystem {
namespace {

std::string EnvOr(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return (value && *value) ? std::string(value) : fallback;
}

std::string HomeDirectory() {
#ifdef _WIN32
  return EnvOr("USERPROFILE", ".");
#else
  return EnvOr("HOME", ".");
#endif
}

}  // namespace

std::string ConfigDirectory() { return EnvOr("XDG_CONFIG_HOME", HomeDirectory() + "/.config"); }

std::string ProgramDirectory() {
  std::string dir = EnvOr("TAVRUNE_HOME", "");
  if (dir.empty()) dir = EnvOr("XDG_DATA_HOME", HomeDirectory() + "/.local/share") + "/Tavrune";
  while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
  MakeDirectories(dir);
  return dir;
}

std::string ProgramFile(const std::string& fileName) { return ProgramDirectory() + "/" + fileName; }

bool ReadWholeFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return false;
  out = std::move(data);
  return true;
}

bool WriteFileAtomically(const std::string& path, const std::string& data, std::string* error) {
  const std::string temp = path + ".tmp" +
                           std::to_string(
#ifdef _WIN32
                               0
#else
                               static_cast<long>(getpid())
#endif
                           );
  auto fail = [&](const std::string& why) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    if (error) *error = why;
    return false;
  };
#ifndef _WIN32
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return fail("cannot create " + temp);
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n <= 0) {
      ::close(fd);
      return fail("cannot write " + temp);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) return fail("cannot write " + temp);
#else
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return fail("cannot create " + temp);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.flush();
    if (!out) return fail("cannot write " + temp);
  }
#endif
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (ec) return fail("cannot replace " + path + ": " + ec.message());
  return true;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool IsDirectory(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool MakeDirectories(const std::string& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return true;
  fs::create_directories(path, ec);
  return fs::is_directory(path, ec);
}

std::string FreeSiblingName(const std::string& path, const std::string& suffix) {
  std::string candidate = path + suffix;
  for (int i = 1; FileExists(candidate); ++i) candidate = path + suffix + "." + std::to_string(i);
  return candidate;
}

}  // namespace FileSystem
