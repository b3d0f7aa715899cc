#pragma once
// The option pages of the screen variant only: hint colours and the guess, the Wordoku switch,
// and the application's own options.

#include <array>

#include "app/OptionPage.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class CBoardSolvingOptDlg : public COptionPage {
  Q_OBJECT
 public:
  explicit CBoardSolvingOptDlg(CBoard* board, QWidget* parent = nullptr);
  void UpdateControls() override;
  void LocalizeControls() override;

  CButtonColourPicker* m_pHintCell;
  CButtonColourPicker* m_pHintLine;
  CButtonColourPicker* m_pCrossOut;
  CShadeCheckBox* m_pAllowGuess;
  CButtonColourPicker* m_pHighLight;

 private:
  QGroupBox* m_pHintGroup;
  QGroupBox* m_pTechGroup;
  QGroupBox* m_pHighLightGroup;
};

class CWordokuOptDlg : public COptionPage {
  Q_OBJECT
 public:
  explicit CWordokuOptDlg(CBoard* board, QWidget* parent = nullptr);
  void UpdateControls() override;
  void LocalizeControls() override;
  // The word list file dialog; a test replaces it to answer without a window.
  virtual QString AskWordListPath();

  std::array<CShadeCheckBox*, 3> m_assignment{};
  QLineEdit* m_pPath;
  CShadeButton* m_pBrowse;
  std::array<CShadeCheckBox*, 4> m_location{};
  std::array<QComboBox*, 3> m_number{};  // row, column, block

 private:
  void SetAssignment(int type);
  void SetLocationType(int type);
  void SetLocationNumber(int number);
  void BrowseWordsList();
  void FillNumberCombos();

  QGroupBox* m_pSwitchGroup;
  QGroupBox* m_pLocationGroup;
  QLabel* m_pPathLabel;
  int m_nFilledFor = 0;  // the board size the number combos list
};

class CApplicationOptDlg : public COptionPage {
  Q_OBJECT
 public:
  explicit CApplicationOptDlg(CBoard* board, QWidget* parent = nullptr);
  void UpdateControls() override;
  void LocalizeControls() override;

  CShadeCheckBox* m_pAnimation;
  CShadeCheckBox* m_pSound;
  CShadeCheckBox* m_pRetrieveClues;

 private:
  QGroupBox* m_pAppGroup;
  QGroupBox* m_pLoadGroup;
};
