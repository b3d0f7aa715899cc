#pragma once
// For the board data file tests, headless and in the dialogs: two records (or the data that a
// record keeps of two boards) hold the same board.

#include <gtest/gtest.h>

#include "exchange/logic/BoardDataFile.h"

inline void ExpectSameRecord(const CBoardRecord& a, const CBoardRecord& b) {
  EXPECT_EQ(a.strName, b.strName);
  EXPECT_EQ(a.strDescription, b.strDescription);
  EXPECT_EQ(a.nLevel, b.nLevel);
  ASSERT_EQ(a.nSize, b.nSize);
  for (int x = 0; x < a.nSize; ++x) {
    for (int y = 0; y < a.nSize; ++y) {
      EXPECT_EQ(a.cells[x][y].value, b.cells[x][y].value) << x << "," << y;
      EXPECT_EQ(a.cells[x][y].state, b.cells[x][y].state) << x << "," << y;
    }
  }
  EXPECT_EQ(a.bWordoku, b.bWordoku);
  EXPECT_EQ(a.nAssignmentType, b.nAssignmentType);
  EXPECT_EQ(a.nLocAssignmentType, b.nLocAssignmentType);
  EXPECT_EQ(a.nLocationNbr, b.nLocationNbr);
  EXPECT_EQ(a.strWord, b.strWord);
  EXPECT_EQ(a.strLetters, b.strLetters);
}

// A record rounds an odd board size to 9: the sizes are compared as they stand first.
inline void ExpectSameData(const CBoard& a, const CBoard& b) {
  ASSERT_EQ(a.m_nSize, b.m_nSize);
  ExpectSameRecord(CBoardRecord::FromBoard(a), CBoardRecord::FromBoard(b));
}
