#pragma once
// The first pane beside the board: the board's name and description (both editable, written back
// at every keystroke), its level, its rating as a number and a bar, and its cell counts.

#include <QWidget>
#include <string>

class CBoard;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;

// The texts the pane shows for a board, apart from any widget.
class CBoardInfoText {
 public:
  static constexpr int kRatingScale = 400;

  // Clues and solved cells fill the grid and no cell is empty.
  static bool IsSolved(const CBoard& board);
  // The level's plain name; a level outside 0 to 6 shows as unspecified.
  static std::string LevelText(int level);
  static std::string SolvedText(const CBoard& board);
  static std::string Number(int value) { return std::to_string(value); }
  // The bar's position: the rating held inside 0 to kRatingScale.
  static int BarPosition(int rating);
};

// The rating bar: a gradient filled from the left over the share of position in the range.
class CGradientProgressCtrl : public QWidget {
 public:
  explicit CGradientProgressCtrl(QWidget* parent = nullptr);
  void SetRange(int lower, int upper);
  void SetPos(int pos);
  int GetPos() const { return m_nPos; }
  // Width in pixels of the filled part for a given inner width.
  int FilledWidth(int width) const;
  QSize sizeHint() const override { return {120, 16}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int m_nLower = 0;
  int m_nUpper = 100;
  int m_nPos = 0;
};

// What the pane reads of the window that hosts it, and what it tells it.
class CBoardInfoPaneOwner {
 public:
  virtual ~CBoardInfoPaneOwner() = default;
  // The board of the view in the window; null while there is no view.
  virtual CBoard* GetInfoBoard() const = 0;
  // The board's name or description changed: the status bar shows them, at once or at the next paint.
  virtual void ShowNameDescription(bool repaintNow = true) = 0;
};

class CBoardInfoPane : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 202;

  explicit CBoardInfoPane(QWidget* parent = nullptr);
  ~CBoardInfoPane() override;

  void Localize();
  // Brings every value in line with the main window's board; without a view nothing changes.
  void Update();
  void OnChangeName();
  void OnChangeDescription();

  QLineEdit* NameEdit() const { return m_pName; }
  QLineEdit* DescriptionEdit() const { return m_pDescription; }
  QLineEdit* LevelEdit() const { return m_pLevel; }
  QLabel* RatingLabel() const { return m_pRating; }
  QLabel* SolvedLabel() const { return m_pSolved; }
  QLineEdit* CountEdit(int i) const { return m_pCounts[i]; }
  CGradientProgressCtrl* RatingBar() const { return m_pRatingBar; }
  QLabel* Label(int i) const { return m_pLabels[i]; }
  QGroupBox* AttributesGroup() const { return m_pAttributes; }
  QGroupBox* StatisticsGroup() const { return m_pStatistics; }

  // Set by the window that hosts the pane before it is used; not owned.
  CBoardInfoPaneOwner* m_pOwner = nullptr;

 protected:
  // Enter and Escape must not reach the main window through a pane.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  CBoard* Board() const;
  void ShowNameInStatus();

  CGradientProgressCtrl* m_pRatingBar = nullptr;
  QGroupBox* m_pAttributes = nullptr;
  QGroupBox* m_pStatistics = nullptr;
  QLineEdit* m_pName = nullptr;
  QLineEdit* m_pDescription = nullptr;
  QLineEdit* m_pLevel = nullptr;
  QLabel* m_pRating = nullptr;
  QLabel* m_pSolved = nullptr;
  QLineEdit* m_pCounts[3] = {};
  QLabel* m_pLabels[6] = {};
};
