// The stored window placement text: what parses, and which windows may be restored.

#include <gtest/gtest.h>

#include "app/logic/WindowPlacement.h"

namespace {

TEST(WindowPlacementTest, ParsesExactlyTenNumbers) {
  struct Case {
    const char* text;
    bool ok;
  };
  const Case cases[] = {{"2,3,-1,-1,-8,-8,10,20,810,620", true},
                        {"0,1,-1,-1,-1,-1,10,20,810", false},
                        {"0,1,-1,-1,-1,-1,10,20,810,620,5", false},
                        {"0,1,x,-1,-1,-1,10,20,810,620", false},
                        // Each number must fit its 32-bit type.
                        {"0,1,-1,-1,-1,-1,0,0,99999999999,10", false},
                        {"4294967296,1,-1,-1,-1,-1,10,20,810,620", false},
                        {"0,-1,-1,-1,-1,-1,10,20,810,620", false},
                        {"4294967295,1,-2147483648,-1,-1,-1,-10,20,810,2147483647", true},
                        {"", false}};
  for (const Case& c : cases) {
    WindowPlacement placement;
    EXPECT_EQ(WindowPlacement::Parse(c.text, &placement), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(placement.Format(), c.text);
    }
  }
}

TEST(WindowPlacementTest, OnlyAWindowThatCanBeShownIsSensible) {
  struct Case {
    const char* text;
    bool sensible;
  };
  const Case cases[] = {
      {"0,1,-1,-1,-1,-1,40,50,1240,850", true},
      {"0,1,-1,-1,-1,-1,-100,-100,100,100", true},             // partly off the desktop
      {"0,1,-1,-1,-1,-1,0,0,8192,8192", true},                 // the largest
      {"0,1,-1,-1,-1,-1,0,0,8193,600", false},                 // wider than any screen
      {"0,1,-1,-1,-1,-1,-2147483648,0,2147483647,10", false},  // right - left overflows an int
      {"0,1,-1,-1,-1,-1,100,100,100,500", false},              // no width
      {"0,1,-1,-1,-1,-1,500,100,100,500", false},              // negative width
      {"0,1,-1,-1,-1,-1,5000,5000,5800,5600", false},          // nowhere on the desktop
  };
  for (const Case& c : cases) {
    WindowPlacement placement;
    ASSERT_TRUE(WindowPlacement::Parse(c.text, &placement)) << c.text;
    EXPECT_EQ(placement.IsSensible(0, 0, 1600, 1000), c.sensible) << c.text;
  }
}

}  // namespace
