#pragma once
// The cell pads: the small popup that a right click on an open cell opens beside it, with a
// Selection page that places a value and a Removal page that takes a candidate from the cell or
// from every selected cell. CCellPad9Dlg serves 9x9 boards, CCellPad16Dlg 16x16 boards.

#include <QDialog>
#include <QRect>
#include <array>

#include "app/logic/CellPad.h"

class CBoard;
class CPageTabCtrl;
class CTavruneView;
class QToolButton;

// One page of value buttons: "Selection" (CSelectionPad9Dlg, CSelectionPad16Dlg) or "Removal"
// (CRemovalPad9Dlg, CRemovalPad16Dlg).
class CPadPage : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kFirstSelectionButton = 2201;
  static constexpr int kFirstRemovalButton = 2221;

  CPadPage(int tab, const CBoard& board, int col, int row, QWidget* parent);
  // Shows the buttons of the values on offer; the Removal page combines the selection by mode.
  void UpdateButtons(int mode);
  QToolButton* GetButton(int v) const { return m_buttons.at(static_cast<std::size_t>(v - 1)); }
  int GetCombineMode() const { return m_nMode; }

 signals:
  void Chosen(int v);

 private:
  int m_nTab;
  const CBoard& m_board;
  int m_nCol;
  int m_nRow;
  int m_nMode = CellPad::kUnion;
  std::array<QToolButton*, 16> m_buttons{};
};

class CCellPadDlg : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kIdClose = 1163;
  static constexpr int kIdUnion = 2467;
  static constexpr int kIdIntersection = 2468;

  CCellPadDlg(int templateId, const CBoard& board, int col, int row, const QRect& viewScreenRect, QWidget* parent);
  ~CCellPadDlg() override;

  void SelectValue(int v);
  void RemoveCandidate(int v);
  void SetCombineMode(int mode);

  // The results: a key code as the view's value entry takes it, and a candidate digit.
  int GetSelectedValue() const { return m_nSelectedValue; }
  int GetRemovedCandidate() const { return m_nRemovedCandidate; }
  int GetPlacement() const { return m_nPlacement; }
  CPageTabCtrl* GetTabs() const { return m_pTabs; }
  CPadPage* GetPage(int tab) const { return tab == CellPad::kTabSelection ? m_pSelection : m_pRemoval; }
  QToolButton* GetUnionButton() const { return m_pUnion; }
  QToolButton* GetIntersectionButton() const { return m_pIntersection; }
  // Where the pad goes on a screen, for its current size.
  QRect ComputePosition(const QRect& screen);

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // Whether the pad tries the other corners of the cell before it gives up its place beside it.
  virtual bool RetriesPlacements() const = 0;

 private:
  const CBoard& m_board;
  int m_nCol;
  int m_nRow;
  QRect m_viewRect;
  int m_nSelectedValue = 0;
  int m_nRemovedCandidate = 0;
  int m_nPlacement = 0;
  CPageTabCtrl* m_pTabs = nullptr;
  CPadPage* m_pSelection = nullptr;
  CPadPage* m_pRemoval = nullptr;
  QToolButton* m_pUnion = nullptr;
  QToolButton* m_pIntersection = nullptr;
};

class CCellPad9Dlg : public CCellPadDlg {
  Q_OBJECT
 public:
  static constexpr int kTemplateId = 240;
  CCellPad9Dlg(const CBoard& board, int col, int row, const QRect& viewScreenRect, QWidget* parent = nullptr)
      : CCellPadDlg(kTemplateId, board, col, row, viewScreenRect, parent) {}

 protected:
  bool RetriesPlacements() const override { return true; }
};

class CCellPad16Dlg : public CCellPadDlg {
  Q_OBJECT
 public:
  static constexpr int kTemplateId = 241;
  CCellPad16Dlg(const CBoard& board, int col, int row, const QRect& viewScreenRect, QWidget* parent = nullptr)
      : CCellPadDlg(kTemplateId, board, col, row, viewScreenRect, parent) {}

 protected:
  bool RetriesPlacements() const override { return false; }
};

// Opens the pad of the view's board for the cell, runs it and applies its result to the board:
// the value goes into that cell, or the candidate leaves it (or every selected cell), with one
// undo snapshot. Returns true when the board changed.
bool ShowCellPad(CTavruneView& view, int col, int row, const QRect& viewScreenRect);
