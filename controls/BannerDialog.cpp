#include "controls/BannerDialog.h"

#include <QCoreApplication>
#include <QLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "app/logic/Product.h"
#include "controls/Icons.h"
#include "controls/ScreenFit.h"
#include "controls/SideBanner.h"

CBannerDialog::CBannerDialog(int templateId, QWidget* parent) : QDialog(parent), m_nTemplateId(templateId) {
  m_pLayout = new QVBoxLayout(this);
  m_pLayout->setContentsMargins(0, 0, 0, 0);
  m_pLayout->setSpacing(0);
  m_pBanner = new CSideBanner(this);
  m_pBody = new QWidget(this);
  m_pLayout->addWidget(m_pBanner);
  m_pLayout->addWidget(m_pBody, 1);
  SetFixedToContents(true);
}

CBannerDialog::~CBannerDialog() = default;

void CBannerDialog::SetFixedToContents(bool fixed) {
  m_pLayout->setSizeConstraint(fixed ? QLayout::SetFixedSize : QLayout::SetMinimumSize);
}

bool CBannerDialog::InitDialog() {
  if (!m_bInitialised) {
    m_bInitialised = true;
    m_bInitResult = OnInitDialog();
  }
  return m_bInitResult;
}

bool CBannerDialog::OnInitDialog() {
  // The banner sits above the body, so the dialog grows upwards by its height and the controls
  // keep their places relative to each other.
  m_pBanner->SetTitle(QString::fromLatin1(kProductText));
  m_pBanner->SetIcon(TavruneIcon(kBannerIcon));
  m_pBanner->SetBitmap(kBannerBitmap);
  m_pBanner->SetStyleFlags(kBannerStyleFlags);
  setWindowIcon(TavruneIcon(kBannerIcon));
  return true;
}

void CBannerDialog::SetBannerTitle(const QString& title) { m_pBanner->SetTitle(title); }

void CBannerDialog::showEvent(QShowEvent* event) {
  InitDialog();
  // The first time only: a dialog opens centred on its parent and wholly on one screen; after
  // that it stays where the user put it.
  if (!m_bPlaced && !event->spontaneous()) {
    m_bPlaced = true;
    // The texts set while the dialog initialised change what its layout asks for.
    QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
    if (QLayout* layout = this->layout()) layout->activate();
    if (!testAttribute(Qt::WA_Resized)) adjustSize();
    // adjustSize stops at two thirds of the screen; the layout would then widen the dialog after it was
    // placed, past the screen's edge. Take the whole minimum now, so the placement sees the real size.
    resize(size().expandedTo(minimumSizeHint()));
    ScreenFit::PlaceWindow(this, parentWidget());
  }
  QDialog::showEvent(event);
}
