/*
 * Shows list rows in a font that can differ from the widget's own. The view asks the delegate to
 * measure and paint rows, and the delegate turns back to the list: sizeHint and DrawItem both take
 * their font from GetItemFont, so row height and text agree. SetTextFont stores a description,
 * then has the rows laid out and painted again.
 */
#include "controls/FontListBox.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyledItemDelegate>
#include <cstdlib>

#include "controls/FontFaces.h"

namespace {

// Hands the drawing of every row back to the list box.
class CFontListDelegate : public QStyledItemDelegate {
 public:
  explicit CFontListDelegate(CFontListBox* list) : QStyledItemDelegate(list), m_pList(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    m_pList->DrawItem(*painter, option.rect, index.data(Qt::DisplayRole).toString(),
                      option.state.testFlag(QStyle::State_Selected));
  }

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
    const QFontMetrics metrics(m_pList->GetItemFont());
    return {metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 4, metrics.height() + 2};
  }

 private:
  CFontListBox* m_pList;
};

}  // namespace

CFontListBox::CFontListBox(QWidget* parent) : QListWidget(parent) {
  // The view does not take ownership of a delegate; having the list as parent is what frees it.
  setItemDelegate(new CFontListDelegate(this));
  setUniformItemSizes(true);
}

CFontListBox::~CFontListBox() = default;

void CFontListBox::SetTextFont(int size, bool bold, bool italic, bool underline, bool strikeOut,
                               const QString& faceName) {
  m_nHeight = -size;
  m_nWeight = bold ? 700 : 400;
  m_bItalic = italic;
  m_bUnderline = underline;
  m_bStrikeOut = strikeOut;
  m_strFaceName = faceName;
  // The new font can change the row height, so a repaint alone would keep the old spacing.
  doItemsLayout();
  viewport()->update();
}

QFont CFontListBox::GetItemFont() const {
  // With neither face nor size, the widget's own font is returned and the weight and style flags
  // go unused.
  if (m_strFaceName.isEmpty() && m_nHeight == 0) return font();
  QFont itemFont = font();
  if (!m_strFaceName.isEmpty()) {
    const QFont face = MakeFaceFont(m_strFaceName);
    // Only the properties of the face are copied, so with size 0 the widget's own size survives.
    itemFont.setFamilies(face.families());
    itemFont.setStyleHint(face.styleHint());
    itemFont.setFixedPitch(face.fixedPitch());
  }
  // A negative height is the height of the characters themselves.
  if (m_nHeight != 0) itemFont.setPixelSize(std::abs(m_nHeight));
  itemFont.setWeight(m_nWeight >= 700 ? QFont::Bold : QFont::Normal);
  itemFont.setItalic(m_bItalic);
  itemFont.setUnderline(m_bUnderline);
  itemFont.setStrikeOut(m_bStrikeOut);
  return itemFont;
}

void CFontListBox::DrawItem(QPainter& painter, const QRect& rect, const QString& text, bool selected) const {
  const QPalette& pal = palette();
  // The view uses the same painter for other rows, so pen and font must be put back.
  painter.save();
  painter.fillRect(rect, pal.color(selected ? QPalette::Highlight : QPalette::Base));
  painter.setPen(pal.color(selected ? QPalette::HighlightedText : QPalette::Text));
  painter.setFont(GetItemFont());
  painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
  painter.restore();
}
