/*
 * Checks that a worker pool runs numbered jobs on several threads while their results are handed,
 * in job order, to a taker on the calling thread. Run gets a job count (0 for no end), the job,
 * the taker and an optional idle callback; a false from the taker or the callback ends the run, as
 * does an exception in a job. Further tests cover the engine host that jobs see, the thread count
 * read from the environment, and random streams seeded by job number.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/Host.h"
#include "engine/Random.h"
#include "engine/WorkerPool.h"
#include "support/TestHost.h"

namespace {

// Jobs that end in an order of their own: the later ones are quicker.
int SlowForEarlyJobs(std::int64_t number) {
  // Job 1 sleeps 3800 microseconds and job 19 only 200, so with several workers later jobs finish
  // first and the pool has to put the results back in order.
  std::this_thread::sleep_for(std::chrono::microseconds(200 * (20 - number % 20)));
  return static_cast<int>(number * number);
}

TEST(WorkerPool, ResultsReachTheCallingThreadInJobOrder) {
  for (int workers : {1, 3, 8}) {
    CWorkerPool<int> pool(workers);
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<std::int64_t> order;
    bool onCaller = true;
    const std::int64_t taken = pool.Run(
        60, [](int, std::int64_t number) { return SlowForEarlyJobs(number); },
        [&](std::int64_t number, int& result) {
          // onCaller and order are shared without a lock, which holds only because the taker runs
          // on the calling thread.
          onCaller = onCaller && std::this_thread::get_id() == caller;
          EXPECT_EQ(result, number * number);
          order.push_back(number);
          return true;
        },
        nullptr);
    EXPECT_EQ(taken, 60);
    ASSERT_EQ(order.size(), 60u) << workers;
    // Job numbers start at 1, so index i holds number i + 1.
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], static_cast<std::int64_t>(i) + 1);
    EXPECT_TRUE(onCaller);
  }
}

TEST(WorkerPool, TheTakerEndsARunWithoutEndAndTheWorkersStop) {
  CWorkerPool<int> pool(4);
  std::atomic<int> started{0};
  const std::int64_t taken = pool.Run(
      0,
      [&](int, std::int64_t number) {
        ++started;
        return static_cast<int>(number);
      },
      [](std::int64_t number, int&) { return number < 25; }, nullptr);
  // The result the taker refuses still counts as taken: 1 to 24 return true and 25 returns false.
  EXPECT_EQ(taken, 25);
  // The workers run ahead only by a few jobs each.
  EXPECT_LE(started.load(), 25 + 4 * CWorkerPoolCore::kJobsAheadPerWorker + 4);
}

TEST(WorkerPool, ASearchUnderWayGivesUpWhenTheRunStops) {
  // A job that runs until the engine's pump says the program is ending, as a long search does.
  CWorkerPool<int> pool(3);
  const auto begin = std::chrono::steady_clock::now();
  int idles = 0;
  // The taker never stops this run. The idle callback does, by returning false on its third call,
  // after which PumpMessages in the jobs has to return false too, or they would loop for ever.
  pool.Run(
      0,
      [](int, std::int64_t) {
        while (EngineHost().PumpMessages()) std::this_thread::yield();
        return 0;
      },
      [](std::int64_t, int&) { return true; }, [&] { return ++idles < 3; });
  EXPECT_EQ(idles, 3);
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(5));
  EXPECT_TRUE(EngineHost().PumpMessages()) << "the calling thread keeps the program's host";
}

TEST(WorkerPool, MessageBoxesOfTheWorkersAreShownByTheCallingThread) {
  TestHost().answer = IDNO;
  CWorkerPool<int> pool(4);
  // Each job waits for the answer to its own box, so IDNO has to travel from the test host back to
  // the worker and on to the taker as the job's result.
  pool.Run(
      8, [](int, std::int64_t number) { return EngineHost().MessageBox("job " + std::to_string(number), MB_YESNO); },
      [](std::int64_t, int& answer) {
        EXPECT_EQ(answer, IDNO);
        return true;
      },
      nullptr);
  ASSERT_EQ(TestHost().messages.size(), 8u);
}

TEST(WorkerPool, AJobThatThrowsEndsTheRunAndTheCallerGetsTheError) {
  CWorkerPool<int> pool(4);
  EXPECT_THROW(pool.Run(
                   100,
                   [](int, std::int64_t number) {
                     // Thrown on a worker thread, where it would end the program if it escaped;
                     // the pool has to carry it over and throw it again from Run.
                     if (number == 7) throw std::runtime_error("no memory");
                     return 0;
                   },
                   [](std::int64_t, int&) { return true; }, nullptr),
               std::runtime_error);
}

TEST(WorkerPool, TheThreadCountFollowsTheEnvironment) {
  // A number above the limit is cut to 256 instead of being ignored.
  const std::vector<std::pair<const char*, int>> cases = {{"1", 1}, {"7", 7}, {"300", 256}};
  for (const auto& [text, count] : cases) {
    setenv("TAVRUNE_THREADS", text, 1);
    EXPECT_EQ(WorkerThreadCount(), count) << text;
  }
  for (const char* ignored : {"0", "-2", "many", "4x", ""}) {
    setenv("TAVRUNE_THREADS", ignored, 1);
    EXPECT_GE(WorkerThreadCount(), 1) << ignored;
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of one thread.
    EXPECT_EQ(WorkerThreadCount(), static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))) << ignored;
  }
  unsetenv("TAVRUNE_THREADS");
}

TEST(WorkerPool, AJobsRandomDrawsDependOnItsNumberAlone) {
  Random::InjectSeed(99);
  const std::uint32_t seed = Random::RunSeed();
  const auto draws = [seed](std::int64_t job) {
    // The stream supplies Rand for as long as it lives, so both draws below come from this job's
    // seed, whichever worker runs it.
    Random::CStream stream(Random::JobSeed(seed, static_cast<std::uint64_t>(job)));
    Random::SeedFromClock(65);  // a reseed inside a job leaves its stream alone
    // Two draws in one number; in 64 bits, since a draw times 100000 passes an int.
    const std::int64_t first = Random::Rand();
    return first * 100000 + Random::Rand();
  };
  std::vector<std::int64_t> alone;
  // The reference values are drawn one after another on this thread; the pool's six workers must
  // produce the same list.
  for (std::int64_t job = 1; job <= 40; ++job) alone.push_back(draws(job));
  CWorkerPool<std::int64_t> pool(6);
  std::vector<std::int64_t> pooled;
  pool.Run(
      40, [&](int, std::int64_t job) { return draws(job); },
      [&](std::int64_t, std::int64_t& value) {
        pooled.push_back(value);
        return true;
      },
      nullptr);
  EXPECT_EQ(pooled, alone);
  EXPECT_NE(alone[0], alone[1]);
}

}  // namespace
