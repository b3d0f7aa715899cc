#pragma once
// The rules of the update check that need no network: when a check is due, how the reply
// "major|minor|build|text" is read, how two versions compare and how a version is shown, and which
// links may be shown and opened. Plain code, no Qt.

#include <cstdint>
#include <string>

// A version as the two halves of a file version: major << 16 | minor, then build << 16 | revision.
struct ProgramVersion {
  std::uint32_t ms = 0;
  std::uint32_t ls = 0;

  bool IsZero() const { return ms == 0 && ls == 0; }
  friend bool operator==(const ProgramVersion&, const ProgramVersion&) = default;
};

// What a check found: no answer, a newer version on the web, or up to date.
enum UpdateStatus : int {
  kUpdateNoAnswer = 0,
  kUpdateNewer = 1,
  kUpdateCurrent = 2,
};

// A reply that is an answer: its three numbers and the text after them.
struct UpdateReply {
  int nMajor = 0;
  int nMinor = 0;
  int nBuild = 0;
  std::string strText;

  ProgramVersion Version() const;
};

namespace UpdateRules {

// This program: 2.6, build 2, revision 0.
inline constexpr ProgramVersion kOwnVersion{(2u << 16) | 6u, 2u << 16};
// The program version that last turned the automatic check on again ("CurrentVersion").
inline constexpr int kCurrentVersionMark = 26;
inline constexpr std::int64_t kCheckInterval = 28 * 24 * 3600;
inline constexpr std::size_t kMaxReplyBytes = 512;

// Whether an automatic (or forced) check runs now. A last check time in the future (a clock set
// back, a damaged value) counts as long ago, so the check is made rather than never again.
bool IsCheckDue(bool force, bool noUpdateCheck, std::int64_t lastCheckTime, std::int64_t now);

// Reads a reply body (cut at 512 bytes). Only a reply whose first three fields are decimal numbers
// from 0 to 65535 is an answer; anything else (an error page, a portal's login form, an empty body)
// gives false. The text is the fourth field up to the next "|", without its line end.
bool ParseReply(const std::string& body, UpdateReply* out);

// kUpdateNewer when web is greater (most significant half first), else kUpdateCurrent.
int Compare(const ProgramVersion& web, const ProgramVersion& own);

// "major.minor" and, for a build above 0, the letter 96 + build: 2.6.2 is "2.6b".
std::string VersionText(const ProgramVersion& version);

// True for an http or https address with a host: the only links that are shown and opened.
bool IsWebLink(const std::string& text);

// The maker's home page as the "HomePageUrl" setting names it; a stored value that is no web
// address (a file, a program, a script) gives the default, since Help opens it without asking.
std::string HomePageAddress(const std::string& stored, const std::string& fallback);

}  // namespace UpdateRules
