#pragma once
// One technique detail page of the hint pane: the location cells, the candidates, the number of
// cells updated and their list, and on the two chain pages the chain above them. Its shape comes
// from the page table (panels/logic/HintPageData.h); it fills itself from the content it is given.

#include <QWidget>
#include <vector>

#include "panels/logic/HintPageData.h"

class QLabel;
class QLineEdit;
class QTableWidget;

class CTechDetailPage : public QWidget {
  Q_OBJECT

 public:
  explicit CTechDetailPage(HintPage page, QWidget* parent = nullptr);
  ~CTechDetailPage() override;

  HintPage GetPage() const { return m_page; }
  // Sets every label and the list captions in the current language; the lists keep their columns.
  void LocalizeControls();
  // Fills every control from content; a list is rebuilt from scratch each time.
  void FillControls(const HintPageContent& content);

  QLineEdit* RowEdit(int cell) const { return m_rowEdits.at(cell); }
  QLineEdit* ColumnEdit(int cell) const { return m_columnEdits.at(cell); }
  QLineEdit* CandidateEdit(int line, int k) const { return m_candidateEdits.at(line).at(k); }
  QLineEdit* CountEdit() const { return m_pCount; }
  QLineEdit* ChainLengthEdit() const { return m_pChainLength; }
  QTableWidget* CellsList() const { return m_pCells; }
  QTableWidget* ChainList() const { return m_pChain; }
  QLabel* LocationLabel() const { return m_pLocation; }
  QLabel* CandidateLabel(int line) const { return m_candidateLabels.at(line); }

 private:
  static QLineEdit* MakeEdit(QWidget* parent);
  static QTableWidget* MakeList(int columns, QWidget* parent);
  static void FillList(QTableWidget* list, const std::vector<std::vector<std::string>>& rows);
  void Caption(QTableWidget* list, const std::vector<unsigned>& ids);

  HintPage m_page;
  QLabel* m_pLocation = nullptr;
  std::vector<QLabel*> m_rowLabels;
  std::vector<QLabel*> m_columnLabels;
  std::vector<QLineEdit*> m_rowEdits;
  std::vector<QLineEdit*> m_columnEdits;
  std::vector<QLabel*> m_candidateLabels;
  std::vector<std::vector<QLineEdit*>> m_candidateEdits;
  QLabel* m_pCountLabel = nullptr;
  QLineEdit* m_pCount = nullptr;
  QLabel* m_pListCaption = nullptr;
  QTableWidget* m_pCells = nullptr;
  QLabel* m_pChainLengthLabel = nullptr;
  QLineEdit* m_pChainLength = nullptr;
  QTableWidget* m_pChain = nullptr;
};
