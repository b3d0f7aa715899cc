#pragma once
// A tab bar whose tabs show and hide page windows that live beside it (the main dialog's panes,
// the pages of the cell pads), and whose tabs can be disabled: choosing a disabled tab leaves the
// page that was shown.

#include <QTabBar>
#include <array>

class CPageTabCtrl : public QTabBar {
  Q_OBJECT

 public:
  static constexpr int kMaxTabs = 16;

  explicit CPageTabCtrl(QWidget* parent = nullptr);
  ~CPageTabCtrl() override;

  // Inserts a tab that carries page; returns index + 1.
  int AddTab(int index, const QString& text, QWidget* page);
  void SetTabText(int index, const QString& text);
  // Shows only that tab's page and selects the tab.
  void SetActiveTab(int index);
  // Hides the page shown so far, selects the tab and shows its page.
  void SelectTab(int index);
  void EnableTab(int index, bool enable);
  bool IsTabEnabled(int index) const;

  QWidget* GetPage(int index) const;
  int GetTabCount() const { return m_nTabCount; }
  int GetCurrentTab() const { return m_nCurrentTab; }
  int GetPreviousTab() const { return m_nPreviousTab; }

  // Draws one tab's face: the button face with the text centred a little low, grey when the tab
  // is disabled.
  void DrawItem(QPainter& painter, const QRect& rect, int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void OnSelChange(int index);
  void ShowPage(int index, bool show) const;
  void SelectQuietly(int index);

  std::array<bool, kMaxTabs> m_bTabEnabled;
  int m_nTabCount = 0;
  int m_nCurrentTab = 0;
  int m_nPreviousTab = 0;
};
