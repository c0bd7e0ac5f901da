#pragma once

#include <functional>

namespace bexil::bench {

// Runs `cleanup` after the last benchmark, while the QApplication of gui_bench_main
// still exists (windows and deployments kept between benchmarks go here).
void atBenchEnd(std::function<void()> cleanup);

}  // namespace bexil::bench
