#pragma once
// Lets the user pick the technique that Jump to Solving Technique stops at. Every technique is
// listed; only those that the board's logical solve used can be chosen. The choice is kept as
// "LastSolveTech" and chosen first the next time.

#include "app/logic/TechniqueChoice.h"
#include "controls/BannerDialog.h"

class CShadeButton;
class CSolveStats;
class QComboBox;
class QGroupBox;

class CGetTechniqueDlg : public CBannerDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 221;
  static constexpr const char* kSettingLastSolveTech = "LastSolveTech";

  explicit CGetTechniqueDlg(QWidget* parent = nullptr);

  // Inserts the technique's name at index with its id and whether it may be chosen.
  void AddTechnique(int index, int techniqueId, int useCount);
  void LocalizeControls();
  void OnOK();

  QComboBox* GetCombo() const { return m_pCombo; }
  CShadeButton* GetOkButton() const { return m_pOk; }

  // Set by the caller before the dialog opens; not owned.
  const CSolveStats* m_pStats = nullptr;
  // Written by OK.
  int m_nTechnique = 0;

  // Runs the dialog for a solve's statistics; true with the chosen technique on OK.
  static bool Run(QWidget* parent, const CSolveStats& stats, int& technique);

 protected:
  bool OnInitDialog() override;

 private:
  void UpdateOk();

  CShadeButton* m_pOk = nullptr;
  CShadeButton* m_pCancel = nullptr;
  QComboBox* m_pCombo = nullptr;
  QGroupBox* m_pGroup = nullptr;
};
