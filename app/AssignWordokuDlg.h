#pragma once
// Lets the user type the nine letters of a 9x9 Wordoku board and choose the row, column or block
// of the solution whose digits, read in order, say which digit each typed letter stands for. The
// solved board is shown with digits or with the letters being assigned, before OK stores them.

#include <array>
#include <string>
#include <vector>

#include "controls/BannerDialog.h"

class CBoard;
class CShadeButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct WordokuAssignment;

class CAssignWordokuDlg : public CBannerDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 227;
  static constexpr int kN = 9;

  explicit CAssignWordokuDlg(QWidget* parent = nullptr);

  void LocalizeControls();
  // Brings every control in line with the location, the word and the show mode.
  void UpdateControls();
  void ApplyAssignment();
  // The edit's text changed: the check of what was typed.
  void OnChangeWord(const QString& text);
  void SetLocationType(int type);
  void SetLocationNumber(int number);
  void SetShowMode(int mode);
  void OnApply();
  void OnOK();

  QLineEdit* GetWordEdit() const { return m_pWord; }
  QPushButton* GetBoardButton(int col, int row) const { return m_board.at(static_cast<std::size_t>(row * kN + col)); }
  QPushButton* GetDigitButton(int i) const { return m_digits.at(static_cast<std::size_t>(i)); }
  QPushButton* GetLetterButton(int i) const { return m_letters.at(static_cast<std::size_t>(i)); }
  CShadeButton* GetOkButton() const { return m_pOk; }
  CShadeButton* GetApplyButton() const { return m_pApply; }
  QPushButton* GetShowSudoku() const { return m_pShowSudoku; }
  QPushButton* GetShowWordoku() const { return m_pShowWordoku; }
  QComboBox* GetCombo(int type) const { return m_combos.at(static_cast<std::size_t>(type - 1)); }
  const std::vector<int>& GetGroupDigits() const { return m_groupDigits; }

  // Set by the caller, read back after OK.
  const CBoard* m_pBoard = nullptr;
  std::string m_strWord;
  std::string m_strLetters;
  int m_nLocationType = 0;
  int m_nLocationNbr = 0;
  int m_nShowMode = 0;

  // Runs the dialog for the board; true with the assignment filled in on OK.
  static bool Run(QWidget* parent, const CBoard& board, WordokuAssignment& assignment);

 protected:
  bool OnInitDialog() override;

 private:
  void UpdateLetterRow();
  void UpdateBoardButtons();
  void PutBackWord(const std::string& word);

  CShadeButton* m_pApply = nullptr;
  CShadeButton* m_pCancel = nullptr;
  CShadeButton* m_pOk = nullptr;
  std::array<QComboBox*, 3> m_combos{};  // rows, columns, blocks
  std::array<QRadioButton*, 4> m_radios{};
  std::array<QGroupBox*, 3> m_groups{};
  std::array<QLabel*, 3> m_labels{};
  QLineEdit* m_pWord = nullptr;
  QPushButton* m_pShowSudoku = nullptr;
  QPushButton* m_pShowWordoku = nullptr;
  std::array<QPushButton*, kN * kN> m_board{};
  std::array<QPushButton*, kN> m_digits{};
  std::array<QPushButton*, kN> m_letters{};
  std::vector<int> m_groupDigits;
  bool m_bUpdating = false;
};
