#include "engine/FileSystem.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <system_error>
#include <vector>

#include "engine/Language.h"

namespace fs = std::filesystem;

namespace FileSystem {
namespace {

std::string EnvOr(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  // A variable that is set but empty counts as unset, so the fallback applies.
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
  // The fallback is used only without TAVRUNE_HOME; with HOME=/home/u and no XDG_DATA_HOME it
  // gives /home/u/.local/share/Tavrune.
  if (dir.empty()) dir = EnvOr("XDG_DATA_HOME", HomeDirectory() + "/.local/share") + "/Tavrune";
  while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
  // The result is not checked: the path is returned even when the folder could not be created, and
  // the failure shows when a file in it is opened.
  MakeDirectories(dir);
  return dir;
}

std::string ProgramFile(const std::string& fileName) { return ProgramDirectory() + "/" + fileName; }

bool ReadWholeFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // Reading goes into a local string, so out keeps its old content when the read fails.
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return false;
  out = std::move(data);
  return true;
}

namespace {

constexpr std::size_t kDefaultNameLimit = 255;
// The text of each WriteCheck after kOk, in the order of the enum.
constexpr unsigned kStrWriteCheckBase = str::kMissingFolder - 1;
constexpr const char* kTempMarker = ".tmp";
constexpr std::size_t kTempRandomLength = 6;
// A temporary name holds the writer's process id, ended by this character, before the random part.
constexpr char kPidEnd = '-';
constexpr std::size_t kMaxPidDigits = 10;
constexpr int kMaxLinkDepth = 40;

std::string SystemText(int error) { return std::strerror(error); }

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::size_t NameLimit(const std::string& folder) {
#ifndef _WIN32
  // pathconf gives -1 both on an error, such as a missing folder, and when there is no fixed
  // limit; either way the default below is used.
  const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  if (limit > 0) return static_cast<std::size_t>(limit);
#else
  (void)folder;
#endif
  return kDefaultNameLimit;
}

// The first bytes of a name, never cutting a UTF-8 sequence in two.
std::string CutName(const std::string& name, std::size_t bytes) {
  if (name.size() <= bytes) return name;
  // name[end] is the first byte dropped. If it is a continuation byte, the cut moves back to the
  // start of that character: "aé" has 3 bytes, a cut at 2 lands inside the é and moves to 1,
  // leaving "a".
  std::size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  return name.substr(0, end);
}

std::string RandomSuffix() {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937_64 generator{
      std::random_device{}() ^ static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
  // The bounds are inclusive and sizeof counts the closing null: 62 letters give sizeof 63, so the
  // last index is 61.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string suffix;
  for (std::size_t i = 0; i < kTempRandomLength; ++i) suffix += kLetters[pick(generator)];
  return suffix;
}

// The start of every temporary name of target: its name, cut so that the longest process id and
// the random part still fit the folder's name limit, and the marker.
std::string TempPrefix(const std::string& target) {
  const std::size_t limit = NameLimit(FolderOf(target));
  const std::size_t extra = std::char_traits<char>::length(kTempMarker) + kMaxPidDigits + 1 + kTempRandomLength;
  return CutName(NameOf(target), limit > extra ? limit - extra : 0) + kTempMarker;
}

// Creates a new file with a unique name beside target (O_EXCL: never an existing file or link),
// named after this process and locked by it while it is open.
int CreateUniqueTemp(const std::string& target, std::string& tempPath, int& error) {
  const std::string stem = FolderOf(target) + "/" + TempPrefix(target) + std::to_string(::getpid()) + kPidEnd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = stem + RandomSuffix();
    const int fd = ::open(tempPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::flock(fd, LOCK_EX | LOCK_NB);
      return fd;
    }
    error = errno;
    if (error != EEXIST) break;
  }
  tempPath.clear();
  return -1;
}

// The process id in a temporary name of ours after its prefix ("<pid>-" and the random part);
// 0 when the rest of the name is not of that form.
pid_t WriterOf(const std::string& rest) {
  const std::size_t end = rest.find(kPidEnd);
  if (end == 0 || end == std::string::npos || end > kMaxPidDigits) return 0;
  if (rest.size() != end + 1 + kTempRandomLength) return 0;
  long long pid = 0;
  for (std::size_t i = 0; i < end; ++i) {
    if (rest[i] < '0' || rest[i] > '9') return 0;
    pid = pid * 10 + (rest[i] - '0');
  }
  for (std::size_t i = end + 1; i < rest.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(rest[i]))) return 0;
  return pid > 0 && pid <= std::numeric_limits<pid_t>::max() ? static_cast<pid_t>(pid) : 0;
}

bool IsRunning(pid_t pid) { return pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH; }

// Removes one temporary file when nobody holds its lock, and only when the name still is the file
// that was locked.
void RemoveIfUnlocked(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat opened {};
  struct stat named {};
  if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      ::lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
    ::unlink(path.c_str());
  ::close(fd);
}

// Removes what earlier writers of target left when they were killed mid-write. A file is a writer's
// only when its name has our form; it is left while its process runs or while its lock is held (a
// writer whose process id this system cannot see).
void RemoveLeftTemps(const std::string& target) {
  const std::string prefix = TempPrefix(target);
  std::error_code ec;
  fs::directory_iterator entries(FolderOf(target), ec);
  std::vector<std::string> left;
  for (; !ec && entries != fs::directory_iterator(); entries.increment(ec)) {
    const std::string name = entries->path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    const pid_t writer = WriterOf(name.substr(prefix.size()));
    if (writer != 0 && !IsRunning(writer)) left.push_back(entries->path().string());
  }
  for (const std::string& path : left) RemoveIfUnlocked(path);
}

// Why a temporary file could not be created, from the system's error.
WriteCheck CheckForCreateError(int error) {
  if (error == ENOENT || error == ENOTDIR) return WriteCheck::kMissingFolder;
  return error == EACCES || error == EPERM || error == EROFS ? WriteCheck::kNoPermission : WriteCheck::kOtherError;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    // A write may take only part of the data, so the loop goes on from done; a result of 0 counts
    // as failure, or the loop could spin forever.
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Flushes the folder entry of a renamed file, so a crash right after keeps the new name.
void SyncFolder(const std::string& folder) {
#ifndef _WIN32
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Failure here is not reported, since the rename has already taken effect.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
#else
  (void)folder;
#endif
}

}  // namespace

std::string ResolveLinks(const std::string& path) {
  std::string current = path;
  // The depth bound ends a circle of links; the path reached by then is returned.
  for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
    std::error_code ec;
    if (!fs::is_symlink(current, ec)) return current;
    const fs::path link = fs::read_symlink(current, ec);
    if (ec) return current;
    // A relative link counts from the folder of the link, not from the working directory: /a/b
    // pointing to ../c becomes /a/../c.
    current = link.is_absolute() ? link.string() : (fs::path(FolderOf(current)) / link).string();
  }
  return current;
}

bool IsRegularFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

CFileReplacement::~CFileReplacement() { Abandon(); }

// Builds "target: why (system text)", without the bracket when error is 0, and drops the temporary
// file. It always returns false so that callers can return its result directly.
bool CFileReplacement::Fail(const std::string& why, int error) {
  m_error = m_target + ": " + why;
  if (error != 0) m_error += " (" + SystemText(error) + ")";
  Abandon();
  return false;
}

bool CFileReplacement::Begin(const std::string& path, bool keepContent) {
  Abandon();
  m_error.clear();
  m_path = path;
  m_target = ResolveLinks(path);

  struct stat old {};
  const bool exists = ::stat(m_target.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) return Fail(WriteCheckText(WriteCheck::kNotRegularFile), 0);
  if (NameOf(m_target).size() > NameLimit(FolderOf(m_target))) return Fail(WriteCheckText(WriteCheck::kNameTooLong), 0);

  RemoveLeftTemps(m_target);
  int error = 0;
  m_fd = CreateUniqueTemp(m_target, m_temp, error);
  if (m_fd < 0) {
    return Fail(WriteCheckText(CheckForCreateError(error)), error);
  }
  if (exists) {
#ifndef _WIN32
    // The replacement keeps who may read the file; the owner can only be kept by a privileged run.
    ::fchmod(m_fd, old.st_mode & 07777);
    // An ordinary user cannot give the file away and keeps it as its own.
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) [[maybe_unused]]
      const int ignored = ::fchown(m_fd, old.st_uid, old.st_gid);
#endif
    if (keepContent) {
      std::string content;
      if (!ReadWholeFile(m_target, content)) return Fail(WriteCheckText(WriteCheck::kOtherError), errno);
      if (!Write(content)) return false;
    }
  }
  return true;
}

bool CFileReplacement::Write(const char* data, std::size_t size) {
  // After a failure the descriptor is -1, so further writes do nothing and the first error text
  // stays.
  if (m_fd < 0) return false;
  if (!WriteAll(m_fd, data, size)) return Fail(WriteCheckText(WriteCheck::kOtherError), errno);
  return true;
}

bool CFileReplacement::Commit() {
  if (m_fd < 0) {
    if (m_error.empty()) m_error = m_path + ": " + WriteCheckText(WriteCheck::kOtherError);
    return false;
  }
  if (::fsync(m_fd) != 0) return Fail(WriteCheckText(WriteCheck::kOtherError), errno);
  if (::rename(m_temp.c_str(), m_target.c_str()) != 0) return Fail(WriteCheckText(WriteCheck::kOtherError), errno);
  m_temp.clear();
  SyncFolder(FolderOf(m_target));
  // Closed only now: until the temporary name is gone its lock tells others that it is in use.
  ::close(m_fd);
  m_fd = -1;
  return true;
}

CFileLock::CFileLock(const std::string& file) {
  m_fd = ::open((file + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (m_fd < 0) return;
  while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
  }
}

CFileLock::~CFileLock() {
  if (m_fd >= 0) ::close(m_fd);
}

void CFileReplacement::Abandon() {
  // The name goes before the lock, so that nobody takes a file still in use for one left behind.
  if (!m_temp.empty()) {
    ::unlink(m_temp.c_str());
    m_temp.clear();
  }
  if (m_fd >= 0) {
    ::close(m_fd);
    m_fd = -1;
  }
}

bool WriteFileAtomically(const std::string& path, const std::string& data, std::string* error) {
  CFileReplacement file;
  // The chain stops at the first step that fails, and Error() holds that step's reason.
  const bool ok = file.Begin(path) && file.Write(data) && file.Commit();
  if (!ok && error) *error = file.Error();
  return ok;
}

WriteCheck CheckWritable(const std::string& path, std::string* detail) {
  const std::string target = ResolveLinks(path);
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return WriteCheck::kNotRegularFile;
  const std::string folder = FolderOf(target);
  if (!IsDirectory(folder)) {
    // A folder that is there but may not be searched is a question of permission, not a missing one.
    struct stat folderStat {};
    // IsDirectory drops the system's error, so stat is asked again to learn it. If stat succeeds,
    // something other than a folder has that name, and the result is kMissingFolder.
    if (::stat(folder.c_str(), &folderStat) != 0 && errno == EACCES) {
      if (detail) *detail = SystemText(EACCES);
      return WriteCheck::kNoPermission;
    }
    return WriteCheck::kMissingFolder;
  }
  if (NameOf(target).size() > NameLimit(folder)) return WriteCheck::kNameTooLong;
  // An existing file must take writing itself, not only its folder.
  if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) {
    if (detail) *detail = SystemText(errno);
    return WriteCheck::kNoPermission;
  }
  std::string temp;
  int error = 0;
  const int fd = CreateUniqueTemp(target, temp, error);
  if (fd < 0) {
    if (detail) *detail = SystemText(error);
    // The system can still refuse a name that passed the test above, for instance when the whole
    // path is too long.
    if (error == ENAMETOOLONG) return WriteCheck::kNameTooLong;
    return CheckForCreateError(error);
  }
  ::close(fd);
  ::unlink(temp.c_str());
  return WriteCheck::kOk;
}

std::string WriteFailedText(const std::string& path, const std::string& error) {
  // The replacement's error starts with the file it was about; the sentence names it already.
  std::string reason = error;
  // The prefix goes only when it stands at the very start: for path "a.txt", "a.txt: full" becomes
  // "full". For a link the error names the final target instead, and that stays in the reason.
  if (reason.rfind(path + ": ", 0) == 0) reason.erase(0, path.size() + 2);
  return FormatText(str::kTheFileCouldNotBeWrittenItWas, {path, reason});
}

std::string WriteCheckText(WriteCheck check) {
  // The base lies one below the first text because kOk is 0: kMissingFolder is 1, and base + 1
  // gives str::kMissingFolder. New enum values need their texts in the same order.
  return check == WriteCheck::kOk ? std::string() : LoadText(kStrWriteCheckBase + static_cast<unsigned>(check));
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
  // The folder itself is asked, because create_directories also returns false when there was
  // nothing to create.
  return fs::is_directory(path, ec);
}

std::string FreeSiblingName(const std::string& path, const std::string& suffix) {
  std::string candidate = path + suffix;
  // The name is only looked up, not reserved; the caller has to create the file.
  for (int i = 1; FileExists(candidate); ++i) candidate = path + suffix + "." + std::to_string(i);
  return candidate;
}

}  // namespace FileSystem
