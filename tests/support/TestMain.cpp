// Every test runs with its own settings file and program directory in a temporary folder, and
// with the recording host, so that no test touches the user's files or waits on a message box.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Language.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "support/TestHost.h"

namespace {

class CIsolation : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    const std::string dir = MakeTempDir("case");
    setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
    setenv("TAVRUNE_HOME", (dir + "/home").c_str(), 1);
    std::filesystem::create_directories(dir + "/config");
    TestHost().Clear();
    SetEngineHost(&TestHost());
    Settings::ResetDamageReport();
    CLanguage::GetLanguage()->SetLanguage("English");
    Random::InjectSeed(12345);
  }
  void OnTestEnd(const ::testing::TestInfo&) override { Random::ClearInjectedSeed(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new CIsolation);
  return RUN_ALL_TESTS();
}
