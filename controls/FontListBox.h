#pragma once
// A list whose rows are drawn in a font of the dialog's choosing (the board lists of the import and
// export dialogs use a fixed-pitch font so that the board lines stay in columns).

#include <QFont>
#include <QListWidget>
#include <QString>

class CFontListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit CFontListBox(QWidget* parent = nullptr);
  ~CFontListBox() override;

  // size in pixels of the characters; weight 700 when bold, else 400.
  void SetTextFont(int size, bool bold, bool italic, bool underline, bool strikeOut, const QString& faceName);
  // The font the rows are drawn with (the widget's own until SetTextFont).
  QFont GetItemFont() const;
  int GetFontHeight() const { return m_nHeight; }
  int GetFontWeight() const { return m_nWeight; }
  QString GetFaceName() const { return m_strFaceName; }

  // Draws one row: the highlight colours when selected, the window colours otherwise, the text
  // left-aligned and vertically centred on one line.
  void DrawItem(QPainter& painter, const QRect& rect, const QString& text, bool selected) const;

 private:
  int m_nHeight = 0;
  int m_nWeight = 400;
  bool m_bItalic = false;
  bool m_bUnderline = false;
  bool m_bStrikeOut = false;
  QString m_strFaceName;
};
