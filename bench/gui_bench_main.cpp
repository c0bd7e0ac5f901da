// The main of a benchmark that draws: an offscreen QApplication with the program's fonts.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <vector>

#include "bench_end.h"
#include "ui/fonts.h"

namespace {
std::vector<std::function<void()>>& cleanups()
{
    // Built on first use, so atBenchEnd also works when another file calls it during static
    // initialization.
    static std::vector<std::function<void()>> all;
    return all;
}
}  // namespace

void bexil::bench::atBenchEnd(std::function<void()> cleanup) { cleanups().push_back(std::move(cleanup)); }

int main(int argc, char** argv)
{
    // QApplication picks its platform when constructed, so the default has to be set before it; a
    // value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bexil::ui::installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (auto& cleanup : cleanups())
        cleanup();
    return 0;
}
