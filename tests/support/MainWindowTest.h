#pragma once
// The main window as the application opens it, for the tests that drive it or its panes.

#include <gtest/gtest.h>

#include "app/TavruneDlg.h"
#include "app/TavruneView.h"
#include "engine/Registry.h"

class MainWindowTest : public ::testing::Test {
 protected:
  // The application makes the settings key before any window opens.
  void SetUp() override {
    RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
    ASSERT_TRUE(m_dialog.OnInitDialog());
  }

  CBoard& Board() { return *m_dialog.GetBoard(); }
  CTavruneView& View() { return *m_dialog.GetView(); }

  CTavruneDlg m_dialog;
};
