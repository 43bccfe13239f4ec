// Speed and allocations of the residue arithmetic and of what "Calculate" computes.
#include "bench/allocationcount.h"
#include "core/matrix.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The five residues as CMatrix spells them. A text such as "3" has no rule there and would give
// "Error", so adding one would time a different path.
const char *const kResidues[] = {"0", "1", "2", "-2", "-1"};

// The operation is a template argument, one instance per operation. Its parameters are strings by
// value, so the time includes building them from these literals.
template <std::string (*Op)(std::string, std::string)>
void BinaryOnResidues(benchmark::State &state)
{
    for (auto _ : state)
        for (const char *x : kResidues)
            for (const char *y : kResidues)
                benchmark::DoNotOptimize(Op(x, y));
    // 25 is 5 × 5 calls per iteration and must follow the size of kResidues; the rate reported is
    // then calls per second.
    state.SetItemsProcessed(state.iterations() * 25);
}

template <std::string (*Op)(std::string)>
void UnaryOnResidues(benchmark::State &state)
{
    for (auto _ : state)
        for (const char *x : kResidues)
            benchmark::DoNotOptimize(Op(x));
    state.SetItemsProcessed(state.iterations() * 5);
}

void Product(benchmark::State &state)
{
    // With the determinant empty, the constructor keeps all four entries as given.
    const CMatrix a("2", "1", "1", "1", "");
    for (auto _ : state)
        benchmark::DoNotOptimize(a.Product(a));
}

// What "Calculate" computes for its five power fields: A^2 to A^6 and their two-line texts.
void CalculatePowers(benchmark::State &state)
{
    // Here the constructor works out the last entry: (1 + 1·1) / 2 is "2" times "-2", which is
    // "1".
    const CMatrix a("2", "1", "1", "", "1");
    std::string fields[5];
    // Read after the setup, so that only allocations from here on are divided among the
    // iterations.
    const size_t before = AllocationCount();
    for (auto _ : state) {
        CMatrix power = a.Product(a);
        fields[0] = power.Format();
        for (int i = 1; i < 5; ++i) {
            power = power.Product(a);
            fields[i] = power.Format();
        }
        benchmark::DoNotOptimize(fields);
    }
    state.counters["allocs/iter"]
        = benchmark::Counter(double(AllocationCount() - before) / state.iterations());
}

BENCHMARK(BinaryOnResidues<&CMatrix::Add>)->Name("Add/25 residue pairs");
BENCHMARK(BinaryOnResidues<&CMatrix::Multiply>)->Name("Multiply/25 residue pairs");
BENCHMARK(BinaryOnResidues<&CMatrix::Divide>)->Name("Divide/25 residue pairs");
BENCHMARK(UnaryOnResidues<&CMatrix::Negate>)->Name("Negate/5 residues");
BENCHMARK(UnaryOnResidues<&CMatrix::Inverse>)->Name("Inverse/5 residues");
BENCHMARK(Product);
BENCHMARK(CalculatePowers);

} // namespace

BENCHMARK_MAIN();
