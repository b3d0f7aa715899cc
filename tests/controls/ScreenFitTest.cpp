// Where a window may lie: inside the screen's available area together with the frame that the
// window manager puts around it.

#include <gtest/gtest.h>

#include <QWidget>

#include "controls/ScreenFit.h"

namespace {

TEST(ScreenFitTest, AWindowAndItsFrameStayInsideTheArea) {
  const QRect area(0, 0, 1600, 1000);
  const struct {
    const char* what;
    QRect window;
    QMargins frame;
    QRect fitted;
  } cases[] = {
      // A window grown downwards moves up until its frame's bottom edge is the screen's.
      {"grown below", QRect(300, 160, 1074, 850), QMargins(1, 20, 1, 5), QRect(300, 145, 1074, 850)},
      // A title bar taller than the allowance still stays on the screen.
      {"tall title", QRect(300, 10, 1074, 850), QMargins(1, 40, 1, 5), QRect(300, 40, 1074, 850)},
      {"off the right", QRect(900, 100, 1000, 600), QMargins(4, 24, 4, 4), QRect(596, 100, 1000, 600)},
      // Larger than the screen: as large as the area leaves room for, frame included.
      {"too large", QRect(0, 0, 2000, 1200), QMargins(1, 20, 1, 5), QRect(1, 20, 1598, 975)},
      {"fits", QRect(100, 100, 800, 600), ScreenFit::kFrameAllowance, QRect(100, 100, 800, 600)},
  };
  for (const auto& c : cases) {
    const QRect fitted = ScreenFit::FitRect(c.window, area, c.frame);
    EXPECT_EQ(fitted, c.fitted) << c.what;
    EXPECT_TRUE(area.contains(fitted.marginsAdded(c.frame))) << c.what;
  }
}

TEST(ScreenFitTest, AWindowWithoutAFrameYetCountsTheAllowance) {
  QWidget hidden;
  EXPECT_EQ(ScreenFit::FrameMargins(&hidden), ScreenFit::kFrameAllowance);
  EXPECT_EQ(ScreenFit::FrameMargins(nullptr), ScreenFit::kFrameAllowance);
}

}  // namespace
