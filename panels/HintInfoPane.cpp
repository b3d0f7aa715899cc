/*
 * Builds all the detail pages once, hidden, and from then on only switches between them. ShowHint
 * asks the owner for the board and the step, hides every page, names the technique, then fills and
 * shows the page that the step's kind maps to. LocalizeControls also recaptions the hidden pages,
 * so a page is already in the current language when it next appears.
 */
#include "panels/HintInfoPane.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "controls/UiText.h"
#include "engine/Board.h"
#include "engine/Language.h"
#include "engine/SolveStep.h"
#include "engine/Technique.h"
#include "panels/TechDetailPage.h"

namespace {

using ui::Text;

}  // namespace

CHintInfoPane::CHintInfoPane(CHintPaneOwner* owner, QWidget* parent) : QWidget(parent), m_pOwner(owner) {
  auto* outer = new QVBoxLayout(this);
  m_pGroup = new QGroupBox(this);
  outer->addWidget(m_pGroup);
  auto* layout = new QVBoxLayout(m_pGroup);
  m_pLabel = new QLabel(m_pGroup);
  layout->addWidget(m_pLabel);
  m_pName = new QPlainTextEdit(m_pGroup);
  m_pName->setReadOnly(true);
  m_pName->setFixedHeight(QFontMetrics(m_pName->font()).lineSpacing() * 2 + 12);
  m_pName->setPlainText(QStringLiteral("  "));
  layout->addWidget(m_pName);
  for (int i = 0; i < kHintPageCount; ++i) {
    auto* page = new CTechDetailPage(static_cast<HintPage>(i), m_pGroup);
    // An explicit hide outlasts the showing of the pane itself; without it all the pages would
    // appear together.
    page->hide();
    layout->addWidget(page, 1);
    m_pages[static_cast<std::size_t>(i)] = page;
  }
  // The pages have stretch 1, so this spacer takes the free height only while none of them is
  // shown.
  layout->addStretch(0);
  LocalizeControls();
}

CHintInfoPane::~CHintInfoPane() = default;

void CHintInfoPane::LocalizeControls() {
  m_pGroup->setTitle(Text(str::kHintInformation, kModePadded));
  m_pLabel->setText(Text(str::kSolvingTechnique, kModeColon));
  for (CTechDetailPage* page : m_pages) page->LocalizeControls();
}

// Tests isHidden rather than isVisible, so a page still counts while the pane itself is out of
// view.
CTechDetailPage* CHintInfoPane::GetShownPage() const {
  for (CTechDetailPage* page : m_pages)
    if (!page->isHidden()) return page;
  return nullptr;
}

void CHintInfoPane::ShowHint() {
  const CBoard* board = m_pOwner ? m_pOwner->GetHintBoard() : nullptr;
  const CSolveStep* step = m_pOwner ? m_pOwner->GetHintStep() : nullptr;
  if (!board || !step) return;
  for (CTechDetailPage* page : m_pages) page->hide();
  if (!board->m_bHint) {
    m_pName->setPlainText(QStringLiteral("  "));
    return;
  }
  // A kind outside the table names no technique: it must not index past the names.
  const bool known = step->kind >= 1 && step->kind <= kTechMaxId;
  m_pName->setPlainText(Text(kStrTechniqueNameBase + static_cast<unsigned>(known ? step->kind : 0), kModePlain));
  const HintPage page = HintPageForKind(step->kind);
  // Kinds 29 to 32 have a technique name but no page, so the name stands alone.
  if (page == kPageNone) return;
  CTechDetailPage* shown = GetPage(page);
  shown->FillControls(BuildHintPage(*step, *board, board->m_nViewMode));
  shown->show();
}

void CHintInfoPane::keyPressEvent(QKeyEvent* event) {
  // Accepting the event ends it here; the base class would let it travel on to the parent.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}
