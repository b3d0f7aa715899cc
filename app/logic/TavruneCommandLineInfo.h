#pragma once
// The program's command line. Every argument arrives here in turn and becomes a parameter of the
// off-line generation run, a line of the parse log, or both; the last one triggers the check of the
// whole line. Plain logic without widgets, so tests drive it directly.

#include <string>
#include <vector>

enum CommandLineResult : int {
  kCmdGenerate = 0,
  kCmdInvalid = 1,
  kCmdHelp = 2,
  kCmdNothing = 3,
};

// The number of the last flag seen; it decides how the next value is read.
enum CommandLineFlag : int {
  kFlagNone = 0,
  kFlagHelp = 1,
  kFlagSudoku = 2,
  kFlagWordoku = 3,
  kFlagSize = 4,
  kFlagStyle = 5,
  kFlagLevel = 6,
  kFlagWordokuUser = 7,
  kFlagWordokuRandom = 8,
  kFlagWordokuFile = 9,
  kFlagWordokuRandLoc = 10,
  kFlagWordokuRow = 11,
  kFlagWordokuCol = 12,
  kFlagWordokuBlock = 13,
  kFlagNumber = 14,
  kFlagFormat = 15,
  kFlagPath = 16,
  kFlagOutputFile = 17,
  kFlagEraseFile = 18,
  kFlagNoCmdLine = 25,
};

enum OffLineFormat : int {
  kFormatWeb = 0,
  kFormatVBForums = 1,
  kFormatSadMan = 2,
  kFormatSimple = 3,
  kFormatTavrune = 6,
};

inline constexpr const char* kUndefinedOutputPath = "Undefined";
inline constexpr int kMaxOffLineBoards = 1000;

class CTavruneCommandLineInfo {
 public:
  CTavruneCommandLineInfo();
  virtual ~CTavruneCommandLineInfo();

  // One argument; a flag arrives without its leading "/" or "-".
  void ParseParam(const char* param, bool isFlag, bool isLast);
  // Feeds every argument (without the program name) to ParseParam. "-" always starts a flag; "/"
  // only when the argument holds no other "/", so that absolute paths stay values.
  void ParseCommandLine(const std::vector<std::string>& args);
  static bool IsFlagArgument(const std::string& arg);

  bool IsValidWordokuWord(const std::string& word) const;

  // The texts and captions of the two message boxes of the command-line road.
  static std::string GetHelpText();
  static std::string GetHelpCaption();
  static std::string GetLogCaption();

  // The leading integer of a text as atoi reads it (blanks, a sign, digits; 0 without digits), held
  // at the int range instead of overflowing.
  static int ReadInteger(const char* text);

  int m_nArgCount = 0;
  int m_nBoardType = 0;  // 0 Sudoku, 1 Wordoku
  int m_nSize = 9;
  int m_nStyle = 1;  // 1 symmetrical, 0 not
  int m_nLevel = 1;
  int m_nNumber = 1;
  int m_nWordokuLocType = 0;  // 0 anywhere, 1 row, 2 column, 3 box
  int m_nWordokuLocNumber = 1;
  int m_nLetterSource = 0;  // 0 random letters, 1 word list file, 2 the user's word
  std::string m_strUserWord;
  std::string m_strWordListPath;
  std::string m_strOutputPath = kUndefinedOutputPath;
  int m_nFormat = kFormatTavrune;
  int m_bEraseFile = 0;
  int m_nResult = kCmdGenerate;
  int m_nAwaitedFlag = kFlagNone;
  std::string m_strLog;

 private:
  void ParseFlag(const std::string& name);
  void ParseValue(const std::string& value);
  // A value clamped to low..high, with its "Found" line and, when clamped, its "Invalid" line.
  int ReadClamped(const std::string& value, int low, int high, const char* foundLine, const char* invalidLine);
  void CheckValidity();
  void CheckOutputPath();
  void CheckWordList();
  void CheckWordokuLocation();
  template <typename... Args>
  void Log(const char* format, Args... args);
};
