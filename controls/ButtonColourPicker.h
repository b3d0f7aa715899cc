#pragma once
// The colour buttons of the option pages: a shaded button that shows its colour as a small swatch
// and drops down the colour popup when clicked. It tells its parent what happens with five
// signals, one for each of the messages the pages know by number.

#include <QPointer>
#include <QString>

#include "controls/ColourRef.h"
#include "controls/ShadeButton.h"

class CColourPopupWnd;

// The picker's notifications, by the numbers the pages handle them with.
enum ColourPickerMessage : int {
  kColourSelChange = 2025,     // the popup's current box changed while tracking
  kColourDropDown = 2026,      // the popup opened (with the current colour)
  kColourCloseUp = 2027,       // the popup closed
  kColourSelEndOk = 2028,      // the choice ended with OK
  kColourSelEndCancel = 2029,  // the choice was cancelled
};

class CButtonColourPicker : public CShadeButton {
  Q_OBJECT

 public:
  // Which of the two colours the picker edits.
  enum Mode : int { kModeText = 1, kModeBackground = 2 };

  Q_INVOKABLE explicit CButtonColourPicker(QWidget* parent = nullptr);
  ~CButtonColourPicker() override;

  COLORREF GetColour() const;
  void SetColour(COLORREF colour);
  COLORREF GetBkColour() const { return m_crBackColour; }
  void SetBkColour(COLORREF colour);
  COLORREF GetTextColour() const { return m_crTextColour; }
  void SetTextColour(COLORREF colour);
  int GetMode() const { return m_nMode; }
  void SetMode(int mode) { m_nMode = mode; }
  bool GetTrackSelection() const { return m_bTrackSelection; }
  void SetTrackSelection(bool track) { m_bTrackSelection = track; }
  // An empty text leaves that box out of the popup.
  void SetDefaultText(const QString& text) { m_strDefaultText = text; }
  void SetCustomText(const QString& text) { m_strCustomText = text; }
  QString GetDefaultText() const { return m_strDefaultText; }
  QString GetCustomText() const { return m_strCustomText; }
  // The id the parent knows the picker by (sent with every notification).
  void SetControlId(int id) { m_nControlId = id; }
  int GetControlId() const { return m_nControlId; }
  // 1 puts the swatch at the left end, as for left-aligned captions.
  void SetAlignment(int alignment);
  int GetAlignment() const { return m_nAlignment; }

  bool IsPopupOpen() const { return m_bPopupActive; }
  CColourPopupWnd* GetPopup() const { return m_pPopup; }
  // Opens the popup as a click does.
  void DropDown();

  // The swatch's rectangle in a button of the given size.
  static QRect SwatchRect(const QSize& size, int alignment);
  // The colour the swatch shows: the picker's colour, with the default value drawn in the
  // system colour it stands for.
  QColor SwatchColour() const;

 signals:
  void ColourSelChange(COLORREF colour, int controlId);
  void ColourDropDown(COLORREF colour, int controlId);
  void ColourCloseUp(COLORREF colour, int controlId);
  void ColourSelEndOk(COLORREF colour, int controlId);
  void ColourSelEndCancel(COLORREF colour, int controlId);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void OnPopupSelChange(COLORREF colour);
  void OnPopupSelEndOk(COLORREF colour);
  void OnPopupSelEndCancel(COLORREF colour);
  void Repaint();

  bool m_bPopupActive = false;
  bool m_bTrackSelection = false;
  COLORREF m_crBackColour;
  COLORREF m_crTextColour;
  int m_nMode = kModeBackground;
  QString m_strDefaultText = QStringLiteral("Automatic");
  QString m_strCustomText = QStringLiteral("More Colours...");
  int m_nControlId = 0;
  int m_nAlignment = 0;
  QPointer<CColourPopupWnd> m_pPopup;
};
