#pragma once
// The second pane beside the board, under the tab "Hint": while the board shows a hint it names
// the hint's technique and shows the one detail page of that technique's family.

#include <QWidget>
#include <array>

#include "panels/logic/HintPageData.h"

class CBoard;
class CSolveStep;
class CTechDetailPage;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;

// What the pane reads of the window that hosts it.
class CHintPaneOwner {
 public:
  virtual ~CHintPaneOwner() = default;
  // The board of the view in the window and the hint work block; null while there is no view.
  virtual const CBoard* GetHintBoard() const = 0;
  virtual const CSolveStep* GetHintStep() const = 0;
};

class CHintInfoPane : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 203;

  explicit CHintInfoPane(CHintPaneOwner* owner, QWidget* parent = nullptr);
  ~CHintInfoPane() override;

  // The pane's texts and those of all sixteen pages, shown or not.
  void LocalizeControls();
  // Follows the board: the current hint's name and page, or two blanks and no page.
  void ShowHint();

  QPlainTextEdit* NameEdit() const { return m_pName; }
  CTechDetailPage* GetPage(HintPage page) const { return m_pages.at(static_cast<std::size_t>(page)); }
  // The page in view; null when none is.
  CTechDetailPage* GetShownPage() const;
  QGroupBox* GetGroup() const { return m_pGroup; }
  QLabel* GetLabel() const { return m_pLabel; }

 protected:
  // Enter and Escape must not reach the main window through a pane.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  CHintPaneOwner* m_pOwner;
  QGroupBox* m_pGroup = nullptr;
  QLabel* m_pLabel = nullptr;
  QPlainTextEdit* m_pName = nullptr;
  std::array<CTechDetailPage*, kHintPageCount> m_pages{};
};
