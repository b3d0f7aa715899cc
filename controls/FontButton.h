#pragma once
// A push button that draws its caption in a font and colour of its own (the main dialog's mode
// button, which reads "Sudoku" or "Wordoku").

#include <QPushButton>
#include <QString>

#include "controls/ColourRef.h"

class CFontButton : public QPushButton {
  Q_OBJECT

 public:
  enum StyleFlag : int { kItalic = 1, kUnderline = 2, kStrikeOut = 4 };

  explicit CFontButton(QWidget* parent = nullptr);
  ~CFontButton() override;

  // height and width of the characters in pixels; weight 400 normal, 700 bold; styleFlags of
  // StyleFlag.
  void SetTextFont(int height, int width, int weight, int styleFlags, const QString& faceName);
  void SetTextColour(COLORREF colour);
  COLORREF GetTextColour() const { return m_crTextColour; }
  // The font the caption is drawn with, made from the stored description.
  QFont MakeFont() const;
  int GetMode() const { return m_nMode; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct LogFont {
    int height = 0;
    int width = 0;
    int weight = 0;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QString faceName;
  };

  LogFont m_logFont;
  COLORREF m_crTextColour = MakeColourRef(0, 255, 0);
  int m_nMode = 0;
};
