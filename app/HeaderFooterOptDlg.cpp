/*
 * Edits how six objects of the printed header or footer look, one current object at a time, on the
 * working board. LoadObject parses the current object's attribute string into m_values and sets
 * the controls from it. A control's handler then changes one field of m_values, and
 * StoreObjectAttributes formats the whole set back into the same string and notifies the dialog.
 * m_values must therefore belong to m_current and match the board before a handler runs. The
 * board's name is the exception: it is written straight to the board.
 */
#include "app/HeaderFooterOptDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "controls/ButtonColourPicker.h"
#include "controls/ColourPopupWnd.h"
#include "controls/DateTime.h"
#include "controls/Icons.h"
#include "controls/PrintHeaderFooter.h"
#include "controls/UiText.h"
#include "engine/Board.h"
#include "engine/Host.h"
#include "engine/Language.h"

namespace {

// Indexed by the number that is cast to HeaderFooterObject when a button is clicked, so the order
// must follow that enum.
constexpr unsigned kObjectText[] = {str::kBoardName, str::kWordokuAssignment, str::kDifficultyLevel,
                                    str::kDate,      str::kDateTime,          str::kTime};
// The attributes keep a font's position in this list, not its name: Courier New is stored as 2.
// Reordering the list would change the font of strings already stored.
constexpr const char* kFontNames[] = {"Arial", "Times New Roman", "Courier New", "Bookman Old style"};

using ui::Text;

}  // namespace

CHeaderFooterOptDlg::CHeaderFooterOptDlg(CBoard* board, bool header, QWidget* parent)
    : COptionPage(board, parent), m_bHeader(header) {
  auto* layout = new QVBoxLayout(this);
  m_pSetupGroup = new QGroupBox(this);
  auto* setup = new QGridLayout(m_pSetupGroup);
  // Two buttons to a row: k = 3 lands in row 1, column 1.
  for (int k = 0; k < options::kHeaderFooterObjectCount; ++k) {
    auto* button = new CShadeButton(m_pSetupGroup);
    button->SetStandardShade();
    setup->addWidget(button, k / 2, k % 2);
    m_objects[k] = button;
    connect(button, &QPushButton::clicked, this,
            [this, k] { LoadObject(static_cast<options::HeaderFooterObject>(k)); });
  }
  m_pAttrGroup = new QGroupBox(this);
  auto* attr = new QGridLayout(m_pAttrGroup);
  m_pTextLabel = new QLabel(m_pAttrGroup);
  m_pSample = new QLineEdit(m_pAttrGroup);
  m_pAlignLabel = new QLabel(m_pAttrGroup);
  m_pAlign = MakeCombo(m_pAttrGroup);
  m_pSizeLabel = new QLabel(m_pAttrGroup);
  m_pSize = MakeCombo(m_pAttrGroup);
  m_pFontLabel = new QLabel(m_pAttrGroup);
  m_pFont = MakeCombo(m_pAttrGroup);
  for (const char* name : kFontNames) m_pFont->addItem(QString::fromLatin1(name));
  m_pColour = MakePicker(2254, m_pAttrGroup);
  m_pColour->setText(QStringLiteral("Object Colour"));
  m_pBold = new QCheckBox(m_pAttrGroup);
  m_pItalic = new QCheckBox(m_pAttrGroup);
  m_pShow = new QCheckBox(m_pAttrGroup);
  attr->addWidget(m_pTextLabel, 0, 0);
  attr->addWidget(m_pSample, 0, 1, 1, 3);
  attr->addWidget(m_pAlignLabel, 1, 0);
  attr->addWidget(m_pAlign, 1, 1);
  attr->addWidget(m_pSizeLabel, 1, 2);
  attr->addWidget(m_pSize, 1, 3);
  attr->addWidget(m_pFontLabel, 2, 0);
  attr->addWidget(m_pFont, 2, 1);
  attr->addWidget(m_pColour, 2, 2, 1, 2);
  attr->addWidget(m_pBold, 3, 0);
  attr->addWidget(m_pItalic, 3, 1);
  attr->addWidget(m_pShow, 3, 2, 1, 2);
  attr->setColumnStretch(1, 1);
  attr->setColumnStretch(3, 1);
  layout->addWidget(m_pSetupGroup);
  layout->addWidget(m_pAttrGroup);
  layout->addStretch(1);

  // The activated signal comes only from a user's choice, so setting an index in code does not
  // write to the board. The pointer leads into m_values, which LoadObject must fill in place. An
  // empty selection (-1) is stored as 0.
  const auto combo = [this](QComboBox* box, int* value) {
    connect(box, qOverload<int>(&QComboBox::activated), this, [this, box, value](int) {
      *value = std::max(box->currentIndex(), 0);
      StoreObjectAttributes();
    });
  };
  combo(m_pAlign, &m_values.align);
  combo(m_pFont, &m_values.font);
  combo(m_pSize, &m_values.size);
  // Uses clicked rather than toggled, because setChecked in LoadObject would emit toggled.
  const auto check = [this](QCheckBox* box, int* value) {
    connect(box, &QCheckBox::clicked, this, [this, value](bool on) {
      *value = on ? 1 : 0;
      StoreObjectAttributes();
    });
  };
  check(m_pBold, &m_values.bold);
  check(m_pItalic, &m_values.italic);
  check(m_pShow, &m_values.show);
  connect(m_pColour, &CButtonColourPicker::ColourSelEndOk, this, [this](COLORREF colour, int) {
    m_values.colour = colour;
    StoreObjectAttributes();
  });
  // The name is a field of the board, not part of the attribute string, so header and footer share
  // it. Storing the unchanged attributes here serves to notify the dialog.
  connect(m_pSample, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (m_bLoading || m_current != options::kObjectName) return;
    const std::string name = text.toStdString();
    if (name == m_pBoard->m_strName) return;
    m_pBoard->m_strName = name;
    StoreObjectAttributes();
  });

  // The alignment and size lists must be filled before LoadObject selects an index in them; an
  // empty combo would stay at -1.
  LocalizeControls();
  m_objects[options::kObjectWordoku]->setEnabled(CPrintHeaderFooter::WordokuShown(*m_pBoard));
  LoadObject(options::kObjectName);
}

void CHeaderFooterOptDlg::LocalizeControls() {
  m_pSetupGroup->setTitle(Text(m_bHeader ? str::kHeaderSetup : str::kFooterSetup, kModePadded));
  for (int k = 0; k < options::kHeaderFooterObjectCount; ++k) m_objects[k]->setText(ui::Caption(kObjectText[k]));
  m_pAttrGroup->setTitle(Text(str::kObjectAttributes, kModePadded));
  m_pTextLabel->setText(Text(str::kText, kModeColon));
  m_pAlignLabel->setText(Text(str::kAlignment, kModeColon));
  m_pSizeLabel->setText(Text(str::kSize, kModeColon));
  m_pFontLabel->setText(Text(str::kFont, kModeColon));
  m_pBold->setText(Text(str::kBold));
  m_pItalic->setText(Text(str::kItalic));
  m_pShow->setText(Text(str::kShowObject));
  // Each list takes consecutive string ids from the first one on, and the position in it is the
  // stored value, so the string table's order matters here.
  FillCombo(m_pAlign, str::kLeft, options::kAlignCount);
  FillCombo(m_pSize, str::kXxSmall, options::kSizeCount);
}

// Returns a reference into the board's print settings, so assigning to it changes the working
// board directly. The index depends on both the current object and the header or footer side.
std::string& CHeaderFooterOptDlg::CurrentString() const {
  return m_pBoard->m_print.strAttr[options::AttributeIndex(m_current, m_bHeader)];
}

// The level is a fixed sample, while date and time are read at the moment of the call and stay as
// shown until the object is loaded again.
QString CHeaderFooterOptDlg::SampleText(options::HeaderFooterObject object) const {
  std::string date, time;
  switch (object) {
    case options::kObjectName:
      return QString::fromStdString(m_pBoard->m_strName);
    case options::kObjectWordoku:
      return QString::fromStdString(CPrintHeaderFooter(*m_pBoard).GetPrintText(kPrintWordoku));
    case options::kObjectLevel:
      return QStringLiteral("Level: Easy");
    case options::kObjectDate:
      return QString::fromStdString(GetCurrentDateString(date));
    case options::kObjectDateTime:
      return QString::fromStdString(GetCurrentDateString(date) + " " + GetCurrentTimeString(time));
    case options::kObjectTime:
    default:
      return QString::fromStdString(GetCurrentTimeString(time));
  }
}

void CHeaderFooterOptDlg::LoadObject(options::HeaderFooterObject object) {
  m_current = object;
  // The same index picks the stored string and its default from freshly built print settings. If
  // parsing fails, the user sees a message and the controls are still set from m_values.
  const int index = options::AttributeIndex(object, m_bHeader);
  const std::string fallback = BoardPrintSettings{}.strAttr[index];
  if (!options::ParseObjectAttributes(m_pBoard->m_print.strAttr[index], fallback, &m_values))
    EngineHost().MessageBox("System Error: Error occured while reading Print Header or Footer Attributes !!! ",
                            MB_OK | MB_ICONERROR);
  for (int k = 0; k < options::kHeaderFooterObjectCount; ++k)
    m_objects[k]->SetIconId(k == object ? kIconCurrentItem : 0);
  // While the flag is set the text handler returns at once, so filling the box cannot rename the
  // board. Only the name can be typed; the other samples are generated and read-only.
  m_bLoading = true;
  m_pSample->setText(SampleText(object));
  m_pSample->setReadOnly(object != options::kObjectName);
  m_bLoading = false;
  // The blockers last until the method returns, so none of these six controls signals a change
  // while it takes its loaded value.
  const QSignalBlocker b1(m_pAlign), b2(m_pSize), b3(m_pFont), b4(m_pItalic), b5(m_pBold), b6(m_pShow);
  m_pAlign->setCurrentIndex(m_values.align);
  m_pSize->setCurrentIndex(m_values.size);
  m_pFont->setCurrentIndex(m_values.font);
  m_pItalic->setChecked(m_values.italic != 0);
  m_pBold->setChecked(m_values.bold != 0);
  m_pShow->setChecked(m_values.show != 0);
  m_pColour->SetColour(m_values.colour);
}

// Rewrites the whole string, not one field: ticking Bold sets bold to 1 and puts the other values
// back as they were loaded.
void CHeaderFooterOptDlg::StoreObjectAttributes() {
  CurrentString() = options::FormatObjectAttributes(m_values);
  NotifyOptionsChanged(this);
}

// Called when the page is shown and after a reset: the page keeps the current object's values
// between changes, so it must read them again whenever the working board changed under it, or the
// next change would write the old values back.
void CHeaderFooterOptDlg::UpdateControls() {
  // Whether Wordoku applies can change with the board, so it is asked again. Only the button is
  // disabled; if that object is current, it stays current.
  m_objects[options::kObjectWordoku]->setEnabled(CPrintHeaderFooter::WordokuShown(*m_pBoard));
  LoadObject(m_current);
}
