// Time to compute 20 plans of the three-shift problem for growing numbers
// of weeks, through the engine's interface.

#include <mutex>
#include <vector>

#include <benchmark/benchmark.h>

#include "Dravenkor.h"
#include "EngineProblems.h"

namespace {

constexpr int Plans = 20;

// A host's progress object: the two locks are mutexes, the notices do
// nothing.
class MutexProgress final : public ShiftTableMakingProgress {
 public:
  void Start() const override {}
  void Step() const override {}
  void TableFinished() const override {}
  void End() const override {}
  void LockTable() const override { m_Table.lock(); }
  void UnlockTable() const override { m_Table.unlock(); }
  void LockArchive() const override { m_Archive.lock(); }
  void UnlockArchive() const override { m_Archive.unlock(); }
  void WaitStep() const override {}

 private:
  mutable std::mutex m_Table;
  mutable std::mutex m_Archive;
};

void Compute(benchmark::State& state, const ShiftTableMakingProgress* progress) {
  EngineProblem problem = ThreeShiftProblem(static_cast<int>(state.range(0)));
  std::vector<char*> criteria = problem.CriterionPointers();
  int found = 0;
  for (auto _ : state) {
    CKVDllInterface engine(progress);
    engine.SetMaxTables(Plans);
    int error = -1;
    engine.Berechne(problem.shifts.c_str(), problem.plan.c_str(), criteria.data(), static_cast<int>(criteria.size()),
                    error);
    if (error != 0) {
      state.SkipWithError("Berechne failed");
      break;
    }
    found = engine.AnzahlPlaene();
    benchmark::DoNotOptimize(found);
  }
  state.counters["plans_kept"] = found;
  // Seconds per computed plan.
  state.counters["per_plan"] =
      benchmark::Counter(Plans, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Without a progress object.
void BM_Berechne(benchmark::State& state) { Compute(state, nullptr); }

// With the locks a host takes.
void BM_BerechneLocked(benchmark::State& state) {
  MutexProgress progress;
  Compute(state, &progress);
}

// 4 to 256 weeks, doubling.
void Sizes(benchmark::internal::Benchmark* b) {
  for (int weeks = 4; weeks <= 256; weeks *= 2) b->Arg(weeks);
}

BENCHMARK(BM_Berechne)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BerechneLocked)->Apply(Sizes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
