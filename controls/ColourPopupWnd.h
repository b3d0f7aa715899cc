#pragma once
// The popup that a colour picker drops down: a grid of 40 named colours, an optional "Automatic"
// box above it and an optional "More Colours..." box below it that opens the colour dialog. It
// tells its picker what happens with three signals and deletes itself when the choice is over.
// The layout, hit-testing and keyboard rules are plain functions so that they can be checked
// without a window.

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "controls/ColourRef.h"

class CButtonColourPicker;

struct NamedColour {
  COLORREF colour;
  const char* name;
};

// Box indices besides the colours 0..39.
enum ColourBox : int {
  kBoxNone = -1,
  kBoxCustom = -2,
  kBoxDefault = -3,
};

class CColourPopupWnd : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kNumColours = 40;
  static constexpr int kNumColumns = 8;
  static constexpr int kNumRows = (kNumColours + kNumColumns - 1) / kNumColumns;
  static constexpr int kBoxSize = 18;
  // The width of a 3-D edge; the popup's margin.
  static constexpr int kEdgeWidth = 2;

  static constexpr std::array<NamedColour, kNumColours> kColours{{
      {MakeColourRef(0, 0, 0), "Black"},
      {MakeColourRef(165, 42, 0), "Brown"},
      {MakeColourRef(0, 64, 64), "Dark Olive Green"},
      {MakeColourRef(0, 85, 0), "Dark Green"},
      {MakeColourRef(0, 0, 94), "Dark Teal"},
      {MakeColourRef(0, 0, 139), "Dark blue"},
      {MakeColourRef(75, 0, 130), "Indigo"},
      {MakeColourRef(40, 40, 40), "Dark grey"},
      {MakeColourRef(139, 0, 0), "Dark red"},
      {MakeColourRef(255, 104, 32), "Orange"},
      {MakeColourRef(139, 139, 0), "Dark yellow"},
      {MakeColourRef(0, 147, 0), "Green"},
      {MakeColourRef(56, 142, 142), "Teal"},
      {MakeColourRef(0, 0, 255), "Blue"},
      {MakeColourRef(123, 123, 192), "Blue-grey"},
      {MakeColourRef(102, 102, 102), "Grey - 40"},
      {MakeColourRef(255, 0, 0), "Red"},
      {MakeColourRef(255, 173, 91), "Light orange"},
      {MakeColourRef(50, 205, 50), "Lime"},
      {MakeColourRef(60, 179, 113), "Sea green"},
      {MakeColourRef(127, 255, 212), "Aqua"},
      {MakeColourRef(125, 158, 192), "Light blue"},
      {MakeColourRef(128, 0, 128), "Violet"},
      {MakeColourRef(127, 127, 127), "Grey - 50"},
      {MakeColourRef(255, 192, 203), "Pink"},
      {MakeColourRef(255, 215, 0), "Gold"},
      {MakeColourRef(255, 255, 0), "Yellow"},
      {MakeColourRef(0, 255, 0), "Bright green"},
      {MakeColourRef(64, 224, 208), "Turquoise"},
      {MakeColourRef(192, 255, 255), "Skyblue"},
      {MakeColourRef(72, 0, 72), "Plum"},
      {MakeColourRef(192, 192, 192), "Light grey"},
      {MakeColourRef(255, 228, 225), "Rose"},
      {MakeColourRef(210, 180, 140), "Tan"},
      {MakeColourRef(255, 255, 224), "Light yellow"},
      {MakeColourRef(152, 251, 152), "Pale green "},
      {MakeColourRef(175, 238, 238), "Pale turquoise"},
      {MakeColourRef(104, 131, 139), "Pale blue"},
      {MakeColourRef(230, 230, 250), "Lavender"},
      {MakeColourRef(255, 255, 255), "White"},
  }};

  // Where every box of the popup lies, in popup coordinates, and the popup on the screen.
  struct Layout {
    QRect window;  // screen coordinates
    QRect defaultBox;
    QRect customBox;
    QPoint gridOrigin;
    int boxSize = kBoxSize;
    int margin = kEdgeWidth;
    bool hasDefault = false;
    bool hasCustom = false;

    QRect BoxRect(int index) const;
    // The box under a point in popup coordinates; kBoxNone between and outside the boxes.
    int HitTest(const QPoint& point) const;
  };

  enum Direction : int { kLeft, kRight, kUp, kDown };

  // The sizes of the two texts in the popup font (empty for a text that is not shown); the
  // popup's top-left corner goes to corner unless that leaves the screen.
  static Layout ComputeLayout(const QPoint& corner, int margin, const QSize& defaultText, const QSize& customText,
                              bool hasDefault, bool hasCustom);
  // Moves the window back onto the screen; when it passes the bottom it goes above the picker.
  static QRect KeepOnScreen(const QRect& window, const QRect& screen, const QRect& picker);
  // The box that stands for a colour when the popup opens.
  static int FindBoxForColour(COLORREF colour, bool hasDefault, bool hasCustom);
  // The box an arrow key leads to from current, through the default box above the grid and the
  // custom box below it, wrapping around.
  static int MoveSelection(int current, Direction direction, bool hasDefault, bool hasCustom);
  // The colour that a box stands for while the pointer is over it.
  static COLORREF ColourOfBox(int box, COLORREF initial);
  static QString NameOfBox(int box, const QString& defaultText, const QString& customText);

  // Runs the colour dialog from a starting colour; no value when the user cancels it. Tests
  // install their own so that nothing waits on a modal dialog.
  using ColourDialog = std::function<std::optional<COLORREF>(COLORREF initial, QWidget* parent)>;
  static void SetColourDialog(ColourDialog dialog);

  // Opens at corner (screen coordinates) below the picker whose screen rectangle is pickerRect.
  CColourPopupWnd(const QPoint& corner, const QRect& pickerRect, COLORREF colour, CButtonColourPicker* picker,
                  const QString& defaultText, const QString& customText);
  ~CColourPopupWnd() override;

  int GetCurrentBox() const { return m_nCurrentSel; }
  int GetChosenBox() const { return m_nChosenColourSel; }
  COLORREF GetColour() const { return m_crColour; }
  const Layout& GetLayout() const { return m_layout; }
  bool IsEnded() const { return m_bEnded; }

  // Finishes the choice: OK (with the custom box, after the colour dialog) or cancel.
  void EndSelection(bool ok);

 signals:
  void SelChange(COLORREF colour);
  void SelEndOk(COLORREF colour);
  void SelEndCancel(COLORREF colour);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void SetWindowSize(const QPoint& corner, const QRect& pickerRect);
  void ChangeSelection(int box);
  void DrawBox(QPainter& painter, int box);

  int m_nNumColours = kNumColours;
  int m_nNumColumns = kNumColumns;
  int m_nNumRows = kNumRows;
  int m_nBoxSize = kBoxSize;
  int m_nMargin = kEdgeWidth;
  int m_nCurrentSel = kBoxNone;
  int m_nChosenColourSel = kBoxNone;
  QString m_strDefaultText;
  QString m_strCustomText;
  Layout m_layout;
  QFont m_font;
  COLORREF m_crInitialColour;
  COLORREF m_crColour;
  QPointer<CButtonColourPicker> m_pParent;
  bool m_bChildWindowVisible = false;
  bool m_bEnded = false;
};
