/*
 * Drives a colour button and the popup it drops, from the click through hovering and keys to the
 * final choice or cancel. A fixture puts one picker in a window and writes down each signal with
 * its colour and control id, so cases can compare the whole sequence of notices. Mouse and key
 * events are sent straight to the popup, which makes them take effect at once without an event
 * loop. A popup deletes itself later, after its selection ends, so cases hold it through a
 * QPointer and flush deferred deletes before they look.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QToolTip>
#include <QWidget>
#include <memory>
#include <vector>

#include "controls/ButtonColourPicker.h"
#include "controls/ColourPopupWnd.h"

namespace {

// One signal as received. The defaulted comparison lets whole vectors be checked at once, and the
// output operator below makes a mismatch readable, with the colour in hex.
struct Notice {
  int message;
  COLORREF colour;
  int id;
  bool operator==(const Notice&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Notice& n) {
  return out << n.message << "/" << std::hex << n.colour << std::dec << "/" << n.id;
}

// A dialog page with one picker on it that writes down every notification.
class PickerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    m_window = std::make_unique<QWidget>();
    m_window->setGeometry(100, 100, 300, 200);
    m_picker = new CButtonColourPicker(m_window.get());
    m_picker->setGeometry(10, 10, 80, 25);
    m_picker->SetControlId(2254);
    // Makes one slot per signal: the outer call fixes the message number, the inner lambda adds
    // the colour and id that arrive. All five slots append to one list, so the order between
    // different signals is kept.
    const auto record = [this](int message) {
      return [this, message](COLORREF colour, int id) { m_notices.push_back({message, colour, id}); };
    };
    QObject::connect(m_picker, &CButtonColourPicker::ColourSelChange, record(kColourSelChange));
    QObject::connect(m_picker, &CButtonColourPicker::ColourDropDown, record(kColourDropDown));
    QObject::connect(m_picker, &CButtonColourPicker::ColourCloseUp, record(kColourCloseUp));
    QObject::connect(m_picker, &CButtonColourPicker::ColourSelEndOk, record(kColourSelEndOk));
    QObject::connect(m_picker, &CButtonColourPicker::ColourSelEndCancel, record(kColourSelEndCancel));
    m_window->show();
  }

  void TearDown() override {
    // A case may end with its popup still open. Closing it here sends its last notices while
    // m_notices still exists; that member is destroyed before m_window and the picker.
    if (CColourPopupWnd* popup = m_picker->GetPopup()) popup->EndSelection(false);
    // The dialog hook is static and would outlast the case, along with references to that case's
    // local variables.
    CColourPopupWnd::SetColourDialog(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  CColourPopupWnd* Open() {
    m_picker->click();
    CColourPopupWnd* popup = m_picker->GetPopup();
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. Callers that need the popup must check it themselves.
    EXPECT_NE(popup, nullptr);
    return popup;
  }

  static void MoveTo(CColourPopupWnd* popup, const QPoint& at) {
    // A move with no button held, so this is hovering and not a drag.
    QMouseEvent move(QEvent::MouseMove, at, popup->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(popup, &move);
  }
  static void ReleaseAt(CColourPopupWnd* popup, const QPoint& at) {
    // A release is sent together with the press before it, both at the same point, as in a real
    // click.
    QMouseEvent press(QEvent::MouseButtonPress, at, popup->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(popup, &press);
    // The last two button arguments differ: the left button caused the event, but after it no
    // button is down.
    QMouseEvent release(QEvent::MouseButtonRelease, at, popup->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(popup, &release);
  }
  static void Key(CColourPopupWnd* popup, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(popup, &press);
  }
  static QPoint Centre(CColourPopupWnd* popup, int box) { return popup->GetLayout().BoxRect(box).center(); }

  // The popup deletes itself once the choice is over.
  static bool Deleted(QPointer<CColourPopupWnd>& popup) {
    // Deferred deletes are not carried out until they are asked for by type, or the event loop is
    // reached; without this line the pointer would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return popup.isNull();
  }

  std::unique_ptr<QWidget> m_window;
  CButtonColourPicker* m_picker = nullptr;
  std::vector<Notice> m_notices;
};

// Red, blue and gold are in the popup's table, at boxes 16, 13 and 25. kOdd is not, which the
// custom colour cases depend on.
const COLORREF kRed = MakeColourRef(255, 0, 0);
const COLORREF kBlue = MakeColourRef(0, 0, 255);
const COLORREF kGold = MakeColourRef(255, 215, 0);
const COLORREF kOdd = MakeColourRef(12, 34, 56);

TEST(ButtonColourPicker, ModeDecidesWhichColourIsThePickersOwn) {
  CButtonColourPicker picker;
  EXPECT_EQ(picker.GetMode(), CButtonColourPicker::kModeBackground);
  EXPECT_FALSE(picker.GetTrackSelection());
  EXPECT_EQ(picker.GetDefaultText(), "Automatic");
  EXPECT_EQ(picker.GetCustomText(), "More Colours...");
  // Before any colour is set, the background is the palette's button colour.
  EXPECT_EQ(picker.GetBkColour(), FromQColor(picker.palette().color(QPalette::Button)));
  picker.SetColour(kRed);
  EXPECT_EQ(picker.GetBkColour(), kRed);
  EXPECT_EQ(picker.GetColour(), kRed);
  // The mode selects the colour that SetColour writes and GetColour reads. The background set
  // earlier must survive the switch, so red and blue are both checked afterwards.
  picker.SetMode(CButtonColourPicker::kModeText);
  picker.SetColour(kBlue);
  EXPECT_EQ(picker.GetTextColour(), kBlue);
  EXPECT_EQ(picker.GetBkColour(), kRed);
  EXPECT_EQ(picker.GetColour(), kBlue);
  EXPECT_EQ(picker.palette().color(QPalette::ButtonText), QColor(0, 0, 255));
}

TEST(ButtonColourPicker, SwatchSitsAtTheRightEndOrAtTheLeft) {
  // H = 25: m = (25 - 20) / 2 = 2, the swatch is 25 - 10 = 15 wide and 21 high.
  EXPECT_EQ(CButtonColourPicker::SwatchRect({80, 25}, 0), QRect(63, 2, 15, 21));
  // Right end: x = 80 - 2 - 15 = 63, which leaves the margin of 2 on the right. At the left end x
  // is the margin itself.
  EXPECT_EQ(CButtonColourPicker::SwatchRect({80, 25}, 1), QRect(2, 2, 15, 21));
  // H = 40: m = (40 - 32) / 2 = 4, 20 wide.
  EXPECT_EQ(CButtonColourPicker::SwatchRect({100, 40}, 0), QRect(76, 4, 20, 32));
}

TEST(ButtonColourPicker, DrawsTheSwatchInItsColourWithABlackFrame) {
  CButtonColourPicker picker;
  picker.resize(80, 25);
  picker.SetColour(kGold);
  const QImage image = picker.grab().toImage();
  // The swatch covers x 63 to 77 and y 2 to 22. This point is inside it, the next two are opposite
  // corners of its frame, and x = 61 is just outside.
  EXPECT_EQ(image.pixelColor(70, 12), QColor(255, 215, 0));
  EXPECT_EQ(image.pixelColor(63, 2), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(77, 22), QColor(Qt::black));
  EXPECT_NE(image.pixelColor(61, 12), QColor(255, 215, 0));

  // In text mode the swatch shows the text colour, and "Automatic" shows the system's.
  picker.SetMode(CButtonColourPicker::kModeText);
  picker.SetColour(kBlue);
  EXPECT_EQ(picker.grab().toImage().pixelColor(70, 12), QColor(0, 0, 255));
  // The default colour is a marker for no choice of one's own, so the swatch has to look up a real
  // colour to show.
  picker.SetColour(kDefaultColour);
  EXPECT_EQ(picker.grab().toImage().pixel(70, 12), QApplication::palette().color(QPalette::ButtonText).rgb());
}

TEST_F(PickerFixture, ClickDropsThePopupBelowThePickerWithItsColour) {
  m_picker->SetColour(kRed);
  CColourPopupWnd* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(m_picker->IsPopupOpen());
  EXPECT_TRUE(popup->isVisible());
  EXPECT_EQ(popup->geometry().topLeft(), m_picker->mapToGlobal(QPoint(0, m_picker->height())));
  // Red is box 16 of the table. On opening, the chosen box and the current one are the same; they
  // part once the mouse or a key moves the current one.
  EXPECT_EQ(popup->GetChosenBox(), 16);
  EXPECT_EQ(popup->GetCurrentBox(), 16);
  // Opening reports the drop-down only, with no change of colour.
  EXPECT_EQ(m_notices, (std::vector<Notice>{{kColourDropDown, kRed, 2254}}));
  // A second click while it is open makes no second popup.
  m_picker->DropDown();
  EXPECT_EQ(m_picker->GetPopup(), popup);
}

TEST_F(PickerFixture, EscapeAfterMovingOverBoxesRestoresTheInitialColour) {
  m_picker->SetColour(kRed);
  // With tracking on, the picker takes on the colour of each box the mouse passes, so a cancel has
  // something to undo.
  m_picker->SetTrackSelection(true);
  QPointer<CColourPopupWnd> popup = Open();
  MoveTo(popup, Centre(popup, 25));
  EXPECT_EQ(m_picker->GetColour(), kGold);  // tracking
  MoveTo(popup, Centre(popup, 13));
  MoveTo(popup, Centre(popup, 13));  // the same box again: no new notice
  MoveTo(popup, Centre(popup, kBoxCustom));
  EXPECT_EQ(m_picker->GetColour(), kRed);  // the custom box stands for the initial colour
  Key(popup, Qt::Key_Escape);

  EXPECT_EQ(m_picker->GetColour(), kRed);
  EXPECT_FALSE(m_picker->IsPopupOpen());
  // Four moves give only three changes, because the repeated box is silent. The close-up comes
  // before the final notice, and Escape adds no further change since the colour is back at red
  // already.
  const std::vector<Notice> expected{{kColourDropDown, kRed, 2254},   {kColourSelChange, kGold, 2254},
                                     {kColourSelChange, kBlue, 2254}, {kColourSelChange, kRed, 2254},
                                     {kColourCloseUp, kRed, 2254},    {kColourSelEndCancel, kRed, 2254}};
  EXPECT_EQ(m_notices, expected);
  EXPECT_TRUE(Deleted(popup));
}

TEST_F(PickerFixture, WithoutTrackingTheColourWaitsForTheChoice) {
  m_picker->SetColour(kRed);
  QPointer<CColourPopupWnd> popup = Open();
  MoveTo(popup, Centre(popup, 13));
  EXPECT_EQ(m_picker->GetColour(), kRed);
  ReleaseAt(popup, Centre(popup, 13));
  EXPECT_EQ(m_picker->GetColour(), kBlue);
  // Hovering over blue adds nothing to the list; the single change comes with the release, before
  // the close-up and the final notice.
  const std::vector<Notice> expected{{kColourDropDown, kRed, 2254},
                                     {kColourSelChange, kBlue, 2254},
                                     {kColourCloseUp, kBlue, 2254},
                                     {kColourSelEndOk, kBlue, 2254}};
  EXPECT_EQ(m_notices, expected);
  EXPECT_TRUE(Deleted(popup));
  // Once closed, the picker opens a fresh popup again.
  EXPECT_NE(Open(), nullptr);
}

TEST_F(PickerFixture, ReleaseOutsideCancels) {
  m_picker->SetColour(kRed);
  m_picker->SetTrackSelection(true);
  QPointer<CColourPopupWnd> popup = Open();
  // Tracking turns the picker black first, so the red found afterwards shows that the cancel
  // restored it.
  MoveTo(popup, Centre(popup, 0));
  // Left of the popup and 30 pixels below it, so no box can be hit.
  ReleaseAt(popup, QPoint(-10, popup->height() + 30));
  EXPECT_EQ(m_picker->GetColour(), kRed);
  ASSERT_GE(m_notices.size(), 2u);
  EXPECT_EQ(m_notices.back(), (Notice{kColourSelEndCancel, kRed, 2254}));
  EXPECT_TRUE(Deleted(popup));
}

TEST_F(PickerFixture, KeysMoveAndEnterChooses) {
  m_picker->SetColour(MakeColourRef(0, 0, 0));
  // Black is box 0. There are eight boxes to a row, so Right leads to 1 and Down to 1 + 8 = 9.
  QPointer<CColourPopupWnd> popup = Open();
  Key(popup, Qt::Key_Right);
  Key(popup, Qt::Key_Down);
  EXPECT_EQ(popup->GetCurrentBox(), 9);
  Key(popup, Qt::Key_Return);
  EXPECT_EQ(m_picker->GetColour(), MakeColourRef(255, 104, 32));
  EXPECT_EQ(m_notices.back(), (Notice{kColourSelEndOk, MakeColourRef(255, 104, 32), 2254}));
}

TEST_F(PickerFixture, TheDefaultBoxChoosesTheDefaultValue) {
  m_picker->SetColour(kRed);
  QPointer<CColourPopupWnd> popup = Open();
  MoveTo(popup, Centre(popup, kBoxDefault));
  ReleaseAt(popup, Centre(popup, kBoxDefault));
  // What is stored is the default marker itself, not the colour it is drawn with. That is why the
  // reopened popup can find the default box again.
  EXPECT_EQ(m_picker->GetColour(), kDefaultColour);
  EXPECT_EQ(m_notices.back(), (Notice{kColourSelEndOk, kDefaultColour, 2254}));
  // Reopened with the default value, the default box is the chosen one.
  EXPECT_EQ(Open()->GetChosenBox(), kBoxDefault);
}

TEST_F(PickerFixture, MoreColoursRunsTheColourDialogFromTheInitialColour) {
  std::vector<COLORREF> started;
  // Stands for the user's answer in the colour dialog; an empty one means the dialog was
  // cancelled. The lambda holds it by reference, so resetting it further down changes what the
  // next run returns.
  std::optional<COLORREF> answer = kOdd;
  CColourPopupWnd::SetColourDialog([&](COLORREF initial, QWidget*) {
    started.push_back(initial);
    return answer;
  });
  m_picker->SetColour(kRed);
  QPointer<CColourPopupWnd> popup = Open();
  MoveTo(popup, Centre(popup, kBoxCustom));
  ReleaseAt(popup, Centre(popup, kBoxCustom));
  // The dialog must have run once, starting from the colour the picker had when the popup opened.
  EXPECT_EQ(started, std::vector<COLORREF>{kRed});
  EXPECT_EQ(m_picker->GetColour(), kOdd);
  EXPECT_EQ(m_notices.back(), (Notice{kColourSelEndOk, kOdd, 2254}));
  EXPECT_TRUE(Deleted(popup));

  // A colour outside the table: only the custom box is chosen. Cancelling the dialog cancels.
  answer.reset();
  m_notices.clear();
  popup = Open();
  EXPECT_EQ(popup->GetChosenBox(), kBoxCustom);
  // The custom box is already the current one, so Space opens the dialog with no move before it.
  Key(popup, Qt::Key_Space);
  EXPECT_EQ(started.size(), 2u);
  EXPECT_EQ(m_picker->GetColour(), kOdd);
  // A cancelled dialog closes the popup as well, and no change of colour is reported.
  const std::vector<Notice> expected{
      {kColourDropDown, kOdd, 2254}, {kColourCloseUp, kOdd, 2254}, {kColourSelEndCancel, kOdd, 2254}};
  EXPECT_EQ(m_notices, expected);
}

TEST_F(PickerFixture, AColourOutsideTheTableWithoutCustomTextChoosesNoBox) {
  // An empty text removes its box from the popup, so a colour outside the table is left with no
  // box to stand for it.
  m_picker->SetCustomText(QString());
  m_picker->SetDefaultText(QString());
  m_picker->SetColour(kOdd);
  CColourPopupWnd* popup = Open();
  EXPECT_EQ(popup->GetChosenBox(), kBoxNone);
  EXPECT_FALSE(popup->GetLayout().hasCustom);
  EXPECT_FALSE(popup->GetLayout().hasDefault);
  // Five rows of 18 pixels and 4 more make 94; any extra row for a default or custom box would
  // show up here.
  EXPECT_EQ(popup->height(), 5 * 18 + 4);
  // Enter with no box keeps the colour.
  Key(popup, Qt::Key_Enter);
  EXPECT_EQ(m_picker->GetColour(), kOdd);
  // Enter ends the choice as accepted, not as cancelled, even though no box was current.
  EXPECT_EQ(m_notices.back().message, kColourSelEndOk);
}

TEST_F(PickerFixture, NearTheBottomOfTheScreenThePopupOpensAbove) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // The picker starts 20 pixels down the window and is 25 high, so, window frame aside, about 16
  // pixels remain below it. Five rows of boxes alone need 90, so the popup cannot fit there.
  m_window->move(screen.left() + 50, screen.bottom() - 60);
  m_picker->move(10, 20);
  const QRect pickerRect(m_picker->mapToGlobal(QPoint(0, 0)), m_picker->size());
  ASSERT_LT(pickerRect.bottom(), screen.bottom());
  CColourPopupWnd* popup = Open();
  // bottom() is the last row inside the popup, so a difference of 1 means the two touch with no
  // gap and no overlap.
  EXPECT_EQ(popup->geometry().bottom(), pickerRect.top() - 1);
  EXPECT_EQ(popup->geometry().left(), pickerRect.left());
}

TEST_F(PickerFixture, PaintsColoursAndMarksTheChosenAndTheCurrentBox) {
  m_picker->SetColour(kRed);
  CColourPopupWnd* popup = Open();
  // Makes box 13 current while 16 stays chosen, so the two looks can be seen on separate boxes in
  // one picture.
  MoveTo(popup, Centre(popup, 13));
  const QImage image = popup->grab().toImage();
  // Palette colours carry more than 8 bits; the picture holds 8 per channel.
  const auto colour = [&image](const QPoint& at) { return image.pixel(at); };
  const auto role = [popup](QPalette::ColorRole r) { return popup->palette().color(r).rgb(); };
  const auto& layout = popup->GetLayout();
  // A sample from across the table, with its first and last box. The centre of a box lies inside
  // its swatch, clear of the frame and edges.
  for (int box : {0, 13, 16, 26, 39}) {
    EXPECT_EQ(colour(layout.BoxRect(box).center()), ToQColor(CColourPopupWnd::kColours[box].colour).rgb()) << box;
  }
  // Swatch frame, inset by margin + 1, in the shadow colour.
  const QRect red = layout.BoxRect(16);
  EXPECT_EQ(colour(red.topLeft() + QPoint(3, 3)), role(QPalette::Dark));
  // Chosen but not current: light face, sunken edge (dark on top).
  EXPECT_EQ(colour(red.topLeft() + QPoint(1, 1)), role(QPalette::Midlight));
  // Five pixels along the top row keeps clear of the corner, where two sides of the edge meet.
  EXPECT_EQ(colour(red.topLeft() + QPoint(5, 0)), role(QPalette::Dark));
  // Current: button face, raised edge (light on top, dark below).
  const QRect blue = layout.BoxRect(13);
  EXPECT_EQ(colour(blue.topLeft() + QPoint(1, 1)), role(QPalette::Button));
  EXPECT_EQ(colour(blue.topLeft() + QPoint(5, 0)), role(QPalette::Light));
  EXPECT_EQ(colour(blue.bottomLeft() + QPoint(5, 0)), role(QPalette::Dark));
  // A plain box: neither edge.
  const QRect black = layout.BoxRect(0);
  EXPECT_EQ(colour(black.topLeft() + QPoint(5, 0)), role(QPalette::Button));
  // The raised edge around the popup.
  EXPECT_EQ(colour({0, 0}), role(QPalette::Midlight));
  // The far corner is sampled at width - 1 and height - 1, the last pixel of the picture.
  EXPECT_EQ(colour({image.width() - 1, image.height() - 1}), role(QPalette::Shadow));
}

TEST_F(PickerFixture, ColourBoxesTellTheirNames) {
  CColourPopupWnd* popup = Open();
  const QPoint at = Centre(popup, 24);
  // Asks for the tip directly, so there is no wait for the hover delay.
  QHelpEvent help(QEvent::ToolTip, at, popup->mapToGlobal(at));
  QCoreApplication::sendEvent(popup, &help);
  EXPECT_EQ(QToolTip::text(), "Pink");
  // The tip is shared by the whole application and would otherwise stay up for the next case.
  QToolTip::hideText();
}

}  // namespace
