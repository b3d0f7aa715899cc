/*
 * Checks dialogs that carry a banner across their top: what the set-up puts in the banner, when
 * that set-up runs, and where the banner lies after the dialog is shown or resized. One small
 * template builds the same dialog on either the fixed or the resizing base, so both go through the
 * same path from construction to first show. The last case paints a banner alone, with no dialog
 * around it.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QVBoxLayout>

#include "controls/BannerDialog.h"
#include "controls/BannerResizingDialog.h"
#include "controls/SideBanner.h"

namespace {

// A dialog as the program's dialogs are made: controls in the body, its own title over the banner.
template <typename Base>
class CTitledDialog : public Base {
 public:
  // Base is a template parameter, so its members must be named through Base:: or the compiler does
  // not look for them there.
  CTitledDialog() : Base(221) {
    auto* layout = new QVBoxLayout(Base::GetBody());
    m_pLabel = new QLabel(QStringLiteral("A label of the dialog"), Base::GetBody());
    layout->addWidget(m_pLabel);
  }
  int inits = 0;
  QLabel* m_pLabel;

 protected:
  bool OnInitDialog() override {
    // The base set-up comes first; the title set after it is the one the banner is expected to
    // keep.
    Base::OnInitDialog();
    ++inits;
    Base::SetBannerTitle(QStringLiteral("Get Solving Technique"));
    return true;
  }
};

TEST(BannerDialog, SetsUpTheBannerWithTheProductTextIconAndPicture) {
  CBannerDialog dialog(257);
  EXPECT_TRUE(dialog.InitDialog());
  const CSideBanner* banner = dialog.GetBanner();
  EXPECT_EQ(banner->GetTitle(), QStringLiteral("Tavrune Sudoku 2.6b"));
  EXPECT_FALSE(banner->GetIcon().isNull());
  EXPECT_EQ(banner->GetBitmap(), 134);
  EXPECT_EQ(banner->GetStyleFlags(), 4);
  EXPECT_EQ(banner->property("controlId").toInt(), 0xFFF0);
  EXPECT_EQ(dialog.GetTemplateId(), 257);
}

TEST(BannerDialog, RunsItsSetUpOnceBeforeItIsFirstShown) {
  CTitledDialog<CBannerDialog> dialog;
  EXPECT_EQ(dialog.inits, 0);
  dialog.show();
  EXPECT_EQ(dialog.inits, 1);
  dialog.hide();
  dialog.show();
  // Neither a second show nor a direct call may run the set-up again, so the count stays at 1.
  dialog.InitDialog();
  EXPECT_EQ(dialog.inits, 1);
  EXPECT_EQ(dialog.GetBanner()->GetTitle(), QStringLiteral("Get Solving Technique"));
}

TEST(BannerDialog, PutsTheBannerAboveTheControlsAcrossTheWholeWidth) {
  CTitledDialog<CBannerDialog> dialog;
  dialog.show();
  const QRect banner = dialog.GetBanner()->geometry();
  EXPECT_EQ(banner.top(), 0);
  EXPECT_EQ(banner.width(), dialog.width());
  EXPECT_EQ(banner.height(), CSideBanner::kHeight);
  const QPoint label = dialog.m_pLabel->mapTo(&dialog, QPoint(0, 0));
  EXPECT_GE(label.y(), banner.bottom());
  // A fixed-size dialog keeps the size of its contents.
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
}

TEST(BannerResizingDialog, KeepsTheBannerAsWideAsTheWindow) {
  CTitledDialog<CBannerResizingDialog> dialog;
  dialog.show();
  dialog.resize(dialog.width() + 150, dialog.height() + 60);
  // No event loop runs here, so pending layout work is applied by hand before the banner is
  // measured.
  dialog.layout()->activate();
  EXPECT_EQ(dialog.GetBanner()->width(), dialog.width());
  EXPECT_EQ(dialog.GetBanner()->height(), CSideBanner::kHeight);
  EXPECT_EQ(dialog.GetBanner()->GetTitle(), QStringLiteral("Get Solving Technique"));
}

TEST(BannerResizingDialog, CanBeHeldInOneDirection) {
  CTitledDialog<CBannerResizingDialog> dialog;
  dialog.SetResizable(true, false);
  dialog.show();
  const int height = dialog.height();
  // Both directions are asked to grow by 100, but only the width may follow.
  dialog.resize(dialog.width() + 100, height + 100);
  EXPECT_EQ(dialog.height(), height);
  EXPECT_GT(dialog.width(), dialog.minimumWidth());
}

TEST(SideBanner, PaintsItsTitleOverItsPicture) {
  CSideBanner banner;
  banner.resize(300, CSideBanner::kHeight);
  banner.SetTitle(QStringLiteral("Board Generation"));
  const QImage plain = banner.grab().toImage();
  banner.SetTitle(QString());
  // Same widget and same size as the first picture, so the title is the only thing that can make
  // the two differ.
  const QImage untitled = banner.grab().toImage();
  EXPECT_NE(plain, untitled);
  // The picture is dark enough under the white title at the left.
  EXPECT_LT(qGray(untitled.pixel(5, 5)), 160);
}

}  // namespace
