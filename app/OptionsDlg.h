#pragma once
// One dialog for every display and print setting of the board: a column of page buttons, the page
// shown, and a preview of the working board, a private copy that the pages edit and that reaches
// the main board only through OK. The working board's print-variant flag picks the variant: the
// screen variant (Board Options) or the print variant (Board Page Setup).

#include <array>
#include <memory>

#include "app/OptionPage.h"
#include "controls/BannerResizingDialog.h"
#include "engine/Board.h"

class CBoardPreviewButton;
class CSolveStep;
class QStackedWidget;

class COptionsDlg : public CBannerResizingDialog, public COptionsChangeSink {
  Q_OBJECT
 public:
  enum PageIndex : int {
    kPageBoard,
    kPageBlocks,
    kPageAltBlocks,
    kPageClues,
    kPagePencilMarks,
    kPageSolving,
    kPageMistakes,
    kPageWordoku,
    kPageApplication,
    kPageHeader,
    kPageFooter,
    kPageBoxGrid,
    kPageOutline,
    kPageCount
  };

  explicit COptionsDlg(QWidget* parent = nullptr);
  ~COptionsDlg() override;

  // The board the pages edit; the caller fills it before the dialog opens.
  CBoard& GetWorkingBoard() { return *m_pWorkingBoard; }
  bool IsPrintVariant() const;

  void ShowPage(int index);
  int GetPageShown() const { return m_nPageShown; }
  COptionPage* GetPage(int index) const { return m_pages[index]; }
  CShadeButton* GetPageButton(int index) const { return m_buttons[index]; }
  CShadeButton* GetResetButton() const { return m_pReset; }
  CShadeButton* GetCopyButton() const { return m_pCopy; }
  CShadeButton* GetOkButton() const { return m_pOk; }
  CShadeButton* GetCancelButton() const { return m_pCancel; }
  CBoardPreviewButton* GetPreview() const { return m_pPreview; }

  void OnOptionsChanged() override;
  void OnResetDefaults();
  void OnCopyScreenSettings();
  void LocalizeControls();

 protected:
  bool OnInitDialog() override;
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<CBoard> m_pWorkingBoard;
  std::array<COptionPage*, kPageCount> m_pages{};
  std::array<CShadeButton*, kPageCount> m_buttons{};
  QStackedWidget* m_pStack = nullptr;
  CBoardPreviewButton* m_pPreview = nullptr;
  CShadeButton* m_pOk = nullptr;
  CShadeButton* m_pCancel = nullptr;
  CShadeButton* m_pReset = nullptr;
  CShadeButton* m_pCopy = nullptr;
  int m_nPageShown = 0;
  bool m_bGrown = false;
};

// Runs Board Options (print false) or Board Page Setup (print true) on a copy of the main board;
// on OK the copy comes back into it and the settings are stored. Returns whether OK was chosen.
// A test may pass a hook that drives the dialog instead of a user; it runs once the dialog is open.
bool RunOptionsDialog(CBoard& mainBoard, CSolveStep* step, bool print, QWidget* parent,
                      void (*drive)(COptionsDlg&) = nullptr);
