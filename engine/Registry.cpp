/*
 * Backs registry-style calls with one text file of keys and typed values. A single write takes the
 * lock, loads the whole file into a Store, changes it there and writes it all back; a single read
 * loads the file without the lock. A CBatch loads once and holds both lock and Store, and through
 * t_batch the same calls on that thread use that Store until Commit saves it. Values can be set
 * only under a key that exists, so RegCreateBranch comes first.
 */
#include "engine/Registry.h"

#include <cstdio>
#include <vector>

#include "engine/FileSystem.h"
#include "engine/Host.h"
#include "engine/Language.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

// The file holds one "[key]" line per key and "name=type:value" lines under it, type being
// "dword" (decimal), "sz" or "expand_sz" (text with \\, \n, \r and \t escaped). Lines starting
// with '#' and blank lines are ignored. Anything else makes the file damaged: it is then copied
// aside once, reported once, and the defaults are used.

namespace {

struct Value {
  std::string name;
  DWORD type = REG_DWORD;
  // Keeping numbers as text lets Serialize write both kinds the same way; type decides how a
  // reader takes it.
  std::string text;  // the string, or the number in decimal
};

struct Key {
  std::string path;
  std::vector<Value> values;
};

struct Store {
  std::vector<Key> keys;
  // The pointer goes into the vector, so it is good only until the next key is added.
  Key* Find(const std::string& path) {
    for (Key& k : keys)
      if (k.path == path) return &k;
    return nullptr;
  }
};

// Both flags last for the whole run, because each single access loads the file anew and would
// otherwise report and copy the same damage again.
bool g_damageReported = false;
bool g_damageCopied = false;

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

// Stricter than a plain text decoder: a trailing backslash or an unknown escape returns false,
// which makes the line, and with it the file, count as damaged.
bool Unescape(const std::string& s, std::string& out) {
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

bool ParseLine(const std::string& raw, Store& store) {
  std::string line = raw;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.empty() || line[0] == '#') return true;
  if (line.front() == '[') {
    // The shortest header is three characters, such as [a]; an empty [] is refused.
    if (line.back() != ']' || line.size() < 3) return false;
    std::string path = line.substr(1, line.size() - 2);
    if (!store.Find(path)) store.keys.push_back({path, {}});
    return true;
  }
  // A value line needs a key above it to belong to.
  if (store.keys.empty()) return false;
  const std::size_t eq = line.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  // The first colon after the equals sign ends the type, so later colons belong to the data: in
  // Dir=sz:C:x the type is sz and the data is C:x.
  const std::size_t colon = line.find(':', eq);
  if (colon == std::string::npos) return false;
  Value v;
  if (!Unescape(line.substr(0, eq), v.name)) return false;
  const std::string type = line.substr(eq + 1, colon - eq - 1);
  const std::string data = line.substr(colon + 1);
  if (type == "dword") {
    // Ten digits are enough for the largest DWORD, 4294967295, and keep n far from overflowing;
    // the range check below then turns down 9999999999.
    if (data.empty() || data.size() > 10) return false;
    unsigned long long n = 0;
    for (char c : data) {
      if (c < '0' || c > '9') return false;
      n = n * 10 + static_cast<unsigned>(c - '0');
    }
    if (n > 0xFFFFFFFFull) return false;
    v.type = REG_DWORD;
    // Written back from the number, so 007 is stored as 7.
    v.text = std::to_string(n);
  } else if (type == "sz" || type == "expand_sz") {
    v.type = type == "sz" ? REG_SZ : REG_EXPAND_SZ;
    if (!Unescape(data, v.text)) return false;
  } else {
    return false;
  }
  Key& key = store.keys.back();
  // A name repeated under the key takes the later value but keeps its first position.
  for (Value& existing : key.values) {
    if (existing.name == v.name) {
      existing = v;
      return true;
    }
  }
  key.values.push_back(v);
  return true;
}

std::string Serialize(const Store& store) {
  std::string out = "# Tavrune Sudoku settings. One value per line: name=type:value\n";
  for (const Key& key : store.keys) {
    out += "[" + key.path + "]\n";
    for (const Value& v : key.values) out += Escape(v.name) + "=" + TypeName(v.type) + ":" + Escape(v.text) + "\n";
  }
  return out;
}

// kMissing and kDamaged leave an empty store that a writer may fill. kUnreadable blocks writes,
// because the present content could not be read or could not be copied aside.
enum class LoadResult { kOk, kMissing, kDamaged, kUnreadable };

// Stops at the first bad line and leaves the lines before it in store, so the caller has to clear
// it on kDamaged.
LoadResult Parse(const std::string& data, Store& store) {
  // Editors on some systems put a byte-order mark in front of a UTF-8 file; it is no setting.
  static constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
  // rfind with position 0 tests only the start of the data; sizeof counts the terminating zero,
  // hence 3 bytes are skipped.
  std::size_t start = data.rfind(kByteOrderMark, 0) == 0 ? sizeof kByteOrderMark - 1 : 0;
  // When the data ends in a line break, the last pass sees an empty line, which ParseLine accepts;
  // start then passes the size and the loop ends.
  while (start <= data.size()) {
    std::size_t end = data.find('\n', start);
    if (end == std::string::npos) end = data.size();
    if (!ParseLine(data.substr(start, end - start), store)) return LoadResult::kDamaged;
    start = end + 1;
  }
  return LoadResult::kOk;
}

void ReportDamage(const std::string& path, const std::string& copy) {
  if (g_damageReported) return;
  g_damageReported = true;
  std::string text = FormatText(str::kTheSettingsFileCouldNotBeReadThe, {path});
  if (!copy.empty()) text += "\n" + FormatText(str::kTheFileWasKeptAs, {copy});
  EngineHost().MessageBox(text, MB_OK | MB_ICONWARNING);
}

// Loads the store. A damaged file is copied aside (once per run) before anything else happens,
// so that the next write, which starts from the defaults, never destroys what the user had.
LoadResult Load(Store& store) {
  const std::string path = Settings::FilePath();
  store = Store{};
  if (!FileSystem::FileExists(path)) return LoadResult::kMissing;
  std::string data;
  if (!FileSystem::ReadWholeFile(path, data)) {
    ReportDamage(path, "");
    return LoadResult::kUnreadable;
  }
  if (Parse(data, store) == LoadResult::kOk) return LoadResult::kOk;
  // Drops what was parsed before the bad line, so that defaults are not mixed with half a file.
  store = Store{};
  if (g_damageCopied) return LoadResult::kDamaged;
  const std::string copy = FileSystem::FreeSiblingName(path, ".damaged");
  // Without a copy the damaged file is the only one left, so the result is kUnreadable and writers
  // keep off it.
  if (!FileSystem::WriteFileAtomically(copy, data)) {
    ReportDamage(path, "");
    return LoadResult::kUnreadable;
  }
  g_damageCopied = true;
  ReportDamage(path, copy);
  return LoadResult::kDamaged;
}

// Holds the lock file while a writer reads, changes and replaces the settings file.
class CWriteLock {
 public:
  CWriteLock() {
#ifndef _WIN32
    const std::string dir = FileSystem::ConfigDirectory() + "/Harlox";
    FileSystem::MakeDirectories(dir);
    m_fd = ::open((dir + "/Tavrune.conf.lock").c_str(), O_RDWR | O_CREAT, 0644);
    // Waits until any other holder releases the lock. The directory is made first because open
    // creates the lock file but not its folder.
    if (m_fd >= 0) ::flock(m_fd, LOCK_EX);
#endif
  }
  ~CWriteLock() {
#ifndef _WIN32
    if (m_fd >= 0) {
      ::flock(m_fd, LOCK_UN);
      ::close(m_fd);
    }
#endif
  }
  // A copy would unlock and close the same descriptor a second time.
  CWriteLock(const CWriteLock&) = delete;
  CWriteLock& operator=(const CWriteLock&) = delete;

 private:
  int m_fd = -1;
};

}  // namespace

// The lock is declared first, so it is taken before the store is loaded and released after the
// store is gone.
struct Settings::CBatch::State {
  CWriteLock lock;
  Store store;
  LoadResult loaded = LoadResult::kMissing;
  bool dirty = false;
};

namespace {

// Per thread, so a batch open on one thread does not redirect the calls of another.
thread_local Settings::CBatch::State* t_batch = nullptr;

bool g_writeFailureReported = false;

// Writes the store. A failure is told once (the many writes that follow would fail alike) until a
// write succeeds again; error (when given) gets the reason instead, for a caller with a box of its own.
bool Save(const Store& store, std::string* error = nullptr) {
  const std::string path = Settings::FilePath();
  const std::string dir = FileSystem::ConfigDirectory() + "/Harlox";
  std::string why;
  bool saved = false;
  if (FileSystem::MakeDirectories(dir))
    saved = FileSystem::WriteFileAtomically(path, Serialize(store), &why);
  else
    why = dir + ": " + FileSystem::WriteCheckText(FileSystem::WriteCheck::kMissingFolder);
  if (saved) {
    // A success arms the message again, so a later failure is reported anew.
    g_writeFailureReported = false;
    return true;
  }
  if (error) {
    *error = why;
  } else if (!g_writeFailureReported) {
    g_writeFailureReported = true;
    EngineHost().MessageBox(FileSystem::WriteFailedText(path, why), MB_OK | MB_ICONWARNING);
  }
  return false;
}

const Value* FindValue(Store& store, const std::string& subkey, const std::string& name) {
  Key* key = store.Find(subkey);
  if (!key) return nullptr;
  for (const Value& v : key->values)
    if (v.name == name) return &v;
  return nullptr;
}

// Adds or replaces a value but never a key: an absent subkey gives kRegNotFound.
LONG SetValueIn(Store& store, const std::string& subkey, const std::string& name, DWORD type, const std::string& text) {
  Key* key = store.Find(subkey);
  if (!key) return kRegNotFound;
  bool replaced = false;
  for (Value& v : key->values) {
    if (v.name == name) {
      v.type = type;
      v.text = text;
      replaced = true;
    }
  }
  if (!replaced) key->values.push_back({name, type, text});
  return kRegOk;
}

LONG SetValue(const std::string& subkey, const std::string& name, DWORD type, const std::string& text) {
  // An open batch already holds the lock. Taking a second CWriteLock here would open the lock file
  // again and wait for the batch on this same thread.
  if (t_batch) {
    if (t_batch->loaded == LoadResult::kUnreadable) return kRegAccessDenied;
    const LONG error = SetValueIn(t_batch->store, subkey, name, type, text);
    if (error == kRegOk) t_batch->dirty = true;
    return error;
  }
  CWriteLock lock;
  Store store;
  // A missing or damaged file goes on with an empty store, where SetValueIn finds no key, so
  // nothing is saved and kRegNotFound comes back.
  if (Load(store) == LoadResult::kUnreadable) return kRegAccessDenied;
  const LONG error = SetValueIn(store, subkey, name, type, text);
  if (error != kRegOk) return error;
  return Save(store) ? kRegOk : kRegAccessDenied;
}

// The store a reader looks at: the batch's when one is open, else the file's.
const Store* ReadStore(Store& local) {
  // A batch begun on a missing or damaged file reads as not found until its first change; from
  // then on it sees its own values.
  if (t_batch) return t_batch->loaded == LoadResult::kOk || t_batch->dirty ? &t_batch->store : nullptr;
  return Load(local) == LoadResult::kOk ? &local : nullptr;
}

}  // namespace

// An existing branch in a good file causes no write. The result is true on failure too; the user
// learns of it from the box.
bool RegCreateBranch(HKEY /*root*/, const std::string& subkey) {
  LONG error = kRegOk;
  std::string why;
  if (t_batch) {
    if (t_batch->loaded == LoadResult::kUnreadable) {
      error = kRegAccessDenied;
    } else if (!t_batch->store.Find(subkey)) {
      t_batch->store.keys.push_back({subkey, {}});
      t_batch->dirty = true;
    }
  } else {
    CWriteLock lock;
    Store store;
    const LoadResult loaded = Load(store);
    if (loaded == LoadResult::kUnreadable) {
      error = kRegAccessDenied;
    } else if (!store.Find(subkey) || loaded != LoadResult::kOk) {
      if (!store.Find(subkey)) store.keys.push_back({subkey, {}});
      // Passing why keeps Save from showing its own box, so the reason appears once, in the box
      // below.
      if (!Save(store, &why)) error = kRegAccessDenied;
    }
  }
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
  Store local;
  // FindValue takes a store that is not const, but nothing is changed through this pointer.
  Store* store = const_cast<Store*>(ReadStore(local));
  if (!store) return kRegNotFound;
  const Value* v = FindValue(*store, subkey, name);
  if (!v) return kRegNotFound;
  if (v->type == REG_DWORD) return kRegInvalidData;
  if (v->text.size() > kRegMaxStringLength) return kRegMoreData;
  // Written only on success, which is what lets Settings::GetString place its fallback in the
  // variable beforehand.
  if (out) *out = v->text;
  return kRegOk;
}

LONG RegGetDword(HKEY /*root*/, const std::string& subkey, const std::string& name, DWORD* out) {
  Store local;
  Store* store = const_cast<Store*>(ReadStore(local));
  if (!store) return kRegNotFound;
  const Value* v = FindValue(*store, subkey, name);
  if (!v) return kRegNotFound;
  if (v->type != REG_DWORD) return kRegInvalidData;
  // The text is all digits and within range here: it was either checked by ParseLine or made by
  // std::to_string in RegSetDword.
  if (out) *out = static_cast<DWORD>(std::stoul(v->text));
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
  // State has taken the lock by now, so no other writer holding it can change the file between
  // this load and Commit.
  m_pState->loaded = Load(m_pState->store);
  t_batch = m_pState.get();
}

CBatch::~CBatch() { Commit(); }

// Does nothing for a nested batch or on a second call, so the destructor may follow an explicit
// Commit. An unchanged batch writes no file.
bool CBatch::Commit() {
  if (!m_pState) return true;
  // Calls after this point must go to the file again, as the state is about to be destroyed.
  t_batch = nullptr;
  const bool ok = !m_pState->dirty || Save(m_pState->store);
  // Releases the lock, and only after the save.
  m_pState.reset();
  return ok;
}

// Makes the next damage be copied and reported, and the next failed write be told, as at the start
// of a run.
void ResetDamageReport() {
  g_damageReported = false;
  g_damageCopied = false;
  g_writeFailureReported = false;
}

}  // namespace Settings
