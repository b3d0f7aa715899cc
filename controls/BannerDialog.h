#pragma once
// The base of the fixed-size dialogs that open as windows of their own: a banner strip along the
// top edge with the product title, icon and picture, and below it the dialog's body, where the
// derived dialog puts its controls. OnInitDialog runs once, before the dialog is first shown (or
// when InitDialog is called), so a derived dialog sets its texts there, as it would on Windows.

#include <QDialog>

class CSideBanner;
class QVBoxLayout;

class CBannerDialog : public QDialog {
  Q_OBJECT

 public:
  // The banner's own picture and icon, and the style flags the banner is given.
  static constexpr int kBannerBitmap = 134;
  static constexpr int kBannerIcon = 140;
  static constexpr int kBannerStyleFlags = 4;

  CBannerDialog(int templateId, QWidget* parent = nullptr);
  ~CBannerDialog() override;

  // Runs OnInitDialog unless it ran already; returns its result.
  bool InitDialog();
  bool IsInitialised() const { return m_bInitialised; }

  int GetTemplateId() const { return m_nTemplateId; }
  CSideBanner* GetBanner() const { return m_pBanner; }
  // The widget that holds the dialog's own controls, below the banner.
  QWidget* GetBody() const { return m_pBody; }
  // Replaces the banner's title (each dialog puts its localized title there).
  void SetBannerTitle(const QString& title);

 protected:
  // Sets up the banner; a derived dialog calls it first from its own OnInitDialog.
  virtual bool OnInitDialog();
  void showEvent(QShowEvent* event) override;
  // The resizable base lets the layout follow the window instead of fixing its size.
  void SetFixedToContents(bool fixed);

 private:
  int m_nTemplateId;
  bool m_bInitialised = false;
  bool m_bInitResult = false;
  bool m_bPlaced = false;
  QVBoxLayout* m_pLayout = nullptr;
  CSideBanner* m_pBanner = nullptr;
  QWidget* m_pBody = nullptr;
};
