#pragma once
// The option pages that edit how the board looks: each edits the screen setting or its print twin,
// by the working board's variant, and asks for a new preview after every change.

#include <array>

#include "app/OptionPage.h"
#include "controls/ColourRef.h"

class CFadeStyleButton;
class QComboBox;
class QGroupBox;
class QLabel;

// Background, alternate block colouring and the highlight style.
class CBoardOptDlg : public COptionPage {
  Q_OBJECT
 public:
  explicit CBoardOptDlg(CBoard* board, QWidget* parent = nullptr);
  void UpdateControls() override;
  void LocalizeControls() override;

  CShadeCheckBox* m_pAlternate;
  QComboBox* m_pStyle;
  CButtonColourPicker* m_pBackground;
  CShadeCheckBox* m_pUseDefault;

 private:
  QGroupBox* m_pBoardGroup;
  QGroupBox* m_pStyleGroup;
  QGroupBox* m_pBackgroundGroup;
  QLabel* m_pStyleLabel;
};

class CBoxGridOptDlg : public COptionPage {
  Q_OBJECT
 public:
  explicit CBoxGridOptDlg(CBoard* board, QWidget* parent = nullptr);
  void UpdateControls() override;
  void LocalizeControls() override;

  CShadeCheckBox* m_pShowGrid;
  CButtonColourPicker* m_pBoxColour;
  QComboBox* m_pBoxWidth;
  CButtonColourPicker* m_pGridColour;
  QComboBox* m_pGridWidth;

 private:
  QGroupBox* m_pGroup;
  QGroupBox* m_pBoxGroup;
  QGroupBox* m_pGridGroup;
  QLabel* m_pBoxWidthLabel;
  QLabel* m_pGridWidthLabel;
};

// A start colour, an end colour and the seven fading types between them: the blocks, the
// alternate blocks and the mistakes pages differ only in what they edit and say.
class CGradientOptDlg : public COptionPage {
  Q_OBJECT
 public:
  enum Kind : int { kBlocks, kAltBlocks, kMistakes };
  static constexpr int kFadeTypes = 7;

  CGradientOptDlg(Kind kind, CBoard* board, QWidget* parent = nullptr);
  void UpdateControls() override;
  void LocalizeControls() override;

  CButtonColourPicker* m_pStart;
  CButtonColourPicker* m_pEnd;
  std::array<CFadeStyleButton*, kFadeTypes> m_fade{};
  CShadeCheckBox* m_pShowMistakes = nullptr;  // the mistakes page only

 private:
  struct Bound {
    COLORREF* start;
    COLORREF* end;
    int* fading;
  };
  Bound Bind() const;
  Kind m_kind;
  QGroupBox* m_pGroup;
  QGroupBox* m_pGradientGroup;
};

class CBlocksColourOptDlg : public CGradientOptDlg {
  Q_OBJECT
 public:
  explicit CBlocksColourOptDlg(CBoard* board, QWidget* parent = nullptr) : CGradientOptDlg(kBlocks, board, parent) {}
};

class CAltBlocksColourOptDlg : public CGradientOptDlg {
  Q_OBJECT
 public:
  explicit CAltBlocksColourOptDlg(CBoard* board, QWidget* parent = nullptr)
      : CGradientOptDlg(kAltBlocks, board, parent) {}
};

class CMistakesOptDlg : public CGradientOptDlg {
  Q_OBJECT
 public:
  explicit CMistakesOptDlg(CBoard* board, QWidget* parent = nullptr) : CGradientOptDlg(kMistakes, board, parent) {}
};

class CCluesColourOptDlg : public COptionPage {
  Q_OBJECT
 public:
  explicit CCluesColourOptDlg(CBoard* board, QWidget* parent = nullptr);
  void UpdateControls() override;
  void LocalizeControls() override;

  CButtonColourPicker* m_pClues;
  CButtonColourPicker* m_pSolved;

 private:
  QGroupBox* m_pGroup;
};

class CPencilMarksOptDlg : public COptionPage {
  Q_OBJECT
 public:
  explicit CPencilMarksOptDlg(CBoard* board, QWidget* parent = nullptr);
  void UpdateControls() override;
  void LocalizeControls() override;

  CShadeCheckBox* m_pSetMode;
  CShadeCheckBox* m_pShowHelper;
  CShadeCheckBox* m_pSmart;
  CButtonColourPicker* m_pMark;
  CButtonColourPicker* m_pMarkAlt;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QGroupBox* m_pDisplayGroup;
  QGroupBox* m_pColourGroup;
};
