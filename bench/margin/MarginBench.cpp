// Rebuilding the coding margin of a 300,000-character document holding 5,000 codings.
#include "CodedDocument.h"
#include "coding/Codebook.h"
#include "coding/Margin.h"
#include "platform/rtf/RtfDisplay.h"
#include "platform/rtf/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// geometry keeps pointers to display.document and display.map, so display must outlive it. Both
// are fields of the same Shown.
struct Shown {
    tw::rtf::Document model;
    tw::rtf::DisplayDocument display;
    tw::coding::Codebook codebook;
    std::unique_ptr<tw::coding::TextDocumentGeometry> geometry;
    std::unique_ptr<tw::coding::FontLabelMetrics> metrics;
};

Shown& shown()
{
    // The document is read, laid out and wrapped once. Both benchmarks share the heap-allocated
    // Shown.
    static Shown* s = [] {
        auto* s = new Shown;
        s->model = tw::rtf::readRtf(makeCodedDocument()).document;
        s->display = tw::rtf::buildTextDocument(s->model);
        // A fixed width of 600 fixes the line breaks, so the margin positions are the same in
        // every run.
        s->display.document->setTextWidth(600);
        s->display.document->documentLayout()->documentSize(); // lay out once, as the view does
        s->codebook.loadSectionLines(codedDocumentCodebook());
        s->geometry = std::make_unique<tw::coding::TextDocumentGeometry>(s->display.document.get(), &s->display.map);
        s->metrics = std::make_unique<tw::coding::FontLabelMetrics>(QFont());
        return s;
    }();
    return *s;
}

void BM_MarginRebuild(benchmark::State& state)
{
    Shown& s = shown();
    // Each benchmark builds its own MarginState on the shared document and geometry.
    tw::coding::MarginState m;
    m.setLabelMetrics(s.metrics.get());
    m.setDocument(&s.model);
    for (auto _ : state) {
        // The flag is true here, for a full rebuild. BM_MarginScroll passes false after its first
        // refresh.
        m.refresh(*s.geometry, s.codebook, "11111111111111111111", "Ann", true);
        benchmark::DoNotOptimize(m.entries().size());
    }
    state.counters["codings"] = double(m.entries().size());
    state.counters["chars"] = double(s.model.text.size());
}
BENCHMARK(BM_MarginRebuild)->Unit(benchmark::kMillisecond);

void BM_MarginScroll(benchmark::State& state)
{
    Shown& s = shown();
    tw::coding::MarginState m;
    m.setLabelMetrics(s.metrics.get());
    m.setDocument(&s.model);
    // An untimed first refresh with true, so that each timed call is the refresh with the flag
    // false after a scroll.
    m.refresh(*s.geometry, s.codebook, "11111111111111111111", "Ann", true);
    int offset = 0;
    for (auto _ : state) {
        // The offset grows by 17 in each iteration: 17, 34, 51, and so on.
        s.geometry->setScrollOffset(offset += 17);
        m.refresh(*s.geometry, s.codebook, "11111111111111111111", "Ann", false);
        benchmark::DoNotOptimize(m.entries().size());
    }
    // The offset is reset because the geometry is shared and other benchmarks expect the top of
    // the document.
    s.geometry->setScrollOffset(0);
}
BENCHMARK(BM_MarginScroll)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is set only when none is given, before QGuiApplication reads it, so
    // layout and fonts work without a display.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
