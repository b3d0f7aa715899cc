/*
 * Decides when to ask for a newer version and makes sense of the answer. ParseReply turns the body
 * into an UpdateReply, whose Version packs the numbers into the form that Compare and VersionText
 * take. The functions keep no state, and the time and stored settings come in as arguments.
 */
#include "app/logic/UpdateRules.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

// Each number must fit 16 bits, which ParseReply ensures. 2, 6 and 2 give ms 0x00020006 and ls
// 0x00020000, with revision 0.
ProgramVersion UpdateReply::Version() const {
  return ProgramVersion{(static_cast<std::uint32_t>(nMajor) << 16) | static_cast<std::uint32_t>(nMinor),
                        static_cast<std::uint32_t>(nBuild) << 16};
}

namespace UpdateRules {

namespace {

constexpr int kMaxField = 65535;

// A field of 1 to 5 decimal digits, at most 65535, blanks around allowed.
bool ReadNumber(const std::string& field, int* out) {
  std::size_t first = 0, last = field.size();
  while (first < last && (field[first] == ' ' || field[first] == '\t')) ++first;
  while (last > first && std::isspace(static_cast<unsigned char>(field[last - 1]))) --last;
  // Five digits reach at most 99999, so the sum below cannot overflow before the range test.
  if (first == last || last - first > 5) return false;
  int value = 0;
  for (std::size_t i = first; i < last; ++i) {
    if (field[i] < '0' || field[i] > '9') return false;
    value = value * 10 + (field[i] - '0');
  }
  if (value > kMaxField) return false;
  *out = value;
  return true;
}

}  // namespace

bool IsCheckDue(bool force, bool noUpdateCheck, std::int64_t lastCheckTime, std::int64_t now) {
  if (force) return true;
  if (noUpdateCheck) return false;
  if (lastCheckTime > now) return true;
  // Exactly 28 days already counts as due.
  return now - lastCheckTime >= kCheckInterval;
}

bool ParseReply(const std::string& body, UpdateReply* out) {
  const std::string reply = body.substr(0, kMaxReplyBytes);
  // Up to four fields; the text ends at a fifth "|".
  std::string fields[4];
  int count = 0;
  std::size_t at = 0;
  while (count < 4) {
    const std::size_t bar = reply.find('|', at);
    fields[count++] = reply.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
    if (bar == std::string::npos) break;
    at = bar + 1;
  }
  // The text may be missing: "2|7|1" followed by a line end is an answer with an empty text, as
  // ReadNumber drops trailing white space.
  if (count < 3) return false;
  UpdateReply r;
  if (!ReadNumber(fields[0], &r.nMajor) || !ReadNumber(fields[1], &r.nMinor) || !ReadNumber(fields[2], &r.nBuild))
    return false;
  std::string text = fields[3];
  const std::size_t end = text.find_first_of("\r\n");
  if (end != std::string::npos) text.erase(end);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  std::size_t lead = 0;
  while (lead < text.size() && std::isspace(static_cast<unsigned char>(text[lead]))) ++lead;
  r.strText = text.substr(lead);
  *out = r;
  return true;
}

int Compare(const ProgramVersion& web, const ProgramVersion& own) {
  // The packed halves compare as numbers, so 2.10 is newer than 2.6. An older web version also
  // counts as current.
  if (web.ms != own.ms) return web.ms > own.ms ? kUpdateNewer : kUpdateCurrent;
  return web.ls > own.ls ? kUpdateNewer : kUpdateCurrent;
}

std::string VersionText(const ProgramVersion& version) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%u.%u", version.ms >> 16, version.ms & 0xFFFFu);
  std::string text = buffer;
  // The revision in the low half is not shown. Build 0 adds nothing, and build 27 of 2.6 gives
  // "2.6.27".
  const unsigned build = version.ls >> 16;
  // Builds past "z" have no letter of their own; the number then stands as it is.
  if (build > 0 && build <= 26)
    text += static_cast<char>(96 + build);
  else if (build > 26)
    text += "." + std::to_string(build);
  return text;
}

bool IsWebLink(const std::string& text) {
  // The lower-case copy serves only the scheme test, so "HTTPS" in capitals passes too.
  std::string lower(text.size(), ' ');
  std::transform(text.begin(), text.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::size_t hostStart = 0;
  if (lower.rfind("https://", 0) == 0)
    hostStart = 8;
  else if (lower.rfind("http://", 0) == 0)
    hostStart = 7;
  else
    return false;
  if (hostStart >= text.size()) return false;
  for (unsigned char c : text)
    if (c <= 0x20 || c == 0x7F || c == '"' || c == '<' || c == '>' || c == '\\') return false;
  // A third slash, or a query or fragment right after the scheme, means there is no host.
  const char first = text[hostStart];
  return first != '/' && first != '?' && first != '#';
}

std::string HomePageAddress(const std::string& stored, const std::string& fallback) {
  return IsWebLink(stored) ? stored : fallback;
}

}  // namespace UpdateRules
