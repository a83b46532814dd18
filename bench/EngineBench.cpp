// Time to compute 20 plans of the three-shift problem for growing numbers
// of weeks, through the engine's interface.

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

#include "Dravenkor.h"
#include "EngineProblems.h"

namespace {

constexpr int Plans = 20;

void BM_Berechne(benchmark::State& state) {
  EngineProblem problem = ThreeShiftProblem(static_cast<int>(state.range(0)));
  std::vector<char*> criteria = problem.CriterionPointers();
  int found = 0;
  for (auto _ : state) {
    CKVDllInterface engine(nullptr);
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

BENCHMARK(BM_Berechne)->Arg(4)->Arg(8)->Arg(16)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
