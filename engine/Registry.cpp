#include "engine/Registry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/FileReader.h"
#include "engine/FileSystem.h"
#include "engine/Host.h"
#include "engine/Language.h"

// The file holds one "[key]" line per key and "name=type:value" lines under it, type being
// "dword" (decimal), "sz" or "expand_sz" (text with \\, \n, \r and \t escaped). Lines starting
// with '#' and blank lines are ignored. Anything else makes the file damaged: it is then copied
// aside once, reported once, and the defaults are used.
//
// The file is parsed once per change of it, not once per value asked for: this process keeps what
// it last read or wrote with the file's identity (inode, size and times) and reads the file again
// when that changes, so the writes of other running copies are still seen.

namespace {

struct Value {
  std::string name;
  DWORD type = REG_DWORD;
  // Keeping numbers as text lets Serialize write both kinds the same way; type decides how a
  // reader takes it.
  std::string text;  // the string, or the number in decimal
};

// A key's values in file order, found by name through an index: a file of many values is read in
// a time that grows with its length, not with its square.
class Key {
 public:
  explicit Key(std::string path) : m_path(std::move(path)) {}

  const std::string& Path() const { return m_path; }
  const std::vector<Value>& Values() const { return m_values; }
  const Value* Find(const std::string& name) const {
    const auto found = m_index.find(name);
    return found == m_index.end() ? nullptr : &m_values[found->second];
  }
  // A value of that name takes the new one's type and text; else the new one comes last.
  void Set(Value value) {
    const auto [slot, added] = m_index.try_emplace(value.name, m_values.size());
    if (added)
      m_values.push_back(std::move(value));
    else
      m_values[slot->second] = std::move(value);
  }

 private:
  std::string m_path;
  std::vector<Value> m_values;
  std::unordered_map<std::string, std::size_t> m_index;
};

class Store {
 public:
  const std::vector<Key>& Keys() const { return m_keys; }
  Key* Find(const std::string& path) {
    const auto found = m_index.find(path);
    return found == m_index.end() ? nullptr : &m_keys[found->second];
  }
  const Key* Find(const std::string& path) const { return const_cast<Store*>(this)->Find(path); }
  // The key of that path, made (last) when there is none.
  Key& Add(const std::string& path) {
    const auto [slot, added] = m_index.try_emplace(path, m_keys.size());
    if (added) m_keys.emplace_back(path);
    return m_keys[slot->second];
  }

 private:
  std::vector<Key> m_keys;
  std::unordered_map<std::string, std::size_t> m_index;
};

// Line breaks must be escaped because the file is split at '\n' before any value is decoded;
// Unescape reverses this.
std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += c;
    }
  }
  return out;
}

bool Unescape(std::string_view s, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    if (++i == s.size()) return false;
    switch (s[i]) {
      case '\\':
        out += '\\';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      default:
        return false;
    }
  }
  return true;
}

const char* TypeName(DWORD type) {
  if (type == REG_DWORD) return "dword";
  if (type == REG_SZ) return "sz";
  return "expand_sz";
}

bool ParseLine(std::string_view line, Store& store, Key*& current) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty() || line[0] == '#') return true;
  if (line.front() == '[') {
    if (line.back() != ']' || line.size() < 3) return false;
    current = &store.Add(std::string(line.substr(1, line.size() - 2)));
    return true;
  }
  if (!current) return false;
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos || eq == 0) return false;
  const std::size_t colon = line.find(':', eq);
  if (colon == std::string_view::npos) return false;
  Value v;
  if (!Unescape(line.substr(0, eq), v.name)) return false;
  const std::string_view type = line.substr(eq + 1, colon - eq - 1);
  const std::string_view data = line.substr(colon + 1);
  if (type == "dword") {
    if (data.empty() || data.size() > 10) return false;
    unsigned long long n = 0;
    for (char c : data) {
      if (c < '0' || c > '9') return false;
      n = n * 10 + static_cast<unsigned>(c - '0');
    }
    if (n > 0xFFFFFFFFull) return false;
    v.type = REG_DWORD;
    v.text = std::to_string(n);
  } else if (type == "sz" || type == "expand_sz") {
    v.type = type == "sz" ? REG_SZ : REG_EXPAND_SZ;
    if (!Unescape(data, v.text)) return false;
  } else {
    return false;
  }
  current->Set(std::move(v));
  return true;
}

std::string Serialize(const Store& store) {
  std::string out = "# Tavrune Sudoku settings. One value per line: name=type:value\n";
  for (const Key& key : store.Keys()) {
    out += "[" + key.Path() + "]\n";
    for (const Value& v : key.Values()) {
      out += Escape(v.name);
      out += '=';
      out += TypeName(v.type);
      out += ':';
      out += Escape(v.text);
      out += '\n';
    }
  }
  return out;
}

// kMissing and kDamaged leave an empty store that a writer may fill. kUnreadable blocks writes,
// because the present content could not be read or could not be copied aside.
enum class LoadResult { kOk, kMissing, kDamaged, kUnreadable };

bool Parse(std::string_view data, Store& store) {
  // Editors on some systems put a byte-order mark in front of a UTF-8 file; it is no setting.
  static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (data.substr(0, kByteOrderMark.size()) == kByteOrderMark) data.remove_prefix(kByteOrderMark.size());
  Key* current = nullptr;
  for (std::size_t start = 0; start <= data.size();) {
    std::size_t end = data.find('\n', start);
    if (end == std::string_view::npos) end = data.size();
    if (!ParseLine(data.substr(start, end - start), store, current)) return false;
    start = end + 1;
  }
  return true;
}

// What tells one version of the settings file from the next without reading it: a replacement
// gives a new inode, and an edit in place a new size or time.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};

  static FileIdentity Of(const struct stat& st) { return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim}; }
  bool operator==(const FileIdentity& other) const {
    auto same = [](const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; };
    return device == other.device && inode == other.inode && size == other.size && same(modified, other.modified) &&
           same(changed, other.changed);
  }
};

// File times come from a clock that moves in ticks of a few milliseconds, so an edit in the tick
// that the file was read in may keep its size and times. A file read that soon after it changed is
// compared byte for byte at the next look; after this long its identity is trusted.
constexpr long long kTrustAfterNanoseconds = 50'000'000;

long long Nanoseconds(const timespec& t) { return static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

long long Now() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return Nanoseconds(now);
}

// The settings file as last read or written by this process, read again only when it changed.
struct Snapshot {
  bool valid = false;
  std::string path;
  bool exists = false;
  FileIdentity identity;
  long long readAt = 0;
  std::string bytes;  // kept only while the identity is not yet trusted
  LoadResult result = LoadResult::kMissing;
  Store store;

  bool Trusted() const {
    return readAt - std::max(Nanoseconds(identity.modified), Nanoseconds(identity.changed)) > kTrustAfterNanoseconds;
  }
};

// Guards the snapshot and the report flags: the settings are read from worker threads too.
std::mutex g_mutex;
Snapshot g_snapshot;
bool g_damageReported = false;
bool g_damageCopied = false;
bool g_writeFailureReported = false;

// A message for the user that waits until g_mutex is let go: a box opened under it would stop
// every other thread that reads a setting, and the box's own event loop may read one.
struct Pending {
  std::string text;
  int type = MB_OK;
  void Show() {
    if (!text.empty()) EngineHost().MessageBox(text, type);
    text.clear();
  }
};

void ReportDamage(const std::string& path, const std::string& copy, Pending& pending) {
  if (g_damageReported) return;
  g_damageReported = true;
  std::string text = FormatText(str::kTheSettingsFileCouldNotBeReadThe, {path});
  if (!copy.empty()) text += "\n" + FormatText(str::kTheFileWasKeptAs, {copy});
  pending = {text, MB_OK | MB_ICONWARNING};
}

// Reads the file's bytes and their identity from one open file, so the two always belong together.
bool ReadWithIdentity(const std::string& path, std::string& bytes, FileIdentity& identity) {
  FileReader::ReadCheck why = FileReader::ReadCheck::kOk;
  const int fd = FileReader::OpenRegular(path, FileReader::kMaxBytes, why);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0;
  identity = FileIdentity::Of(st);
  std::string data;
  char buffer[65536];
  while (ok) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    data.append(buffer, static_cast<std::size_t>(n));
    ok = data.size() <= FileReader::kMaxBytes;
  }
  ::close(fd);
  if (ok) bytes = std::move(data);
  return ok;
}

// Parses bytes into the snapshot. A damaged file is copied aside (once per run) before anything
// else happens, so that the next write, which starts from the defaults, never destroys what the
// user had.
void TakeIn(const std::string& path, std::string bytes, Pending& pending) {
  Snapshot& snap = g_snapshot;
  snap.store = Store{};
  if (Parse(bytes, snap.store)) {
    snap.result = LoadResult::kOk;
  } else {
    snap.store = Store{};
    snap.result = LoadResult::kDamaged;
    if (!g_damageCopied) {
      const std::string copy = FileSystem::FreeSiblingName(path, ".damaged");
      if (FileSystem::WriteFileAtomically(copy, bytes)) {
        g_damageCopied = true;
        ReportDamage(path, copy, pending);
      } else {
        snap.result = LoadResult::kUnreadable;
        ReportDamage(path, "", pending);
      }
    }
  }
  snap.bytes = snap.Trusted() ? std::string() : std::move(bytes);
}

// Brings the snapshot up to the file on disk; call with g_mutex held.
void Refresh(Pending& pending) {
  Snapshot& snap = g_snapshot;
  const std::string path = Settings::FilePath();
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    snap = Snapshot{};
    snap.valid = true;
    snap.path = path;
    return;
  }
  const FileIdentity identity = FileIdentity::Of(st);
  const bool sameFile = snap.valid && snap.path == path && snap.exists && snap.identity == identity;
  if (sameFile && snap.Trusted()) return;
  std::string bytes;
  FileIdentity readIdentity;
  const long long readAt = Now();
  if (!ReadWithIdentity(path, bytes, readIdentity)) {
    snap = Snapshot{};
    snap.valid = true;
    snap.path = path;
    snap.result = LoadResult::kUnreadable;
    ReportDamage(path, "", pending);
    return;
  }
  const bool unchanged = sameFile && readIdentity == snap.identity && bytes == snap.bytes;
  snap.valid = true;
  snap.path = path;
  snap.exists = true;
  snap.identity = readIdentity;
  snap.readAt = readAt;
  if (unchanged) {
    if (snap.Trusted()) snap.bytes.clear();
    return;
  }
  TakeIn(path, std::move(bytes), pending);
}

// The snapshot after a successful write of bytes: what was written is what the file holds.
void Remember(const std::string& path, std::string bytes) {
  Snapshot& snap = g_snapshot;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    snap.valid = false;
    return;
  }
  snap.valid = true;
  snap.path = path;
  snap.exists = true;
  snap.identity = FileIdentity::Of(st);
  snap.readAt = Now();
  snap.result = LoadResult::kOk;
  snap.bytes = snap.Trusted() ? std::string() : std::move(bytes);
}

}  // namespace

struct Settings::CBatch::State {
  // Held for the whole batch, so no other program writes the file meanwhile.
  std::unique_ptr<FileSystem::CFileLock> pLock;
  LoadResult loaded = LoadResult::kMissing;
  // What the batch changed: the keys it made and the values it set, written when it ends.
  Store changes;
  bool dirty = false;
};

namespace {

// Per thread, so a batch open on one thread does not redirect the calls of another.
thread_local Settings::CBatch::State* t_batch = nullptr;

std::string SettingsFolder() { return FileSystem::ConfigDirectory() + "/Harlox"; }

// Writes the store; call with g_mutex held. A failure is told once (the many writes that follow
// would fail alike) until a write succeeds again; error (when given) gets the reason instead, for
// a caller with a box of its own.
bool Save(const Store& store, Pending& pending, std::string* error = nullptr) {
  const std::string path = Settings::FilePath();
  const std::string dir = SettingsFolder();
  std::string why;
  std::string bytes = Serialize(store);
  bool saved = false;
  if (FileSystem::MakeDirectories(dir))
    saved = FileSystem::WriteFileAtomically(path, bytes, &why);
  else
    why = dir + ": " + FileSystem::WriteCheckText(FileSystem::WriteCheck::kMissingFolder);
  if (saved) {
    g_writeFailureReported = false;
    Remember(path, std::move(bytes));
    return true;
  }
  // The store may hold the change that did not reach the file: the next look reads the file again.
  g_snapshot.valid = false;
  if (error) {
    *error = why;
  } else if (!g_writeFailureReported) {
    g_writeFailureReported = true;
    pending = {FileSystem::WriteFailedText(path, why), MB_OK | MB_ICONWARNING};
  }
  return false;
}

// The file's values, or none when it is missing or damaged (the defaults then hold).
const Store* FileStore() { return g_snapshot.result == LoadResult::kOk ? &g_snapshot.store : nullptr; }

// The value as this thread sees it: the batch's change first, then the file's.
const Value* FindValue(const std::string& subkey, const std::string& name) {
  if (t_batch) {
    if (const Key* key = t_batch->changes.Find(subkey))
      if (const Value* v = key->Find(name)) return v;
    if (t_batch->loaded != LoadResult::kOk) return nullptr;
  }
  const Store* store = FileStore();
  const Key* key = store ? store->Find(subkey) : nullptr;
  return key ? key->Find(name) : nullptr;
}

bool KeyExists(const std::string& subkey) {
  if (t_batch && t_batch->changes.Find(subkey)) return true;
  const Store* store = FileStore();
  return store && store->Find(subkey);
}

// The changes of a batch, laid over the file as it is now.
void Apply(const Store& changes, Store& store) {
  for (const Key& changed : changes.Keys()) {
    Key& key = store.Add(changed.Path());
    for (const Value& v : changed.Values()) key.Set(v);
  }
}

// Runs a write on the store as the file holds it now, under the file's lock (other programs) and
// the store's mutex (other threads).
template <typename Write>
void UnderFileLock(Pending& pending, Write write) {
  FileSystem::MakeDirectories(SettingsFolder());
  const FileSystem::CFileLock lock(Settings::FilePath());
  const std::lock_guard<std::mutex> guard(g_mutex);
  Refresh(pending);
  write();
}

LONG SetValue(const std::string& subkey, const std::string& name, DWORD type, const std::string& text) {
  Pending pending;
  LONG error = kRegOk;
  if (t_batch) {
    const std::lock_guard<std::mutex> guard(g_mutex);
    Refresh(pending);
    if (t_batch->loaded == LoadResult::kUnreadable) return kRegAccessDenied;
    if (!KeyExists(subkey)) return kRegNotFound;
    t_batch->changes.Add(subkey).Set({name, type, text});
    t_batch->dirty = true;
    return kRegOk;
  }
  UnderFileLock(pending, [&] {
    if (g_snapshot.result == LoadResult::kUnreadable) {
      error = kRegAccessDenied;
    } else if (!KeyExists(subkey)) {
      error = kRegNotFound;
    } else {
      g_snapshot.store.Find(subkey)->Set({name, type, text});
      if (!Save(g_snapshot.store, pending)) error = kRegAccessDenied;
    }
  });
  pending.Show();
  return error;
}

// Reads one value under g_mutex into out; kRegNotFound when there is none.
LONG ReadValue(const std::string& subkey, const std::string& name, Value& out) {
  Pending pending;
  LONG error = kRegNotFound;
  {
    const std::lock_guard<std::mutex> guard(g_mutex);
    Refresh(pending);
    if (const Value* v = FindValue(subkey, name)) {
      out = *v;
      error = kRegOk;
    }
  }
  pending.Show();
  return error;
}

}  // namespace

bool RegCreateBranch(HKEY /*root*/, const std::string& subkey) {
  LONG error = kRegOk;
  std::string why;
  Pending pending;
  if (t_batch) {
    const std::lock_guard<std::mutex> guard(g_mutex);
    Refresh(pending);
    if (t_batch->loaded == LoadResult::kUnreadable) {
      error = kRegAccessDenied;
    } else if (!KeyExists(subkey)) {
      t_batch->changes.Add(subkey);
      t_batch->dirty = true;
    }
  } else {
    UnderFileLock(pending, [&] {
      if (g_snapshot.result == LoadResult::kUnreadable) {
        error = kRegAccessDenied;
      } else if (!KeyExists(subkey) || g_snapshot.result != LoadResult::kOk) {
        // A missing or damaged file is written anew, the key in it.
        g_snapshot.store.Add(subkey);
        if (!Save(g_snapshot.store, pending, &why)) error = kRegAccessDenied;
      }
    });
  }
  pending.Show();
  if (error != kRegOk) {
    char text[800];
    std::snprintf(text, sizeof text, "System Error: Unable to Create Branch %s !!!!! (%ld) ", subkey.c_str(), error);
    std::string shown = std::string(text) + "\n" + Settings::FilePath();
    if (!why.empty()) shown += "\n" + why;
    EngineHost().MessageBox(shown, MB_OK | MB_ICONERROR);
  }
  return true;
}

LONG RegGetString(HKEY /*root*/, const std::string& subkey, const std::string& name, std::string* out) {
  Value v;
  if (ReadValue(subkey, name, v) != kRegOk) return kRegNotFound;
  if (v.type == REG_DWORD) return kRegInvalidData;
  if (v.text.size() > kRegMaxStringLength) return kRegMoreData;
  if (out) *out = std::move(v.text);
  return kRegOk;
}

LONG RegGetDword(HKEY /*root*/, const std::string& subkey, const std::string& name, DWORD* out) {
  Value v;
  if (ReadValue(subkey, name, v) != kRegOk) return kRegNotFound;
  if (v.type != REG_DWORD) return kRegInvalidData;
  if (out) *out = static_cast<DWORD>(std::stoul(v.text));
  return kRegOk;
}

LONG RegSetString(HKEY /*root*/, const std::string& subkey, const std::string& name, DWORD type,
                  const std::string& data) {
  if (data.size() > kRegMaxStringLength) return kRegMoreData;
  // Text must not be stored as REG_DWORD, since readers would convert it to a number; it becomes
  // REG_EXPAND_SZ instead.
  return SetValue(subkey, name, type == REG_DWORD ? REG_EXPAND_SZ : type, data);
}

LONG RegSetDword(HKEY /*root*/, const std::string& subkey, const std::string& name, DWORD /*type*/, DWORD data) {
  return SetValue(subkey, name, REG_DWORD, std::to_string(data));
}

namespace Settings {

std::string FilePath() { return FileSystem::ConfigDirectory() + "/Harlox/Tavrune.conf"; }

DWORD GetDword(const std::string& name, DWORD fallback) {
  // RegGetDword leaves value alone on any error, so a missing or wrongly typed entry yields the
  // fallback.
  DWORD value = fallback;
  RegGetDword(HKEY_CURRENT_USER, kSettingsKey, name, &value);
  return value;
}

std::string GetString(const std::string& name, const std::string& fallback) {
  std::string value = fallback;
  RegGetString(HKEY_CURRENT_USER, kSettingsKey, name, &value);
  return value;
}

LONG SetDword(const std::string& name, DWORD value) {
  return RegSetDword(HKEY_CURRENT_USER, kSettingsKey, name, REG_DWORD, value);
}

LONG SetString(const std::string& name, const std::string& value) {
  return RegSetString(HKEY_CURRENT_USER, kSettingsKey, name, REG_EXPAND_SZ, value);
}

CBatch::CBatch() {
  if (t_batch) return;  // nested: the outer batch does the work
  m_pState = std::make_unique<State>();
  FileSystem::MakeDirectories(SettingsFolder());
  m_pState->pLock = std::make_unique<FileSystem::CFileLock>(FilePath());
  Pending pending;
  {
    const std::lock_guard<std::mutex> guard(g_mutex);
    Refresh(pending);
    m_pState->loaded = g_snapshot.result;
  }
  pending.Show();
  t_batch = m_pState.get();
}

CBatch::~CBatch() { Commit(); }

bool CBatch::Commit() {
  if (!m_pState) return true;
  t_batch = nullptr;
  bool ok = true;
  Pending pending;
  if (m_pState->dirty) {
    const std::lock_guard<std::mutex> guard(g_mutex);
    Refresh(pending);
    ok = g_snapshot.result != LoadResult::kUnreadable;
    if (ok) {
      // A missing or damaged file is written anew from the batch's values alone.
      if (g_snapshot.result != LoadResult::kOk) g_snapshot.store = Store{};
      Apply(m_pState->changes, g_snapshot.store);
      ok = Save(g_snapshot.store, pending);
    }
  }
  m_pState.reset();
  pending.Show();
  return ok;
}

void ResetDamageReport() {
  const std::lock_guard<std::mutex> guard(g_mutex);
  g_damageReported = false;
  g_damageCopied = false;
  g_writeFailureReported = false;
  g_snapshot = Snapshot{};
}

}  // namespace Settings
