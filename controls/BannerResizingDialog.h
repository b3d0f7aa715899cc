#pragma once
// The base of the resizable dialogs: the same banner as CBannerDialog, with a window that the user
// can resize in the directions the dialog allows; the banner always spans the whole width.

#include "controls/BannerDialog.h"

class CBannerResizingDialog : public CBannerDialog {
  Q_OBJECT

 public:
  CBannerResizingDialog(int templateId, QWidget* parent = nullptr);
  ~CBannerResizingDialog() override;

  // Which directions the user may resize in; the other keeps the size the dialog opened with.
  void SetResizable(bool horizontal, bool vertical);
  bool IsResizableHorizontally() const { return m_bHorizontal; }
  bool IsResizableVertically() const { return m_bVertical; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ApplyResizeLimits();

  bool m_bHorizontal = true;
  bool m_bVertical = true;
};
