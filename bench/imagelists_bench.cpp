// Benchmarks: unpacking and decoding the built-in picture lists the field and the tool bar load.
#include <benchmark/benchmark.h>

#include "assets/imagelists.h"

namespace plendor {
namespace {

// Argument: the list, 0 for the field's pictures, 1 for the tool bar's buttons.
void BM_LoadImageList(benchmark::State& state) {
    const ImageListId id = state.range(0) == 0 ? ImageListId::bmps : ImageListId::btns;
    for (auto _ : state) {
        TBitmapList list = LoadImageList(id);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_LoadImageList)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plendor
