// Benchmarks: the work of one drop, and the solver's move counts to all 55 figures.
#include <benchmark/benchmark.h>

#include "core/catalogue.h"
#include "core/recognition.h"
#include "core/solver.h"

namespace plendor {
namespace {

// The start figure f at the deal's position.
Board startBoard(int32_t figure) {
    Board board{};
    for (const StickPlace& s : FigureSticks[figure]) {
        board[s.column + 6][s.row + 4] = 1;
    }
    return board;
}

// A drop that forms none of ten wanted figures: every slot and orientation is tried.
void BM_DropEvaluation(benchmark::State& state) {
    const Board board = startBoard(11);
    const WantedSlots wanted = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (auto _ : state) {
        bool onePiece = IsOnePiece(board);
        int32_t slot = RecogniseFigure(board, wanted);
        benchmark::DoNotOptimize(onePiece);
        benchmark::DoNotOptimize(slot);
    }
}
BENCHMARK(BM_DropEvaluation);

// Shortest move counts from the start figure given as the argument to every figure.
void BM_SolverAllFigures(benchmark::State& state) {
    const Board board = startBoard(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        auto counts = ShortestMoveCounts(board);
        benchmark::DoNotOptimize(counts);
    }
}
BENCHMARK(BM_SolverAllFigures)->Arg(1)->Arg(11)->Arg(36)->Arg(53)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plendor
