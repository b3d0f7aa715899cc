/*
 * Runs numbered jobs on threads that claim the next number under one mutex, while the calling
 * thread loops in WaitForNext, taking results in order. That mutex guards the job counters, the
 * queue of host calls and the first exception. A worker that needs the user queues a call and
 * sleeps until the calling thread has run it, so the calling thread must keep coming back to
 * WaitForNext or Finish. A run goes Start, then WaitForNext and CountTaken in turn, then Finish,
 * which joins the threads.
 */
#include "engine/WorkerPool.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/Host.h"

namespace {

constexpr int kMaxWorkers = 256;

}  // namespace

int WorkerThreadCount() {
  if (const char* pinned = std::getenv("TAVRUNE_THREADS")) {
    char* end = nullptr;
    const long count = std::strtol(pinned, &end, 10);
    // The whole text must be a number: "8" gives 8 and "1000" gives 256, while "8x", "0" and an
    // empty text fall through to the hardware count.
    if (end != pinned && *end == '\0' && count >= 1) return static_cast<int>(std::min<long>(count, kMaxWorkers));
  }
  const unsigned hardware = std::thread::hardware_concurrency();
  // The library answers 0 when it cannot tell the number of hardware threads.
  return hardware == 0 ? 1 : static_cast<int>(std::min<unsigned>(hardware, kMaxWorkers));
}

int WorkersForRun(int asked, std::int64_t jobs) {
  const std::int64_t wanted = asked > 0 ? asked : WorkerThreadCount();
  // Asked for 8 workers with 3 jobs this gives 3; with 0 jobs it still gives 1.
  return static_cast<int>(std::max<std::int64_t>(1, std::min(wanted, jobs)));
}

// The engine's host on a worker: no pumping, and everything that reaches the user goes through
// the calling thread, which shows it with the program's own host.
class CWorkerPoolCore::CWorkerHost final : public IEngineHost {
 public:
  CWorkerHost(CWorkerPoolCore& pool, IEngineHost& caller) : m_pool(pool), m_caller(caller) {}

  int MessageBox(const std::string& text, int type) override {
    int answer = IDOK;
    m_pool.CallOnCaller([&] { answer = m_caller.MessageBox(text, type); });
    return answer;
  }
  int MessageBoxWithCaption(const std::string& text, const std::string& caption, int type) override {
    int answer = IDOK;
    m_pool.CallOnCaller([&] { answer = m_caller.MessageBoxWithCaption(text, caption, type); });
    return answer;
  }
  bool PumpMessages() override { return !m_pool.IsStopping(); }
  void DebugOutput(const std::string& text) override {
    m_pool.CallOnCaller([&] { m_caller.DebugOutput(text); });
  }
  void ShowMultiSolutions(CBoardSolver& solver, CBoard& board, const std::string& exportFolder) override {
    m_pool.CallOnCaller([&] { m_caller.ShowMultiSolutions(solver, board, exportFolder); });
  }
  // A dialog of its own per worker would only flicker: the run shows the progress.
  std::unique_ptr<IGenerationProgress> CreateGenerationProgress(IHostWindow*) override { return nullptr; }

 private:
  CWorkerPoolCore& m_pool;
  IEngineHost& m_caller;
};

CWorkerPoolCore::CWorkerPoolCore(int workers, std::int64_t jobsAheadPerWorker)
    : m_nWorkers(std::clamp(workers, 1, kMaxWorkers)), m_nJobsAhead(std::max<std::int64_t>(1, jobsAheadPerWorker)) {}

CWorkerPoolCore::~CWorkerPoolCore() = default;

void CWorkerPoolCore::Start(std::int64_t lastJob, std::function<void(int, std::int64_t)> job) {
  m_nLastJob = lastJob;
  m_nNextJob = 1;
  m_nTaken = 0;
  // With 4 workers and 16 jobs ahead the window is 64: job 65 cannot start before job 1 has been
  // taken.
  m_nWindow = m_nJobsAhead * m_nWorkers;
  m_job = std::move(job);
  m_bStop = false;
  m_error = nullptr;
  m_pCallerHost = &EngineHost();
  const int workers = lastJob >= 1 ? static_cast<int>(std::min<std::int64_t>(lastJob, m_nWorkers)) : m_nWorkers;
  m_hosts.clear();
  m_nRunning = workers;
  // Every host is in place before the first thread starts, because workers index this vector
  // without the lock and a growing vector would move its elements.
  for (int w = 0; w < workers; ++w) m_hosts.push_back(std::make_unique<CWorkerHost>(*this, *m_pCallerHost));
  for (int w = 0; w < workers; ++w) m_threads.emplace_back([this, w] { WorkerLoop(w); });
}

void CWorkerPoolCore::WorkerLoop(int worker) {
  SetThreadEngineHost(m_hosts[static_cast<std::size_t>(worker)].get());
  for (;;) {
    std::int64_t number = 0;
    {
      std::unique_lock lock(m_mutex);
      const auto noneLeft = [this] { return m_nLastJob >= 1 && m_nNextJob > m_nLastJob; };
      const auto mayGo = [&] { return IsStopping() || noneLeft() || m_nNextJob <= m_nTaken + m_nWindow; };
      if (!mayGo()) {
        ++m_nWindowWaiters;
        m_workerWake.wait(lock, mayGo);
        --m_nWindowWaiters;
      }
      if (IsStopping() || noneLeft()) break;
      number = m_nNextJob++;
    }
    try {
      m_job(worker, number);
    } catch (...) {
      {
        std::lock_guard lock(m_mutex);
        if (!m_error) m_error = std::current_exception();
      }
      // Stop locks m_mutex itself, so the block that stored the exception has to be left first.
      Stop();
      break;
    }
  }
  SetThreadEngineHost(nullptr);
  {
    std::lock_guard lock(m_mutex);
    --m_nRunning;
  }
  m_callerWake.notify_all();
}

void CWorkerPoolCore::Stop() {
  {
    // The flag is atomic, yet it is set under the mutex: otherwise a worker that had just tested
    // its condition could miss the wake-up and sleep on.
    std::lock_guard lock(m_mutex);
    m_bStop = true;
  }
  m_workerWake.notify_all();
  m_callerWake.notify_all();
}

void CWorkerPoolCore::CallOnCaller(const std::function<void()>& call) {
  bool done = false;
  std::unique_lock lock(m_mutex);
  // Both pointers lead to this worker's stack or its caller's, and stay valid because the wait
  // below ends only once done is set, even when the run is stopping.
  m_calls.push_back({&call, &done});
  m_callerWake.notify_all();
  m_callDone.wait(lock, [&] { return done; });
}

void CWorkerPoolCore::ServeCallsLocked(std::unique_lock<std::mutex>& lock) {
  while (!m_calls.empty()) {
    const PendingCall pending = m_calls.front();
    m_calls.erase(m_calls.begin());
    // The call runs unlocked, since it may take long or call Stop; its entry has already left the
    // queue, which other workers may extend meanwhile.
    lock.unlock();
    (*pending.call)();
    lock.lock();
    *pending.done = true;
    m_callDone.notify_all();
  }
}

bool CWorkerPoolCore::WaitForNext(const Idle& idle) {
  using Clock = std::chrono::steady_clock;
  // Kept per thread and not per run, so successive runs on one thread share the idle rhythm.
  static thread_local Clock::time_point lastIdle{};
  std::unique_lock lock(m_mutex);
  for (;;) {
    ServeCallsLocked(lock);
    if (IsStopping() || m_error) return false;
    if (m_nLastJob >= 1 && m_nTaken >= m_nLastJob) return false;
    const Clock::time_point now = Clock::now();
    if (now - lastIdle >= kIdleInterval) {
      lastIdle = now;
      lock.unlock();
      const bool goOn = !idle || idle();
      lock.lock();
      if (!goOn) {
        lock.unlock();
        Stop();
        return false;
      }
      // The lock was open during idle, so calls, stop and errors are looked at again before a
      // result is reported.
      continue;
    }
    if (HasResultLocked(m_nTaken + 1)) return true;
    // No worker is left to deliver the missing result, so waiting would never end.
    if (m_nRunning == 0) return false;
    m_callerWake.wait_until(lock, lastIdle + kIdleInterval);
  }
}

void CWorkerPoolCore::CountTaken() {
  bool waiting = false;
  {
    std::lock_guard lock(m_mutex);
    ++m_nTaken;
    waiting = m_nWindowWaiters > 0;
  }
  // One more job may start; waking every waiting worker at every result costs more than the jobs.
  if (waiting) m_workerWake.notify_one();
}

void CWorkerPoolCore::Finish(bool rethrow) {
  // A second call finds no threads and returns, as when the destructor follows a completed Run.
  if (m_threads.empty()) return;
  Stop();
  {
    // A worker that waits for a message box to be answered must get its answer before it can end.
    std::unique_lock lock(m_mutex);
    while (m_nRunning > 0) {
      ServeCallsLocked(lock);
      if (m_nRunning > 0) m_callerWake.wait(lock, [this] { return m_nRunning == 0 || !m_calls.empty(); });
    }
  }
  for (std::thread& thread : m_threads) thread.join();
  m_threads.clear();
  m_hosts.clear();
  // Threads, hosts and the stored error are cleared before the rethrow, so the pool is already
  // wound down when the exception leaves.
  std::exception_ptr error = m_error;
  m_error = nullptr;
  if (rethrow && error) std::rethrow_exception(error);
}
