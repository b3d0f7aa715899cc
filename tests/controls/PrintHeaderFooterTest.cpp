// The print header and footer: reading the attribute strings, the object texts, the bands that
// they are drawn in, and what a printed board shows above and below itself.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "app/logic/BoardLayout.h"
#include "controls/HintPainter.h"
#include "controls/PrintHeaderFooter.h"
#include "engine/Language.h"

namespace {

COLORREF RefAt(const QImage& image, int x, int y) {
  const QColor c = image.pixelColor(x, y);
  return COLORREF(c.red()) | COLORREF(c.green()) << 8 | COLORREF(c.blue()) << 16;
}

// Counts exact matches, so pixels that antialiasing has mixed with the paper do not add up. A
// rectangle wholly off the image leaves an empty intersection and gives 0.
int CountColour(const QImage& image, const QRect& r, COLORREF colour) {
  int count = 0;
  const QRect clipped = r.intersected(image.rect());
  for (int y = clipped.top(); y <= clipped.bottom(); ++y)
    for (int x = clipped.left(); x <= clipped.right(); ++x)
      if (RefAt(image, x, y) == colour) ++count;
  return count;
}

TEST(PrintHeaderFooter, ParseAttributes) {
  struct Case {
    const char* attr;
    bool ok;
    PrintTextAttr out;
  };
  // The first number is a marker and does not reach the output; the second fills the first member.
  // A string with fewer than eight numbers passes with the marker 10 and fails with 9.
  const Case cases[] = {
      {"10,1,0,3,5,1,1,0", true, {1, 0, 3, 5, 1, 1, 0}},
      {"7,1,255,2,3,2,0,1", true, {1, 255, 2, 3, 2, 0, 1}},   // any marker, with all eight
      {"10,1,16711680", true, {1, 0xFF0000, 0, 0, 0, 0, 0}},  // the rest read as 0
      {"10", true, {0, 0, 0, 0, 0, 0, 0}},
      {"9,1,0,3,5,1,1", false, {}},
      {"", false, {}},
      {"bold", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attr);
    // Starts from values that differ from the zeros a short string must write, so a skipped member
    // would show. The same values are the expected result when the string is refused.
    PrintTextAttr out{-5, 5, 5, 5, 5, 5, 5};
    const PrintTextAttr before = out;
    ASSERT_EQ(CPrintHeaderFooter::ParseAttributes(c.attr, out), c.ok);
    const PrintTextAttr& want = c.ok ? c.out : before;  // a refused string leaves the outputs alone
    EXPECT_EQ(out.nShow, want.nShow);
    EXPECT_EQ(out.crColour, want.crColour);
    EXPECT_EQ(out.nFont, want.nFont);
    EXPECT_EQ(out.nSize, want.nSize);
    EXPECT_EQ(out.nAlignment, want.nAlignment);
    EXPECT_EQ(out.bBold, want.bBold);
    EXPECT_EQ(out.bItalic, want.bItalic);
  }
}

TEST(PrintHeaderFooter, FontsSizesAndBands) {
  EXPECT_STREQ(CPrintHeaderFooter::FontFace(-2), "Arial");
  EXPECT_STREQ(CPrintHeaderFooter::FontFace(1), "Times New Roman");
  EXPECT_STREQ(CPrintHeaderFooter::FontFace(2), "Courier New");
  EXPECT_STREQ(CPrintHeaderFooter::FontFace(7), "Bookman Old style");
  // Both heights fit (size + 1) * cell / 10: size 1 gives 2 * 50 / 10 = 10. The size is thus a
  // step relative to the cell, not a point size.
  EXPECT_EQ(CPrintHeaderFooter::FontHeight(5, 50), 30);  // the default name: 6 * cell / 10
  EXPECT_EQ(CPrintHeaderFooter::FontHeight(1, 50), 10);

  CBoard b;
  b.m_geometry.nBoardLeft = 100, b.m_geometry.nBoardTop = 200, b.m_geometry.nBoardRight = 400,
  b.m_geometry.nBoardBottom = 500;
  auto same = [](CRect r, CRect w) {
    return r.left == w.left && r.top == w.top && r.right == w.right && r.bottom == w.bottom;
  };
  // A band spans the board's width and touches its edge; the last argument doubles the height away
  // from the board. Above, the lower edge stays at 200 while the upper one moves from 180 to 160.
  EXPECT_TRUE(same(CPrintHeaderFooter::BandRect(b, kBandAbove, 20, false), {100, 180, 400, 200}));
  EXPECT_TRUE(same(CPrintHeaderFooter::BandRect(b, kBandAbove, 20, true), {100, 160, 400, 200}));
  EXPECT_TRUE(same(CPrintHeaderFooter::BandRect(b, kBandBelow, 20, false), {100, 500, 400, 520}));
  EXPECT_TRUE(same(CPrintHeaderFooter::BandRect(b, kBandBelow, 20, true), {100, 500, 400, 540}));
}

TEST(PrintHeaderFooter, ObjectTexts) {
  CBoard b;
  b.m_strName = "Sunday Special";
  b.m_nLevel = 4;
  b.m_strWordokuLetters = "FLAMINGOS";
  // Built once and used across the changes below: the level text follows m_nLevel when that is
  // changed later, so the object reads the board when asked for a text, and the board must outlive
  // it.
  const CPrintHeaderFooter hf(b);
  EXPECT_EQ(hf.GetPrintText(kPrintName), "Sunday Special");
  EXPECT_EQ(hf.GetPrintText(kPrintLevel), "Difficulty Level: Hard");
  EXPECT_EQ(hf.GetPrintText(kPrintWordoku), "Wordoku Assignment: FLAMINGOS");
  const std::string date = hf.GetPrintText(kPrintDate);
  EXPECT_FALSE(date.empty());
  EXPECT_FALSE(hf.GetPrintText(kPrintTime).empty());
  EXPECT_EQ(hf.GetPrintText(kPrintDateTime).rfind(date + " ", 0), 0u);
  EXPECT_EQ(hf.GetPrintText(5), "");
  b.m_nLevel = 9;  // no such level: its name is not some other text of the table
  EXPECT_EQ(hf.GetPrintText(kPrintLevel), "Difficulty Level: Unspecified");

  // The switch is made on the language object, not on hf, and the texts follow at the next call.
  // English has to be put back, because the product line below is compared with English words.
  ASSERT_TRUE(CLanguage::GetLanguage()->SetLanguage("French"));
  b.m_nLevel = 4;
  EXPECT_EQ(hf.GetPrintText(kPrintLevel).rfind(LoadText(str::kDifficultyLevel) + ": ", 0), 0u);
  EXPECT_NE(hf.GetPrintText(kPrintLevel), "Difficulty Level: Hard");
  CLanguage::GetLanguage()->SetLanguage("English");
  EXPECT_EQ(CPrintHeaderFooter::ProductLine(), "Printed by Tavrune Sudoku 2.6b");
}

// A board printed on an image: the print-rendering flag makes the painter print.
struct Printed {
  CBoard board;
  QImage image{600, 1000, QImage::Format_RGB32};

  // The attribute strings start out readable but with the show flag at 0, so a test prints just
  // the objects it switches on. The product line is drawn all the same.
  Printed() {
    board.m_nEntryMode = 1;
    board.m_printContext.bPrintRendering = 1;
    board.m_strName = "Sunday Special";
    board.m_print.strAttr.fill("10,0,0,0,1,0,0,0");
  }
  // Wipes the image first, so that a second call does not count ink of the first. Layout has to
  // run before the painter, and before Above and Below are used, since it sets the geometry they
  // read.
  void Paint() {
    image.fill(Qt::white);
    CBoardLayout::Layout(board, image.width(), image.height(), CBoardLayout::kSingleBoard);
    CHintPainter painter(board);
    QPainter dc(&image);
    painter.Paint(dc);
  }
  // The strip ends on the row before nBoardTop: with the top at 200 and cells of 20, two lines
  // cover rows 160 to 199.
  QRect Above(int lines) const {
    const int cell = board.m_geometry.nCellSize;
    return QRect(board.m_geometry.nBoardLeft, board.m_geometry.nBoardTop - lines * cell,
                 board.m_geometry.nBoardRight - board.m_geometry.nBoardLeft, lines * cell);
  }
  QRect Below(int lines) const {
    return QRect(board.m_geometry.nBoardLeft, board.m_geometry.nBoardBottom + 1,
                 board.m_geometry.nBoardRight - board.m_geometry.nBoardLeft, lines * board.m_geometry.nCellSize);
  }
};

// Each object in its own colour, so that the pixels tell which one was printed where.
TEST(PrintHeaderFooter, HeaderAndFooterObjectsFollowTheirShowFlags) {
  constexpr COLORREF kNameRed = 0x0000FF, kLevelBlue = 0xFF0000;
  Printed p;
  // After the marker come show flag, colour, font, size, alignment, bold and italic. Here the name
  // is red (255) and centred (1), the level blue (16711680) and at the right (2).
  p.board.m_print.strAttr[kAttrHeaderName] = "10,1,255,3,5,1,1,0";
  p.board.m_print.strAttr[kAttrFooterLevel] = "10,1,16711680,1,2,2,1,0";
  p.Paint();
  EXPECT_GT(CountColour(p.image, p.Above(2), kNameRed), 0);
  EXPECT_EQ(CountColour(p.image, p.Below(2), kNameRed), 0);
  EXPECT_GT(CountColour(p.image, p.Below(1), kLevelBlue), 0);
  EXPECT_EQ(CountColour(p.image, p.Above(2), kLevelBlue), 0);
  // The default header name is centred: nothing of it reaches the board's left quarter.
  QRect left = p.Above(2);
  left.setWidth(left.width() / 8);
  EXPECT_EQ(CountColour(p.image, left, kNameRed), 0);
  // The product line is there in black, at the left.
  EXPECT_GT(CountColour(p.image, left, 0x000000), 0);

  p.board.m_print.strAttr[kAttrHeaderName] = "10,0,255,3,5,1,1,0";
  p.board.m_print.strAttr[kAttrFooterLevel] = "11,1,16711680,1,2,2,1";  // unreadable: not drawn
  p.Paint();
  EXPECT_EQ(CountColour(p.image, p.Above(2), kNameRed), 0);
  EXPECT_EQ(CountColour(p.image, p.Below(1), kLevelBlue), 0);
}

TEST(PrintHeaderFooter, WordokuObjectOnlyForLetters) {
  constexpr COLORREF kGreen = 0x00C000;
  struct Case {
    int wordoku, viewMode;
    bool printed;
  };
  // The show flag is 1 in all three cases, so the board decides: either m_bWordoku or m_nViewMode
  // is enough, and with both at 0 the object is left out.
  for (const Case& c : {Case{0, 0, false}, Case{1, 0, true}, Case{0, 1, true}}) {
    SCOPED_TRACE(c.wordoku * 10 + c.viewMode);
    Printed p;
    p.board.m_bWordoku = c.wordoku;
    p.board.m_nViewMode = c.viewMode;
    p.board.m_print.strAttr[kAttrFooterWordoku] = "10,1,49152,0,1,0,0,0";
    p.Paint();
    EXPECT_EQ(CountColour(p.image, p.Below(1), kGreen) > 0, c.printed);
  }
}

// The smallest rectangle around the pixels of one colour; empty when there are none.
QRect InkOf(const QImage& image, const QRect& r, COLORREF colour) {
  // QRect's union returns the other operand when one is null, so the first hit sets the rectangle
  // and later ones extend it.
  QRect ink;
  const QRect clipped = r.intersected(image.rect());
  for (int y = clipped.top(); y <= clipped.bottom(); ++y)
    for (int x = clipped.left(); x <= clipped.right(); ++x)
      if (RefAt(image, x, y) == colour) ink |= QRect(x, y, 1, 1);
  return ink;
}

TEST(PrintHeaderFooter, TextsOfOneBandThatWouldOverlapStepOutALineAwayFromTheBoard) {
  constexpr COLORREF kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00C000;
  // Footer: the Wordoku letters at the left, the level at the right, large enough to meet in the
  // middle of the board's width; then small enough to share the line.
  for (const int size : {4, 0}) {
    SCOPED_TRACE(size);
    Printed p;
    p.board.m_bWordoku = 1;
    p.board.m_strWordokuLetters = "ABCDEFGHI";
    p.board.m_print.strAttr[kAttrFooterWordoku] = "10,1,255,0," + std::to_string(size) + ",0,1,0";
    p.board.m_print.strAttr[kAttrFooterLevel] = "10,1,16711680,0," + std::to_string(size) + ",2,1,0";
    p.Paint();
    const QRect letters = InkOf(p.image, p.Below(3), kRed), level = InkOf(p.image, p.Below(3), kBlue);
    // Empty rectangles do not intersect, so both inks must be found before the overlap check means
    // anything.
    ASSERT_FALSE(letters.isEmpty());
    ASSERT_FALSE(level.isEmpty());
    EXPECT_FALSE(letters.intersects(level)) << "the two footer texts are drawn over each other";

    const CPrintHeaderFooter texts(p.board);
    const auto placed = texts.Place(&p.image, p.board.m_geometry.nCellSize, kBandBelow);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].line.top(), p.board.m_geometry.nBoardBottom) << "the first text keeps its line";
    if (size == 4) {
      // The step is taken from the first text's own bottom, not from its line's. bottom() is the
      // last row inside, hence the + 1: a text ending on row 529 puts the next line at 530.
      EXPECT_EQ(placed[1].line.top(), placed[0].text.bottom() + 1) << "the level takes the next line down";
      EXPECT_GT(level.top(), letters.bottom());
    } else {
      EXPECT_EQ(placed[1].line.top(), p.board.m_geometry.nBoardBottom) << "texts with room between them share the line";
    }
    const PrintBands bands = texts.Bands(&p.image, p.board.m_geometry.nCellSize);
    // nBelow is measured from the board's bottom to the end of the second line. With the board
    // ending at 500 and that line on row 539, it is 539 + 1 - 500 = 40.
    EXPECT_EQ(bands.nBelow, placed[1].line.bottom() + 1 - p.board.m_geometry.nBoardBottom)
        << "the layout keeps room for both";
  }

  // Header: the centred Wordoku letters would run into the product line; they step up above it
  // and stay clear of the name's two lines.
  Printed p;
  p.board.m_bWordoku = 1;
  p.board.m_strWordokuLetters = "ABCDEFGHI";
  p.board.m_print.strAttr[kAttrHeaderName] = "10,1,255,3,5,1,1,0";
  p.board.m_print.strAttr[kAttrHeaderWordoku] = "10,1,49152,0,2,1,1,0";
  p.Paint();
  const QRect product = InkOf(p.image, p.Above(3), 0x000000), letters = InkOf(p.image, p.Above(3), kGreen),
              name = InkOf(p.image, p.Above(3), kRed);
  ASSERT_FALSE(product.isEmpty());
  ASSERT_FALSE(letters.isEmpty());
  ASSERT_FALSE(name.isEmpty());
  EXPECT_FALSE(letters.intersects(product));
  EXPECT_FALSE(letters.intersects(name));
  EXPECT_LT(letters.bottom(), product.top());
}

TEST(PrintHeaderFooter, MultiBoardPagesGetATitleInsteadOfHeaderAndFooter) {
  constexpr COLORREF kNameRed = 0x0000FF;
  Printed p;
  p.board.m_printContext.bMultiBoardPage = 1;
  p.board.m_nLevel = 6;
  p.board.m_print.strAttr[kAttrHeaderName] = "10,1,255,3,5,1,1,0";
  p.image.fill(Qt::white);
  // Laid out here and not through Printed::Paint, which would lay out a single board. The page is
  // 1200 wide but the image 600, so ink past column 599 is not counted.
  CBoardLayout::Layout(p.board, 1200, 1000, 41);
  {
    CHintPainter painter(p.board);
    QPainter dc(&p.image);
    painter.Paint(dc);
  }
  // The name's show flag is 1 and its colour red, so the missing red shows that bMultiBoardPage
  // overrides the object; the title is looked for in black.
  EXPECT_EQ(CountColour(p.image, p.Above(2), kNameRed), 0) << "no header object";
  const QRect above = p.Above(1), below = p.Below(1);
  const QRect leftQuarter(above.left(), above.top(), above.width() / 4, above.height());
  const QRect rightQuarter(above.right() - above.width() / 4, above.top(), above.width() / 4, above.height());
  EXPECT_GT(CountColour(p.image, leftQuarter, 0x000000), 0) << "the name at the left";
  EXPECT_GT(CountColour(p.image, rightQuarter, 0x000000), 0) << "the level at the right";
  EXPECT_GT(CountColour(p.image, below, 0x000000), 0) << "the product line below";
}

TEST(PrintHeaderFooter, PrintsABoardToPdf) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("board.pdf"));
  CBoard board;
  board.m_strName = "Sunday Special";
  board.m_print.strAttr[kAttrFooterDateTime] = "10,1,0,1,2,0,1,0";
  {
    // The resolution is set before the layout, since width() and height() are in device pixels
    // that depend on it. The scope closes the painter and then the writer, which completes the
    // file before it is read.
    QPdfWriter writer(path);
    writer.setResolution(150);
    QPainter dc(&writer);
    CBoardLayout::Layout(board, writer.width(), writer.height(), CBoardLayout::kSingleBoard);
    CHintPainter painter(board);
    ASSERT_TRUE(painter.Paint(dc));
    // This test does not set bPrintRendering; after painting to the PDF device m_bPrinting is
    // still expected to be set.
    EXPECT_TRUE(board.m_bPrinting);
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_GT(bytes.size(), 1000);
}

}  // namespace
