#pragma once
// The long runs (batch solving, special generation, multi-board pages, the off-line run) share
// this pool: jobs numbered 1, 2, 3 ... are done on worker threads, each worker with board and
// solver objects of its own, and their results reach the calling thread strictly in job order, so
// that a run on many threads decides exactly what the same run on one thread decides.
//
// Only the calling thread talks to the program: while the workers run, it takes the results,
// calls the idle callback (progress, message pumping, the stop check) and carries out what the
// engine on a worker asks of its host (message boxes, debug output). On a worker the engine's
// host pumps nothing: its PumpMessages answers false once the run is stopping, so that a search
// under way gives up at its next pump.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class IEngineHost;

// The number of worker threads of a long run: TAVRUNE_THREADS when it holds a number from 1 up
// (tests and benchmarks pin it), else the machine's hardware threads.
int WorkerThreadCount();
// The workers of one run: the count its caller asked for (0: WorkerThreadCount()), never more
// than the run has jobs, never fewer than one.
int WorkersForRun(int asked, std::int64_t jobs);

class CWorkerPoolCore {
 public:
  // Called on the calling thread at least every kIdleInterval while the run lasts; false ends it.
  using Idle = std::function<bool()>;
  static constexpr std::chrono::milliseconds kIdleInterval{10};
  // How many jobs each worker may have done ahead of the results taken, by default: enough that
  // one slow job seldom holds the others up, few enough that a run that ends early drops little
  // work. Runs whose results are small allow more.
  static constexpr std::int64_t kJobsAheadPerWorker = 16;

  int Workers() const { return m_nWorkers; }
  // Asks the run to end: no job starts any more, and the searches under way give up. Any thread.
  void Stop();
  bool IsStopping() const { return m_bStop.load(std::memory_order_relaxed); }
  // From a worker: runs call on the calling thread and waits until it has run.
  void CallOnCaller(const std::function<void()>& call);

 protected:
  CWorkerPoolCore(int workers, std::int64_t jobsAheadPerWorker);
  ~CWorkerPoolCore();
  CWorkerPoolCore(const CWorkerPoolCore&) = delete;
  CWorkerPoolCore& operator=(const CWorkerPoolCore&) = delete;

  // Starts the workers on jobs 1 .. lastJob (no end when lastJob is below 1).
  void Start(std::int64_t lastJob, std::function<void(int worker, std::int64_t number)> job);
  // Waits until the job after the last one taken has its result (true), serving the workers'
  // host calls and calling idle meanwhile. False once the run is over or stopping.
  bool WaitForNext(const Idle& idle);
  // The next job's result was taken: the workers may go on past the window.
  void CountTaken();
  // Ends the workers and joins them; rethrows what a job threw when rethrow is set.
  void Finish(bool rethrow);
  // With m_mutex held: whether job number has its result.
  virtual bool HasResultLocked(std::int64_t number) const = 0;

  std::mutex m_mutex;
  std::condition_variable m_callerWake;
  std::int64_t m_nTaken = 0;

 private:
  class CWorkerHost;
  void WorkerLoop(int worker);
  void ServeCallsLocked(std::unique_lock<std::mutex>& lock);

  int m_nWorkers;
  std::int64_t m_nLastJob = 0;
  std::int64_t m_nNextJob = 1;
  std::int64_t m_nJobsAhead;
  std::int64_t m_nWindow = 1;
  std::function<void(int, std::int64_t)> m_job;
  std::atomic<bool> m_bStop{false};
  std::condition_variable m_workerWake;
  std::condition_variable m_callDone;
  std::vector<std::thread> m_threads;
  int m_nRunning = 0;
  int m_nWindowWaiters = 0;
  std::exception_ptr m_error;
  struct PendingCall {
    const std::function<void()>* call;
    bool* done;
  };
  std::vector<PendingCall> m_calls;
  IEngineHost* m_pCallerHost = nullptr;
  std::vector<std::unique_ptr<CWorkerHost>> m_hosts;
};

// Jobs that give a Result each: Run hands the results to take(number, result) on the calling
// thread in job order; take answers false to end the run there, and the jobs after it are dropped.
template <typename Result>
class CWorkerPool : public CWorkerPoolCore {
 public:
  using Work = std::function<Result(int worker, std::int64_t number)>;
  using Take = std::function<bool(std::int64_t number, Result& result)>;

  explicit CWorkerPool(int workers, std::int64_t jobsAheadPerWorker = kJobsAheadPerWorker)
      : CWorkerPoolCore(workers, jobsAheadPerWorker) {}
  ~CWorkerPool() { Finish(false); }

  // lastJob below 1 runs jobs until take or idle ends the run. Returns the number of jobs taken.
  std::int64_t Run(std::int64_t lastJob, const Work& work, const Take& take, const Idle& idle) {
    m_results.clear();
    Start(lastJob, [this, &work](int worker, std::int64_t number) {
      Result result = work(worker, number);
      {
        std::lock_guard lock(m_mutex);
        m_results.emplace(number, std::move(result));
      }
      m_callerWake.notify_all();
    });
    while (WaitForNext(idle)) {
      std::optional<Result> next;
      std::int64_t number = 0;
      {
        std::lock_guard lock(m_mutex);
        number = m_nTaken + 1;
        auto it = m_results.find(number);
        next.emplace(std::move(it->second));
        m_results.erase(it);
      }
      CountTaken();
      if (!take(number, *next)) Stop();
    }
    Finish(true);
    m_results.clear();
    return m_nTaken;
  }

 private:
  bool HasResultLocked(std::int64_t number) const override { return m_results.count(number) != 0; }
  std::map<std::int64_t, Result> m_results;
};
