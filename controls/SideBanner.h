#pragma once
// The banner strip along the top edge of the program's dialogs: a title, the product icon and a
// background picture of our own (a gradient with a faint board pattern).

#include <QIcon>
#include <QString>
#include <QWidget>

class CSideBanner : public QWidget {
  Q_OBJECT

 public:
  // The child id the banner window has in every dialog.
  static constexpr int kBannerId = 0xFFF0;
  static constexpr int kHeight = 52;

  explicit CSideBanner(QWidget* parent = nullptr);

  void SetTitle(const QString& title);
  QString GetTitle() const { return m_strTitle; }
  void SetIcon(const QIcon& icon);
  const QIcon& GetIcon() const { return m_icon; }
  // The id of the background picture (ours: one design for every dialog).
  void SetBitmap(int id);
  int GetBitmap() const { return m_nBitmap; }
  void SetStyleFlags(int flags) { m_nStyleFlags = flags; }
  int GetStyleFlags() const { return m_nStyleFlags; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  QFont TitleFont() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString m_strTitle;
  QIcon m_icon;
  int m_nBitmap = 0;
  int m_nStyleFlags = 0;
};
