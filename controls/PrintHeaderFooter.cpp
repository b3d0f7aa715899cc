/*
 * Turns a board's attribute strings into lines of text placed above and below the board, and
 * paints them. Place does the main work: it reads each string, picks a font from the cell size,
 * measures the text on the target device and settles its rectangles. PrintBand paints that list
 * and Bands measures it, so the room kept and the drawing follow the same rules. Page titles take
 * a separate path with a fixed font. The object holds only a reference to the board, which must
 * outlive it and have its geometry set first.
 */
#include "controls/PrintHeaderFooter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <array>

#include "app/logic/OptionsModel.h"
#include "app/logic/Product.h"
#include "controls/ColourRef.h"
#include "controls/DateTime.h"
#include "controls/FontFaces.h"
#include "engine/Language.h"

namespace {

constexpr std::array<const char*, 4> kFontFaces = {"Arial", "Times New Roman", "Courier New", "Bookman Old style"};
constexpr int kLastLevel = 6;
constexpr const char* kProductWebSite = "www.harlox.com";
constexpr COLORREF kBlack = 0x000000;

// The object that each of the six attributes of a header or footer prints, in print order.
constexpr std::array<int, 6> kObjectOfAttribute = {kPrintDate, kPrintTime,    kPrintDateTime,
                                                   kPrintName, kPrintWordoku, kPrintLevel};

int ClampFont(int nFont) { return nFont < 0 ? 0 : (nFont > 3 ? 3 : nFont); }

QFont MakeFont(int nFont, int height, bool bold, bool italic) {
  const int index = ClampFont(nFont);
  QFont font = MakeFaceFont(QString::fromLatin1(kFontFaces[index]));
  // Qt takes only pixel sizes above zero, and small cells can round down to none: size 0 in a cell
  // of 9 gives 1 * 9 / 10 = 0, which becomes 1 here.
  font.setPixelSize(height > 0 ? height : 1);
  font.setWeight(QFont::Weight(bold ? 700 : 400));
  font.setItalic(italic);
  font.setUnderline(false);
  font.setStrikeOut(false);
  return font;
}

// The right and bottom of a CRect lie just outside it, while QRect's right() and bottom() are the
// last pixels inside, so later code adds height() to top() to get the outer edge.
QRect ToQRect(const CRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

Qt::Alignment HorizontalOf(int nAlignment) {
  if (nAlignment == kAlignLeft) return Qt::AlignLeft;
  if (nAlignment == kAlignCentre) return Qt::AlignHCenter;
  return Qt::AlignRight;
}

// One line of text in a band of the board's width; at the top of a band above the board, at the
// bottom of one below it.
void DrawLine(QPainter& dc, const QRect& rect, const std::string& text, Qt::Alignment horizontal, bool above) {
  // Letters sit at the edge away from the board, which leaves the spare height of the line between
  // them and the board. A text wider than the board is not cut off.
  const Qt::Alignment vertical = above ? Qt::AlignTop : Qt::AlignBottom;
  dc.drawText(rect, int(horizontal | vertical | Qt::TextSingleLine) | Qt::TextDontClip, QString::fromStdString(text));
}

}  // namespace

bool CPrintHeaderFooter::ParseAttributes(const std::string& attr, PrintTextAttr& out) {
  // The option page's reader with no fallback: missing numbers read as 0, and the values come out
  // held to the ranges the page offers.
  options::ObjectAttributes a;
  if (!options::ParseObjectAttributes(attr, "", &a)) return false;
  out = PrintTextAttr{a.show, a.colour, a.font, a.size, a.align, a.bold, a.italic};
  return true;
}

const char* CPrintHeaderFooter::FontFace(int nFont) { return kFontFaces[ClampFont(nFont)]; }

CRect CPrintHeaderFooter::BandRect(const CBoard& board, int nBand, int h, bool bTwoLines) {
  // Either height gives a band that touches the board. With the board's top at 100 and h 20, one
  // line spans 80 to 100 and two lines span 60 to 100.
  const int height = bTwoLines ? 2 * h : h;
  CRect r{board.m_geometry.nBoardLeft, 0, board.m_geometry.nBoardRight, 0};
  if (nBand == kBandAbove) {
    r.top = board.m_geometry.nBoardTop - height;
    r.bottom = board.m_geometry.nBoardTop;
  } else {
    r.top = board.m_geometry.nBoardBottom;
    r.bottom = board.m_geometry.nBoardBottom + height;
  }
  return r;
}

std::string CPrintHeaderFooter::LevelName(int nLevel) {
  if (nLevel < 0 || nLevel > kLastLevel) nLevel = 0;
  return LoadText(kStrLevelNameBase + static_cast<unsigned>(nLevel));
}

std::string CPrintHeaderFooter::GetPrintText(int nObject) const {
  std::string date, time;
  switch (nObject) {
    case kPrintDate:
      return GetCurrentDateString(date);
    case kPrintTime:
      return GetCurrentTimeString(time);
    case kPrintDateTime:
      return GetCurrentDateString(date) + " " + GetCurrentTimeString(time);
    case kPrintLevel:
      return LoadText(str::kDifficultyLevel) + ": " + LevelName(m_board.m_nLevel);
    case kPrintName:
      return m_board.m_strName;
    case kPrintWordoku:
      return LoadText(str::kWordokuAssignment) + ": " + m_board.m_strWordokuLetters;
    default:
      return {};
  }
}

std::string CPrintHeaderFooter::ProductLine() { return LoadText(str::kPrintedBy) + " " + kProductText; }

std::string CPrintHeaderFooter::PageTitleProductLine() { return std::string(kProductText) + " - " + kProductWebSite; }

void CPrintHeaderFooter::DrawPrintText(QPainter& dc, const PlacedPrintText& text, int nBand) const {
  dc.save();
  dc.setFont(text.font);
  dc.setPen(ToQColor(text.crColour));
  dc.setBackgroundMode(Qt::TransparentMode);
  // nBand must be the one given to Place: the text is aligned again inside its line here, and the
  // other band would put it at the opposite edge from text.text.
  DrawLine(dc, text.line, text.strText, HorizontalOf(text.nAlignment), nBand == kBandAbove);
  dc.restore();
}

std::vector<PlacedPrintText> CPrintHeaderFooter::Place(const QPaintDevice* device, int nCellSize, int nBand) const {
  std::vector<PlacedPrintText> placed;
  if (!device) return placed;
  const bool above = nBand == kBandAbove;
  const int left = m_board.m_geometry.nBoardLeft,
            width = m_board.m_geometry.nBoardRight - m_board.m_geometry.nBoardLeft;
  const auto runsInto = [](const PlacedPrintText& a, const PlacedPrintText& b, int gap) {
    if (a.strText.empty() || b.strText.empty()) return false;
    // The gap widens both texts, so near misses count too: with a gap of 4, a text ending at 50
    // collides with one starting at 53.
    const bool across =
        a.text.left() < b.text.left() + b.text.width() + gap && b.text.left() < a.text.left() + a.text.width() + gap;
    return across && a.text.top() <= b.text.bottom() && b.text.top() <= a.text.bottom();
  };
  const auto add = [&](std::string text, const PrintTextAttr& attr, bool twoLines) {
    PlacedPrintText t;
    t.strText = std::move(text);
    t.font = MakeFont(attr.nFont, FontHeight(attr.nSize, nCellSize), attr.bBold != 0, attr.bItalic != 0);
    t.crColour = attr.crColour;
    t.nAlignment = attr.nAlignment;
    const QFontMetrics metrics(t.font, device);
    t.line = ToQRect(BandRect(m_board, nBand, metrics.height() * 5 / 4, twoLines));
    const int textWidth = metrics.horizontalAdvance(QString::fromStdString(t.strText));
    int x = left + width - textWidth;
    if (attr.nAlignment == kAlignLeft) x = left;
    if (attr.nAlignment == kAlignCentre) x = left + (width - textWidth) / 2;
    const int y = above ? t.line.top() : t.line.top() + t.line.height() - metrics.height();
    t.text = QRect(x, y, textWidth, metrics.height());
    // Two texts of one band that would share letters' room are never drawn over each other: the
    // later one steps out a line at a time, so the board and the texts before it stay put.
    const int gap = metrics.horizontalAdvance(QLatin1Char(' '));
    // Each move clears the text that was hit and goes only outward, so no text is hit twice. One
    // pass for each placed text and a last one that finds no hit are enough.
    for (std::size_t moves = 0; moves <= placed.size(); ++moves) {
      const auto hit = std::find_if(placed.begin(), placed.end(),
                                    [&](const PlacedPrintText& other) { return runsInto(t, other, gap); });
      if (hit == placed.end()) break;
      const int shift =
          above ? hit->text.top() - (t.line.top() + t.line.height()) : hit->text.bottom() + 1 - t.line.top();
      t.line.translate(0, shift);
      t.text.translate(0, shift);
    }
    placed.push_back(std::move(t));
  };
  // The product line has no attribute string. Being added first, it keeps the line beside the
  // board and later texts give way to it.
  if (above) add(ProductLine(), PrintTextAttr{1, kBlack, 1, 1, kAlignLeft, 1, 0}, false);
  // The strings of a band are read in a row, in the order of kObjectOfAttribute; reordering only
  // one of the two would pair objects with the wrong attributes.
  const int firstAttr = above ? kAttrHeaderDate : kAttrFooterDate;
  for (int i = 0; i < int(kObjectOfAttribute.size()); ++i) {
    const int object = kObjectOfAttribute[i];
    PrintTextAttr attr;
    if (!ParseAttributes(m_board.m_print.strAttr[firstAttr + i], attr) || attr.nShow == 0) continue;
    if (object == kPrintWordoku && !WordokuShown(m_board)) continue;
    // The name alone gets two lines. Its letters sit at the outer edge, so in fonts of like size
    // they clear the texts on the line beside the board.
    add(GetPrintText(object), attr, object == kPrintName);
  }
  return placed;
}

void CPrintHeaderFooter::PrintBand(QPainter& dc, int nBand) const {
  for (const PlacedPrintText& text : Place(dc.device(), m_board.m_geometry.nCellSize, nBand))
    DrawPrintText(dc, text, nBand);
}

PrintBands CPrintHeaderFooter::Bands(const QPaintDevice* device, int nCellSize) const {
  PrintBands bands;
  if (!device) return bands;
  if (m_board.m_printContext.bMultiBoardPage != 0) {
    // The font and the height must stay equal to those in PrintPageTitle, or the title would not
    // match the room kept for it. A font height of 18 gives 20.
    const int h = QFontMetrics(MakeFont(0, 3 * nCellSize / 10, true, false), device).height() * 10 / 9;
    return PrintBands{h, h};
  }
  // The furthest line decides, not the sum: lines starting 20 and 40 above the board need 40.
  // Texts that stepped out are counted where Place left them.
  for (const PlacedPrintText& text : Place(device, nCellSize, kBandAbove))
    bands.nAbove = std::max(bands.nAbove, m_board.m_geometry.nBoardTop - text.line.top());
  for (const PlacedPrintText& text : Place(device, nCellSize, kBandBelow))
    bands.nBelow = std::max(bands.nBelow, text.line.top() + text.line.height() - m_board.m_geometry.nBoardBottom);
  return bands;
}

void CPrintHeaderFooter::PrintHeader(QPainter& dc) const { PrintBand(dc, kBandAbove); }

void CPrintHeaderFooter::PrintFooter(QPainter& dc) const { PrintBand(dc, kBandBelow); }

void CPrintHeaderFooter::PrintPageTitle(QPainter& dc) const {
  dc.save();
  dc.setFont(MakeFont(0, 3 * m_board.m_geometry.nCellSize / 10, true, false));
  dc.setPen(ToQColor(kBlack));
  dc.setBackgroundMode(Qt::TransparentMode);
  const int h = QFontMetrics(dc.font(), dc.device()).height() * 10 / 9;
  const QRect above = ToQRect(BandRect(m_board, kBandAbove, h, false));
  const QRect below = ToQRect(BandRect(m_board, kBandBelow, h, false));
  DrawLine(dc, above, LevelName(m_board.m_nLevel), Qt::AlignRight, true);
  DrawLine(dc, above, m_board.m_strName, Qt::AlignLeft, true);
  DrawLine(dc, below, PageTitleProductLine(), Qt::AlignHCenter, false);
  dc.restore();
}
