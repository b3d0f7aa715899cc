#pragma once
// The program's settings store: named strings and 32-bit integers under one key per user, kept
// in a plain text file ($XDG_CONFIG_HOME/Harlox/Tavrune.conf). Each call looks at the file, does
// its one read or write and lets go of it again. The file is parsed again only when it changed
// (its inode, size or times), so two running copies of the program see each other's values and a
// file of many values is not read once per value. Writes are atomic and hold a lock, so two
// writers at once lose neither value. Every function may be called from any thread.

#include <cstdint>
#include <memory>
#include <string>

using HKEY = int;
using DWORD = std::uint32_t;
using LONG = long;

inline constexpr HKEY HKEY_CURRENT_USER = 1;
inline constexpr const char* kSettingsKey = "Software\\Harlox\\Tavrune\\Parameters";

#ifndef REG_SZ
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_DWORD = 4;
#endif

// The error codes the functions return (the values of the Windows codes they stand for).
enum RegError : LONG {
  kRegOk = 0,
  kRegNotFound = 2,
  kRegAccessDenied = 5,
  kRegInvalidData = 13,
  kRegMoreData = 234,
};

// The longest text a string value holds (the stored data then takes 500 bytes with its zero).
inline constexpr std::size_t kRegMaxStringLength = 499;

// Opens or creates the key; reports a failure in a message box and still returns true.
bool RegCreateBranch(HKEY root, const std::string& subkey);
// Readers leave *out unchanged unless they return 0.
LONG RegGetString(HKEY root, const std::string& subkey, const std::string& name, std::string* out);
LONG RegGetDword(HKEY root, const std::string& subkey, const std::string& name, DWORD* out);
// Writers fail when the key does not exist yet; a text longer than 499 characters is refused.
LONG RegSetString(HKEY root, const std::string& subkey, const std::string& name, DWORD type, const std::string& data);
LONG RegSetDword(HKEY root, const std::string& subkey, const std::string& name, DWORD type, DWORD data);

namespace Settings {
// The file that holds the settings of the current user.
std::string FilePath();
// Convenience for the many callers that read one value with its default in place.
DWORD GetDword(const std::string& name, DWORD fallback);
std::string GetString(const std::string& name, const std::string& fallback);
LONG SetDword(const std::string& name, DWORD value);
LONG SetString(const std::string& name, const std::string& value);
// Forgets that a damaged settings file was already reported (tests start each case afresh).
void ResetDamageReport();

// While one of these lives, the calls of this thread read the file once and write it once, when
// the batch ends, under one lock: a board reads and writes its eighty settings at a time this way.
// Other processes then see all of the batch's values or none of them.
class CBatch {
 public:
  CBatch();
  ~CBatch();
  CBatch(const CBatch&) = delete;
  CBatch& operator=(const CBatch&) = delete;

  // Writes what the batch changed and ends it; false when the file could not be written. A nested
  // batch leaves this to the outer one and returns true.
  bool Commit();

  struct State;

 private:
  std::unique_ptr<State> m_pState;
};
}  // namespace Settings
