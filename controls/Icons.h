#pragma once
// The program's own icons, drawn with QPainter so that they stay sharp at every size and share one
// look: flat colours, a round badge for the actions, a soft outline.

#include <QIcon>
#include <QPixmap>
#include <QString>

enum IconId : int {
  kIconProduct = 140,
  kIconChecked = 160,
  kIconUnchecked = 161,
  kIconCancel = 300,
  kIconOk = 301,
  kIconSaveBoard = 373,
  kIconViewAttributes = 395,
  kIconExport = 398,
  kIconMoveDown = 367,
  kIconMoveUp = 368,
  kIconResetDefaults = 369,
  kIconReverse = 371,
  kIconFirst = 375,
  kIconLast = 376,
  kIconNew = 377,
  kIconNext = 378,
  kIconPrevious = 379,
  kIconCurrentItem = 439,
  kIconCopySettings = 453,
  kIconStop = 443,
  // A page of boards, plain and marked as the current choice.
  kIconTwoBoards = 466,
  kIconTwoBoardsCurrent = 467,
  kIconFourBoards = 468,
  kIconFourBoardsCurrent = 469,
  kIconSixBoards = 470,
  kIconSixBoardsCurrent = 471,
  kIconTwelveBoards = 480,
  kIconTwelveBoardsCurrent = 481,
  kIconBrowse = 445,
  kIconImport = 399,
  kIconStart = 442,
  kIconBatch = 446,
  kIconSelectAll = 448,
  kIconUnselectAll = 449,
};

// The icon of a resource id; a null icon for an id that has none.
QIcon TavruneIcon(int id);
QPixmap TavruneIconPixmap(int id, int size);
// The product picture (kIconProduct) as an SVG document on its 32 x 32 design grid: the same
// shapes and colours, for the desktop's application icon.
QString ProductIconSvg();
