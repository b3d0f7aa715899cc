/*
 * Shows the current board's name, description, level, rating and cell counts, and writes a typed
 * name or description back into it. The board is asked of the owner on each call and never kept,
 * so without an owner or board the calls leave the fields alone. Update carries data from board to
 * widgets, while the edit handlers carry it the other way and then refresh the status text. The
 * rating appears both as a number and as a bar, whose position is clamped to a fixed scale.
 */
#include "panels/BoardInfoPane.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "controls/GradientFill.h"
#include "controls/UiText.h"
#include "engine/Board.h"
#include "engine/Language.h"

namespace {

// Valid levels are 0 to 6.
constexpr int kLevelCount = 7;

// The labels in the order of m_pLabels: name, description, level, clues, solved, empty.
constexpr std::array<unsigned, 6> kLabelIds = {
    str::kName,          str::kDescription,         str::kDifficultyLevel,
    str::kNumberOfClues, str::kNumberOfSolvedCells, str::kNumberOfEmptyCells};

using ui::Text;

}  // namespace

// ---------------------------------------------------------------------------------------------

bool CBoardInfoText::IsSolved(const CBoard& board) {
  // Both conditions must hold: on a 9 x 9 board 30 clues and 51 solved cells make 81, and the
  // empty count must be 0 as well.
  return board.m_nClues + board.m_nSolved == board.m_nSize * board.m_nSize && board.m_nEmpty == 0;
}

std::string CBoardInfoText::LevelText(int level) {
  // A level out of range shows the name of level 0, so the text id stays within the level names.
  if (level < 0 || level >= kLevelCount) level = 0;
  return LoadText(kStrLevelNameBase + static_cast<unsigned>(level));
}

std::string CBoardInfoText::SolvedText(const CBoard& board) {
  return IsSolved(board) ? LoadText(str::kSolvedBoard) : " ";
}

// A rating beyond the scale just fills the bar; the number beside it still shows the true value.
int CBoardInfoText::BarPosition(int rating) { return std::clamp(rating, 0, kRatingScale); }

// ---------------------------------------------------------------------------------------------

CGradientProgressCtrl::CGradientProgressCtrl(QWidget* parent) : QWidget(parent) {
  setMinimumHeight(12);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CGradientProgressCtrl::SetRange(int lower, int upper) {
  m_nLower = lower;
  // An upper end below the lower one is raised to it, so SetRange(5, 3) gives the empty range
  // 5..5, which FilledWidth draws as nothing. The position is then pulled into the new range.
  m_nUpper = std::max(upper, lower);
  m_nPos = std::clamp(m_nPos, m_nLower, m_nUpper);
  update();
}

void CGradientProgressCtrl::SetPos(int pos) {
  // Clamps to the range in force now, so set the range before the position.
  m_nPos = std::clamp(pos, m_nLower, m_nUpper);
  update();
}

int CGradientProgressCtrl::FilledWidth(int width) const {
  // An empty range would otherwise divide by zero below.
  if (m_nUpper == m_nLower || width <= 0) return 0;
  // Multiplies before dividing to keep precision, in long long so that the product cannot overflow
  // an int. A width of 200 with position 250 in 0..1000 fills 50 pixels; fractions are dropped.
  return static_cast<int>(static_cast<long long>(width) * (m_nPos - m_nLower) / (m_nUpper - m_nLower));
}

void CGradientProgressCtrl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Leaves one pixel on every side for the frame, so the fill never covers it.
  const QRect inner = rect().adjusted(1, 1, -1, -1);
  painter.fillRect(rect(), palette().base());
  painter.setPen(palette().mid().color());
  // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height;
  // without the -1 the right and bottom edges would fall outside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  const int filled = FilledWidth(inner.width());
  if (filled <= 0) return;
  // Green at the easy end to red at the hard end, so the shade itself tells the difficulty.
  CGradientFill().Fill(painter, QRect(inner.left(), inner.top(), filled, inner.height()), kFadeLeftRight, 0x0000C000,
                       0x000000E0);
}

// ---------------------------------------------------------------------------------------------

CBoardInfoPane::CBoardInfoPane(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);

  m_pAttributes = new QGroupBox(this);
  auto* attributes = new QGridLayout(m_pAttributes);
  // The pane is only their first parent: adding a label to a group's grid moves it into that group
  // box, the first three to the attributes and the last three to the statistics. Qt's parents
  // delete the widgets.
  for (auto& label : m_pLabels) label = new QLabel(this);
  m_pName = new QLineEdit(m_pAttributes);
  m_pDescription = new QLineEdit(m_pAttributes);
  m_pLevel = new QLineEdit(m_pAttributes);
  m_pLevel->setReadOnly(true);
  m_pRatingBar = new CGradientProgressCtrl(m_pAttributes);
  m_pRatingBar->SetRange(0, CBoardInfoText::kRatingScale);
  m_pRating = new QLabel(m_pAttributes);
  m_pRating->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  m_pLabels[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  attributes->addWidget(m_pLabels[0], 0, 0);
  attributes->addWidget(m_pName, 0, 1);
  attributes->addWidget(m_pLabels[1], 1, 0, 1, 2);
  attributes->addWidget(m_pDescription, 2, 0, 1, 2);
  attributes->addWidget(m_pLabels[2], 3, 0);
  attributes->addWidget(m_pLevel, 3, 1);
  // Made without a parent; addLayout below hands it to the grid.
  auto* ratingLine = new QHBoxLayout;
  ratingLine->addWidget(m_pRatingBar, 1);
  ratingLine->addWidget(m_pRating);
  attributes->addLayout(ratingLine, 4, 0, 1, 2);
  layout->addWidget(m_pAttributes);

  m_pStatistics = new QGroupBox(this);
  auto* statistics = new QGridLayout(m_pStatistics);
  m_pSolved = new QLabel(QStringLiteral(" "), m_pStatistics);
  m_pSolved->setAlignment(Qt::AlignCenter);
  statistics->addWidget(m_pSolved, 0, 0, 1, 2);
  // Row i pairs label 3 + i with count i, in the order clues, solved, empty. Update fills the
  // counts in the same order, so change both together.
  for (int i = 0; i < 3; ++i) {
    m_pCounts[i] = new QLineEdit(m_pStatistics);
    m_pCounts[i]->setReadOnly(true);
    m_pCounts[i]->setMaximumWidth(60);
    statistics->addWidget(m_pLabels[3 + i], 1 + i, 0);
    statistics->addWidget(m_pCounts[i], 1 + i, 1);
  }
  layout->addWidget(m_pStatistics);
  layout->addStretch(1);

  // textEdited, not textChanged: only the user's typing is written back, so that Update does not
  // hand the board its own texts again and overwrite the status bar on every repaint.
  connect(m_pName, &QLineEdit::textEdited, this, [this] { OnChangeName(); });
  connect(m_pDescription, &QLineEdit::textEdited, this, [this] { OnChangeDescription(); });
  // Comes last because it writes to the group boxes and labels created above.
  Localize();
}

CBoardInfoPane::~CBoardInfoPane() = default;

void CBoardInfoPane::Localize() {
  m_pAttributes->setTitle(Text(str::kBoardAttributes, kModePadded));
  m_pStatistics->setTitle(Text(str::kBoardStatistics, kModePadded));
  for (std::size_t i = 0; i < kLabelIds.size(); ++i) m_pLabels[i]->setText(Text(kLabelIds[i], kModeColon));
  // The level name and the solved text come from the language tables too, so they are fetched
  // again here. Numbers and the user's own texts do not depend on the language.
  if (const CBoard* board = Board()) {
    m_pLevel->setText(QString::fromStdString(CBoardInfoText::LevelText(board->m_nLevel)));
    m_pSolved->setText(QString::fromStdString(CBoardInfoText::SolvedText(*board)));
  }
}

CBoard* CBoardInfoPane::Board() const { return m_pOwner ? m_pOwner->GetInfoBoard() : nullptr; }

void CBoardInfoPane::Update() {
  const CBoard* board = Board();
  // A board can only come from an owner, so past this point m_pOwner is not null and the call at
  // the end needs no check.
  if (!board) return;
  const QString name = QString::fromStdString(board->m_strName);
  const QString description = QString::fromStdString(board->m_strDescription);
  // Leave the edits alone while they already hold the text, so the caret stays where the user is.
  if (m_pName->text() != name) m_pName->setText(name);
  if (m_pDescription->text() != description) m_pDescription->setText(description);
  m_pLevel->setText(QString::fromStdString(CBoardInfoText::LevelText(board->m_nLevel)));
  m_pRating->setText(QString::fromStdString(CBoardInfoText::Number(board->m_nRating)));
  // Set ahead of the position, which SetPos clamps to the current range.
  m_pRatingBar->SetRange(0, CBoardInfoText::kRatingScale);
  m_pRatingBar->SetPos(CBoardInfoText::BarPosition(board->m_nRating));
  m_pSolved->setText(QString::fromStdString(CBoardInfoText::SolvedText(*board)));
  const int counts[3] = {board->m_nClues, board->m_nSolved, board->m_nEmpty};
  for (int i = 0; i < 3; ++i) m_pCounts[i]->setText(QString::fromStdString(CBoardInfoText::Number(counts[i])));
  // The status bar's second pane follows the board whatever changed it (a generation, an undo, a
  // solve); the next paint shows it, as this runs inside the board's own paint.
  m_pOwner->ShowNameDescription(false);
}

void CBoardInfoPane::OnChangeName() {
  CBoard* board = Board();
  if (!board) return;
  // Stored in the same encoding Update reads, so its comparison finds the edit unchanged after
  // typing and leaves the caret alone.
  board->m_strName = m_pName->text().toStdString();
  ShowNameInStatus();
}

void CBoardInfoPane::OnChangeDescription() {
  CBoard* board = Board();
  if (!board) return;
  board->m_strDescription = m_pDescription->text().toStdString();
  ShowNameInStatus();
}

void CBoardInfoPane::ShowNameInStatus() {
  // Leaves the argument at its default, unlike Update, which passes false because it runs inside a
  // paint.
  if (m_pOwner) m_pOwner->ShowNameDescription();
}

// Qt passes a key the focused edit does not consume on to its parent. Accepting Return, Enter and
// Escape here ends that journey, so they cannot reach an enclosing window and trigger its default
// button or close it. Other keys take the normal route.
void CBoardInfoPane::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}
