// Times the save file's codec on a late-game save. Each way should stay under 100 µs:
//   cmake --build --preset release --target bench-save && build/release/bench-save

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>

#include "data/SaveCodec.h"

namespace scrapline {
namespace {

std::string VeteranBytes() {
    std::ifstream file(VETERAN_SAVE, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void Decode(benchmark::State& state) {
    const std::string bytes = VeteranBytes();
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(DecodeSave(bytes));
    }
}

void Encode(benchmark::State& state) {
    const SaveData save = DecodeSave(VeteranBytes()).value();
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(EncodeSave(save));
    }
}

BENCHMARK(Decode)->Unit(benchmark::kMicrosecond);
BENCHMARK(Encode)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace scrapline
