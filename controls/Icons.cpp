#include "controls/Icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Every icon is drawn on a 32 x 32 design grid and scaled to the size asked for.
constexpr double kGrid = 32.0;

const QColor kOutline(0x30, 0x30, 0x38);
const QColor kBlue(0x2F, 0x6F, 0xC8);
const QColor kGreen(0x2E, 0x9E, 0x4F);
const QColor kRed(0xD0, 0x3A, 0x34);

void DrawBadge(QPainter& p, const QColor& colour) {
  p.setPen(QPen(colour.darker(130), 1.5));
  p.setBrush(colour);
  p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
}

QPen GlyphPen() {
  QPen pen(Qt::white, 4.0);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

// The product picture, a small board: a rounded square split into three boxes each way, two
// cells filled. It is kept as numbers on the design grid because it is drawn twice, by QPainter
// for the windows and as SVG for the desktop's application icon (ProductIconSvg).
struct ProductPicture {
  QRectF frame{2.5, 2.5, 27, 27};
  double frameRadius = 4;
  double penWidth = 1.5;
  QColor ink = kBlue.darker(140);
  QColor paper = Qt::white;
  QColor cornerFill = kBlue.lighter(150);
  std::array<QRectF, 2> cornerCells{QRectF(3.5, 3.5, 8, 8), QRectF(20.5, 20.5, 8, 8)};
  QColor centreFill = kBlue;
  QRectF centreCell{12, 12, 8, 8};
  std::array<double, 2> boxLines{11.5, 20.5};
  double lineFrom = 3, lineTo = 29;
};

void DrawProduct(QPainter& p) {
  const ProductPicture picture;
  p.setPen(QPen(picture.ink, picture.penWidth));
  p.setBrush(picture.paper);
  p.drawRoundedRect(picture.frame, picture.frameRadius, picture.frameRadius);
  p.setBrush(picture.cornerFill);
  p.setPen(Qt::NoPen);
  for (const QRectF& cell : picture.cornerCells) p.drawRect(cell);
  p.setBrush(picture.centreFill);
  p.drawRect(picture.centreCell);
  p.setPen(QPen(picture.ink, picture.penWidth));
  for (double at : picture.boxLines) {
    p.drawLine(QPointF(at, picture.lineFrom), QPointF(at, picture.lineTo));
    p.drawLine(QPointF(picture.lineFrom, at), QPointF(picture.lineTo, at));
  }
}

void DrawOk(QPainter& p) {
  DrawBadge(p, kGreen);
  p.setPen(GlyphPen());
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({QPointF(9, 16.5), QPointF(14, 21.5), QPointF(23, 11)}));
}

void DrawCancel(QPainter& p) {
  DrawBadge(p, kRed);
  p.setPen(GlyphPen());
  p.drawLine(QPointF(11, 11), QPointF(21, 21));
  p.drawLine(QPointF(21, 11), QPointF(11, 21));
}

void DrawStop(QPainter& p) {
  // An octagon with a square inside: the stop sign of the progress dialogs.
  QPolygonF octagon;
  for (int i = 0; i < 8; ++i) {
    const double angle = (22.5 + 45.0 * i) * 3.14159265358979 / 180.0;
    octagon << QPointF(16 + 13.5 * std::cos(angle), 16 + 13.5 * std::sin(angle));
  }
  p.setPen(QPen(kRed.darker(130), 1.5));
  p.setBrush(kRed);
  p.drawPolygon(octagon);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(11, 11, 10, 10), 1.5, 1.5);
}

void DrawCurrentItem(QPainter& p) {
  p.setPen(QPen(kBlue.darker(130), 1.5));
  p.setBrush(kBlue);
  p.drawPolygon(QPolygonF({QPointF(9, 6), QPointF(25, 16), QPointF(9, 26)}));
}

void DrawBox(QPainter& p) {
  p.setPen(QPen(kOutline, 1.5));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(4.5, 4.5, 23, 23), 3, 3);
}

void DrawChecked(QPainter& p) {
  DrawBox(p);
  QPen pen = GlyphPen();
  pen.setColor(kGreen);
  p.setPen(pen);
  p.drawPolyline(QPolygonF({QPointF(9.5, 16.5), QPointF(14, 21), QPointF(22.5, 11)}));
}

void DrawSaveBoard(QPainter& p) {
  // A diskette: a dark body, a light label and the metal shutter.
  p.setPen(QPen(kBlue.darker(150), 1.5));
  p.setBrush(kBlue);
  p.drawPolygon(QPolygonF({QPointF(4, 4), QPointF(24, 4), QPointF(28, 8), QPointF(28, 28), QPointF(4, 28)}));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(8, 16, 16, 10));
  p.setBrush(QColor(0xC8, 0xC8, 0xD0));
  p.drawRect(QRectF(10, 4.8, 11, 7));
  p.setBrush(kOutline);
  p.drawRect(QRectF(17, 6, 2.5, 4.5));
}

void DrawViewAttributes(QPainter& p) {
  // An information badge: the lower-case i.
  DrawBadge(p, kBlue);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(14, 7.5, 4, 4));
  p.drawRoundedRect(QRectF(14, 14, 4, 11), 1.5, 1.5);
}

// Arrows of the list and navigation buttons: a white chevron on a blue badge, pointing at angle
// degrees (0 right, 90 down); a bar closes the way to the end for first and last.
void DrawArrow(QPainter& p, double angle, bool bar) {
  DrawBadge(p, kBlue);
  p.save();
  p.translate(16, 16);
  p.rotate(angle);
  p.setPen(GlyphPen());
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({QPointF(-3, -7), QPointF(4, 0), QPointF(-3, 7)}));
  if (bar) p.drawLine(QPointF(8, -7), QPointF(8, 7));
  p.restore();
}

void DrawMoveUp(QPainter& p) { DrawArrow(p, -90, false); }
void DrawMoveDown(QPainter& p) { DrawArrow(p, 90, false); }
void DrawNext(QPainter& p) { DrawArrow(p, 0, false); }
void DrawPrevious(QPainter& p) { DrawArrow(p, 180, false); }
void DrawLast(QPainter& p) { DrawArrow(p, 0, true); }
void DrawFirst(QPainter& p) { DrawArrow(p, 180, true); }

void DrawNew(QPainter& p) {
  DrawBadge(p, kGreen);
  p.setPen(GlyphPen());
  p.drawLine(QPointF(16, 9), QPointF(16, 23));
  p.drawLine(QPointF(9, 16), QPointF(23, 16));
}

void DrawResetDefaults(QPainter& p) {
  // A circular arrow: back to where things started.
  DrawBadge(p, kBlue);
  p.setPen(GlyphPen());
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(9, 9, 14, 14), 60 * 16, 280 * 16);
  p.drawPolyline(QPolygonF({QPointF(19, 6.5), QPointF(20.5, 10.5), QPointF(16.5, 12)}));
}

void DrawReverse(QPainter& p) {
  DrawBadge(p, kBlue);
  p.setPen(GlyphPen());
  p.drawLine(QPointF(12, 9), QPointF(12, 23));
  p.drawLine(QPointF(20, 9), QPointF(20, 23));
  p.drawPolyline(QPolygonF({QPointF(9, 12), QPointF(12, 9), QPointF(15, 12)}));
  p.drawPolyline(QPolygonF({QPointF(17, 20), QPointF(20, 23), QPointF(23, 20)}));
}

void DrawCopySettings(QPainter& p) {
  // Two sheets, the front one taking the look of the one behind.
  p.setPen(QPen(kOutline, 1.5));
  p.setBrush(kBlue.lighter(160));
  p.drawRoundedRect(QRectF(4.5, 4.5, 16, 19), 2, 2);
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(11.5, 8.5, 16, 19), 2, 2);
}

// A sheet of paper with its boards as small squares; the current choice is drawn in blue.
void DrawPage(QPainter& p, int columns, int rows, bool current) {
  p.setPen(QPen(kOutline, 1.5));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(6.5, 2.5, 19, 27));
  const QColor fill = current ? kBlue : QColor(0xA0, 0xA0, 0xA8);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  const double w = 15.0 / columns, h = 23.0 / rows;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) p.drawRect(QRectF(8.5 + c * w + 0.75, 4.5 + r * h + 0.75, w - 1.5, h - 1.5));
}

template <int Columns, int Rows, bool Current>
void DrawPageOf(QPainter& p) {
  DrawPage(p, Columns, Rows, Current);
}

// A sheet with its left edge at sheetLeft, ruled from linesLeft, and a thick arrow from tailX to
// tipX across it.
void DrawSheetWithArrow(QPainter& p, double sheetLeft, double linesLeft, const QColor& colour, double tailX,
                        double tipX) {
  p.setPen(QPen(kOutline, 1.5));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(sheetLeft, 4.5, 16, 23));
  p.setPen(QPen(kOutline.lighter(160), 1.5));
  for (double y : {10.0, 14.0, 18.0, 22.0}) p.drawLine(QPointF(linesLeft, y), QPointF(linesLeft + 8, y));
  QPen arrow(colour, 3.5);
  arrow.setCapStyle(Qt::RoundCap);
  arrow.setJoinStyle(Qt::RoundJoin);
  p.setPen(arrow);
  p.drawLine(QPointF(tailX, 16), QPointF(tipX, 16));
  p.drawPolyline(QPolygonF({QPointF(tipX - 5, 11), QPointF(tipX, 16), QPointF(tipX - 5, 21)}));
}

void DrawExport(QPainter& p) {
  // A sheet with an arrow leaving it to the right.
  DrawSheetWithArrow(p, 4.5, 8, kGreen, 14, 27);
}

void DrawBrowse(QPainter& p) {
  // An open folder.
  const QColor folder(0xE8, 0xB4, 0x3C);
  p.setPen(QPen(folder.darker(140), 1.5));
  p.setBrush(folder.darker(110));
  p.drawPolygon(
      QPolygonF({QPointF(3, 8), QPointF(12, 8), QPointF(14, 11), QPointF(27, 11), QPointF(27, 26), QPointF(3, 26)}));
  p.setBrush(folder);
  p.drawPolygon(QPolygonF({QPointF(3, 26), QPointF(8, 15), QPointF(30, 15), QPointF(27, 26)}));
}

void DrawImport(QPainter& p) {
  // A sheet with an arrow coming into it from the left: the mirror of the export icon.
  DrawSheetWithArrow(p, 11.5, 16, kBlue, 4, 18);
}

void DrawStart(QPainter& p) {
  // A green badge with the play triangle.
  DrawBadge(p, kGreen);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({QPointF(12.5, 9.5), QPointF(23, 16), QPointF(12.5, 22.5)}));
}

void DrawBatch(QPainter& p) {
  // Three stacked sheets: many boards in one run.
  for (int i = 2; i >= 0; --i) {
    p.setPen(QPen(kOutline, 1.5));
    p.setBrush(i == 0 ? QColor(Qt::white) : QColor(0xE4, 0xE8, 0xF0));
    p.drawRect(QRectF(4.5 + 4 * i, 10.5 - 4 * i, 15, 18));
  }
  p.setPen(QPen(kBlue, 1.5));
  for (double y : {15.0, 19.0, 23.0}) p.drawLine(QPointF(8, y), QPointF(16, y));
}

void DrawSelectionRows(QPainter& p, bool selected) {
  // Three list rows, filled when chosen, outlined when not.
  for (int i = 0; i < 3; ++i) {
    p.setPen(QPen(selected ? kBlue.darker(130) : kOutline.lighter(140), 1.5));
    p.setBrush(selected ? kBlue : QColor(Qt::white));
    p.drawRect(QRectF(3.5, 5.5 + 8 * i, 25, 5));
  }
}

void DrawSelectAll(QPainter& p) { DrawSelectionRows(p, true); }

void DrawUnselectAll(QPainter& p) { DrawSelectionRows(p, false); }

struct IconPainter {
  int id;
  void (*draw)(QPainter&);
};

constexpr IconPainter kPainters[] = {
    {kIconProduct, DrawProduct},
    {kIconChecked, DrawChecked},
    {kIconUnchecked, DrawBox},
    {kIconCancel, DrawCancel},
    {kIconOk, DrawOk},
    {kIconSaveBoard, DrawSaveBoard},
    {kIconViewAttributes, DrawViewAttributes},
    {kIconExport, DrawExport},
    {kIconCurrentItem, DrawCurrentItem},
    {kIconStop, DrawStop},
    {kIconBrowse, DrawBrowse},
    {kIconImport, DrawImport},
    {kIconStart, DrawStart},
    {kIconBatch, DrawBatch},
    {kIconSelectAll, DrawSelectAll},
    {kIconUnselectAll, DrawUnselectAll},
    {kIconMoveDown, DrawMoveDown},
    {kIconMoveUp, DrawMoveUp},
    {kIconResetDefaults, DrawResetDefaults},
    {kIconReverse, DrawReverse},
    {kIconFirst, DrawFirst},
    {kIconLast, DrawLast},
    {kIconNew, DrawNew},
    {kIconNext, DrawNext},
    {kIconPrevious, DrawPrevious},
    {kIconCopySettings, DrawCopySettings},
    {kIconTwoBoards, DrawPageOf<1, 2, false>},
    {kIconTwoBoardsCurrent, DrawPageOf<1, 2, true>},
    {kIconFourBoards, DrawPageOf<2, 2, false>},
    {kIconFourBoardsCurrent, DrawPageOf<2, 2, true>},
    {kIconSixBoards, DrawPageOf<2, 3, false>},
    {kIconSixBoardsCurrent, DrawPageOf<2, 3, true>},
    {kIconTwelveBoards, DrawPageOf<3, 4, false>},
    {kIconTwelveBoardsCurrent, DrawPageOf<3, 4, true>},
};

const IconPainter* FindPainter(int id) {
  const auto found =
      std::find_if(std::begin(kPainters), std::end(kPainters), [id](const IconPainter& e) { return e.id == id; });
  return found == std::end(kPainters) ? nullptr : &*found;
}

}  // namespace

QPixmap TavruneIconPixmap(int id, int size) {
  const IconPainter* painter = FindPainter(id);
  if (!painter || size <= 0) return {};
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / kGrid, size / kGrid);
  painter->draw(p);
  return pixmap;
}

QIcon TavruneIcon(int id) {
  if (!FindPainter(id)) return {};
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64}) icon.addPixmap(TavruneIconPixmap(id, size));
  return icon;
}

QString ProductIconSvg() {
  const ProductPicture picture;
  const auto number = [](double value) { return QString::number(value, 'g', 6); };
  const auto rect = [&](const QRectF& r, const QColor& fill) {
    return QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
        .arg(number(r.x()), number(r.y()), number(r.width()), number(r.height()), fill.name());
  };
  QString svg = QStringLiteral(
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n")
                    .arg(number(kGrid));
  svg += QStringLiteral(
             "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"%6\" stroke=\"%7\" "
             "stroke-width=\"%8\"/>\n")
             .arg(number(picture.frame.x()), number(picture.frame.y()), number(picture.frame.width()),
                  number(picture.frame.height()), number(picture.frameRadius), picture.paper.name(), picture.ink.name(),
                  number(picture.penWidth));
  for (const QRectF& cell : picture.cornerCells) svg += rect(cell, picture.cornerFill);
  svg += rect(picture.centreCell, picture.centreFill);
  for (double at : picture.boxLines) {
    for (const QLineF& line :
         {QLineF(at, picture.lineFrom, at, picture.lineTo), QLineF(picture.lineFrom, at, picture.lineTo, at)})
      svg += QStringLiteral(
                 "  <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" stroke-width=\"%6\" "
                 "stroke-linecap=\"square\"/>\n")
                 .arg(number(line.x1()), number(line.y1()), number(line.x2()), number(line.y2()), picture.ink.name(),
                      number(picture.penWidth));
  }
  svg += QStringLiteral("</svg>\n");
  return svg;
}
