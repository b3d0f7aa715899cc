/*
 * Checks the colour popup's table, geometry and key handling by calling static functions of the
 * class and the layout value they return, so no popup window is opened. Boxes are plain integers
 * throughout: 0 to 39 run row by row, eight to a row, and kBoxDefault, kBoxCustom and kBoxNone
 * stand for the two text boxes and for no box. Flags tell the functions which text boxes exist,
 * and many cases differ only in these. Layout results feed HitTest and BoxRect, which must agree
 * with each other.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "controls/ColourPopupWnd.h"

namespace {

using Popup = CColourPopupWnd;

TEST(ColourPopupTable, HoldsFortyDistinctNamedColours) {
  ASSERT_EQ(Popup::kColours.size(), 40u);
  EXPECT_EQ(Popup::kNumRows, 5);
  EXPECT_EQ(Popup::kColours[1].colour, 0x00002AA5u);  // Brown: red 165, green 42
  // Red is the low byte: 0xD4FF7F is red 127, green 255, blue 212.
  EXPECT_EQ(Popup::kColours[20].colour, 0x00D4FF7Fu);
  // The comparison is exact, so the trailing space belongs to the stored name.
  EXPECT_STREQ(Popup::kColours[35].name, "Pale green ");
  EXPECT_STREQ(Popup::kColours[39].name, "White");
  // A colour must lead back to one box only.
  QSet<COLORREF> seen;
  for (const NamedColour& c : Popup::kColours) seen.insert(c.colour);
  EXPECT_EQ(seen.size(), 40);
}

TEST(ColourPopupSelection, FindsTheBoxOfTheInitialColour) {
  struct Case {
    COLORREF colour;
    bool hasDefault, hasCustom;
    int box;
  };
  // A grid colour wins over the custom box. The default colour falls back from the default box to
  // the custom box to none; an unlisted colour goes to the custom box or none.
  for (const Case& c : {
           Case{kDefaultColour, true, true, kBoxDefault},
           Case{kDefaultColour, false, true, kBoxCustom},
           Case{kDefaultColour, false, false, kBoxNone},
           Case{MakeColourRef(255, 0, 0), true, true, 16},
           Case{MakeColourRef(0, 0, 0), false, false, 0},
           Case{MakeColourRef(255, 255, 255), true, true, 39},
           Case{MakeColourRef(1, 2, 3), true, true, kBoxCustom},
           Case{MakeColourRef(1, 2, 3), true, false, kBoxNone},
       }) {
    EXPECT_EQ(Popup::FindBoxForColour(c.colour, c.hasDefault, c.hasCustom), c.box)
        << std::hex << c.colour << " " << c.hasDefault << c.hasCustom;
  }
}

TEST(ColourPopupSelection, BoxesStandForTheirColours) {
  // This colour is not in the table, so getting it back proves that it came from the argument.
  const COLORREF initial = MakeColourRef(1, 2, 3);
  EXPECT_EQ(Popup::ColourOfBox(13, initial), MakeColourRef(0, 0, 255));
  EXPECT_EQ(Popup::ColourOfBox(kBoxDefault, initial), kDefaultColour);
  EXPECT_EQ(Popup::ColourOfBox(kBoxCustom, initial), initial);
  EXPECT_EQ(Popup::ColourOfBox(kBoxNone, initial), initial);
  EXPECT_EQ(Popup::NameOfBox(9, "A", "M"), "Orange");
  EXPECT_EQ(Popup::NameOfBox(kBoxDefault, "A", "M"), "A");
  EXPECT_EQ(Popup::NameOfBox(kBoxCustom, "A", "M"), "M");
}

TEST(ColourPopupLayout, GridAloneIsEightByFiveBoxesInsideTheMargin) {
  const Popup::Layout layout = Popup::ComputeLayout({100, 50}, 2, {}, {}, false, false);
  EXPECT_EQ(layout.boxSize, 18);
  EXPECT_EQ(layout.window, QRect(100, 50, 8 * 18 + 4, 5 * 18 + 4));
  // Boxes are measured from the popup's own corner, while the window rectangle carries the screen
  // position (100, 50).
  EXPECT_EQ(layout.BoxRect(0), QRect(2, 2, 18, 18));
  // 39 = 4 x 8 + 7, hence row 4, column 7.
  EXPECT_EQ(layout.BoxRect(39), QRect(2 + 7 * 18, 2 + 4 * 18, 18, 18));
  // An absent text box and an index past the grid both give a null rectangle.
  EXPECT_EQ(layout.BoxRect(kBoxDefault), QRect());
  EXPECT_EQ(layout.BoxRect(40), QRect());
}

TEST(ColourPopupLayout, TextBoxesWidenThePopupAndHitTestFindsEveryBox) {
  // Text 15 high: each text band is 15 + 4 x 2 + 2 = 25 high; the wide custom text sets the width.
  const Popup::Layout layout = Popup::ComputeLayout({0, 0}, 2, {60, 15}, {200, 15}, true, true);
  EXPECT_EQ(layout.window.size(), QSize(204, 25 + 94 + 25));
  // The default box is stretched to the wider custom text, and its 21 is the 25 high band less the
  // margin of 2 at top and bottom.
  EXPECT_EQ(layout.defaultBox, QRect(2, 2, 200, 21));
  EXPECT_EQ(layout.customBox, QRect(2, 25 + 94 + 2, 200, 21));
  const QPoint origin = layout.gridOrigin;
  // The grid keeps its 144 width and is centred, which puts its corner at (30, 27).
  EXPECT_EQ(origin, QPoint((204 - 144) / 2, 25 + 2));

  struct Case {
    QPoint point;
    int box;
  };
  // Boxes own their left and top edges: offset 17 is still box 0, offset 18 is box 1. Offset (55,
  // 37) is column 3, row 2, so 2 x 8 + 3 = 19. Points beside the grid or in the outer margin hit
  // nothing.
  for (const Case& c : {
           Case{{100, 10}, kBoxDefault},
           Case{{5, 130}, kBoxCustom},
           Case{origin + QPoint(0, 0), 0},
           Case{origin + QPoint(17, 17), 0},
           Case{origin + QPoint(18, 0), 1},
           Case{origin + QPoint(7 * 18 + 9, 4 * 18 + 9), 39},
           Case{origin + QPoint(3 * 18 + 1, 2 * 18 + 1), 19},
           Case{origin + QPoint(-1, 5), kBoxNone},
           Case{origin + QPoint(8 * 18, 5), kBoxNone},
           Case{{1, 1}, kBoxNone},
       }) {
    EXPECT_EQ(layout.HitTest(c.point), c.box) << c.point.x() << "," << c.point.y();
  }
  for (int i = 0; i < Popup::kNumColours; ++i) EXPECT_EQ(layout.HitTest(layout.BoxRect(i).center()), i);
}

TEST(ColourPopupLayout, WideMarginsShrinkTheBoxes) {
  // 18 - 2 x 6 - 2 = 4 leaves too little for a colour: the box becomes 2 x 6 + 7.
  EXPECT_EQ(Popup::ComputeLayout({}, 6, {}, {}, false, false).boxSize, 19);
  // Here 18 - 2 x 5 - 2 = 6 is still enough, so the normal size stays.
  EXPECT_EQ(Popup::ComputeLayout({}, 5, {}, {}, false, false).boxSize, 18);
}

TEST(ColourPopupLayout, KeepsThePopupOnTheScreen) {
  const QRect screen(0, 0, 800, 600);
  // The picker ends at 560 + 25 = 585, the top of a popup opened directly beneath it.
  const QRect picker(700, 560, 80, 25);
  struct Case {
    QRect window, placed;
  };
  // Sideways the window slides just far enough: 800 - 150 = 650. The fourth case needs both
  // corrections, 650 across and 560 - 100 = 460 down.
  for (const Case& c : {
           Case{QRect(10, 100, 150, 100), QRect(10, 100, 150, 100)},
           Case{QRect(700, 100, 150, 100), QRect(650, 100, 150, 100)},
           Case{QRect(-20, 100, 150, 100), QRect(0, 100, 150, 100)},
           // Past the bottom: above the picker, its lower edge against the picker's top.
           Case{QRect(700, 585, 150, 100), QRect(650, 460, 150, 100)},
           // Fits neither below nor above: pinned to the top.
           Case{QRect(0, 585, 150, 700), QRect(0, 0, 150, 700)},
       }) {
    EXPECT_EQ(Popup::KeepOnScreen(c.window, screen, picker), c.placed) << c.window.x() << "," << c.window.y();
  }
}

TEST(ColourPopupKeys, ArrowsWalkTheGridThroughBothTextBoxesAndWrap) {
  struct Case {
    int from;
    Popup::Direction direction;
    bool hasDefault, hasCustom;
    int to;
  };
  // Left and right follow one ring: default box, 0 to 39, custom box. Up and down step by eight,
  // so 35 + 8 leaves the grid for the custom box. Up from the custom box lands on 32, the first
  // box of the last row. With no text boxes the column is kept on wrapping: 5 goes up to 37 and
  // back.
  for (const Case& c : {
           Case{0, Popup::kRight, true, true, 1},
           Case{7, Popup::kRight, true, true, 8},
           Case{39, Popup::kRight, true, true, kBoxCustom},
           Case{kBoxCustom, Popup::kRight, true, true, kBoxDefault},
           Case{kBoxDefault, Popup::kRight, true, true, 0},
           Case{kBoxDefault, Popup::kLeft, true, true, kBoxCustom},
           Case{0, Popup::kLeft, false, false, 39},
           Case{39, Popup::kRight, false, false, 0},
           Case{3, Popup::kDown, true, true, 11},
           Case{35, Popup::kDown, true, true, kBoxCustom},
           Case{kBoxCustom, Popup::kDown, true, true, kBoxDefault},
           Case{kBoxDefault, Popup::kDown, true, true, 0},
           Case{5, Popup::kUp, true, true, kBoxDefault},
           Case{5, Popup::kUp, false, true, kBoxCustom},
           Case{kBoxCustom, Popup::kUp, true, true, 32},
           Case{5, Popup::kUp, false, false, 37},
           Case{37, Popup::kDown, false, false, 5},
           Case{kBoxNone, Popup::kDown, true, true, 0},
           // A text box the popup does not have counts as no box.
           Case{kBoxCustom, Popup::kRight, true, false, 0},
       }) {
    EXPECT_EQ(Popup::MoveSelection(c.from, c.direction, c.hasDefault, c.hasCustom), c.to)
        << c.from << " dir " << c.direction << " " << c.hasDefault << c.hasCustom;
  }
}

}  // namespace
