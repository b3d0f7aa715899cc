#pragma once
// The print header or footer page: six objects (name, Wordoku letters, level, date, date and time,
// time), one current at a time, whose attribute string every control change rewrites at once.

#include <array>

#include "app/OptionPage.h"
#include "app/logic/OptionsModel.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class CHeaderFooterOptDlg : public COptionPage {
  Q_OBJECT
 public:
  CHeaderFooterOptDlg(CBoard* board, bool header, QWidget* parent = nullptr);
  void LocalizeControls() override;
  // Shows the current object again as the working board now holds it.
  void UpdateControls() override;

  // Makes an object current and shows its values from the working board.
  void LoadObject(options::HeaderFooterObject object);
  // Writes the current object's string into the working board and asks for a new preview.
  void StoreObjectAttributes();

  bool IsHeader() const { return m_bHeader; }
  options::HeaderFooterObject GetCurrentObject() const { return m_current; }
  const options::ObjectAttributes& GetValues() const { return m_values; }

  QLineEdit* m_pSample;
  std::array<CShadeButton*, options::kHeaderFooterObjectCount> m_objects{};
  CButtonColourPicker* m_pColour;
  QCheckBox* m_pItalic;
  QCheckBox* m_pShow;
  QCheckBox* m_pBold;
  QComboBox* m_pFont;
  QComboBox* m_pSize;
  QComboBox* m_pAlign;

 private:
  QString SampleText(options::HeaderFooterObject object) const;
  std::string& CurrentString() const;

  bool m_bHeader;
  options::HeaderFooterObject m_current = options::kObjectName;
  options::ObjectAttributes m_values;
  bool m_bLoading = false;
  QGroupBox* m_pSetupGroup;
  QGroupBox* m_pAttrGroup;
  QLabel* m_pTextLabel;
  QLabel* m_pAlignLabel;
  QLabel* m_pSizeLabel;
  QLabel* m_pFontLabel;
};
