// Code display modes on a 300,000-character document holding 5,000 codings: switching between
// "Highlight" and "Code colors", and scrolling one page in "Code colors", each painted.
#include "../margin/CodedDocument.h"
#include "coding/CodeDisplay.h"
#include "coding/Codebook.h"
#include "coding/windows/DocumentView.h"

#include <QApplication>
#include <QScrollBar>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

struct Shown {
    tw::coding::Codebook codebook;
    tw::coding::DocumentView view;
};

// Document 0: codings of 20 to 2,000 characters, about 17 deep everywhere, so that in mode 5
// nearly every character has three colours or more (few, long runs). Document 1: codings of 20
// to 60 characters, mostly apart (thousands of short runs).
Shown& shown(int document)
{
    static Shown* shownDocuments[2] = { nullptr, nullptr };
    Shown*& s = shownDocuments[document];
    if (!s) {
        s = new Shown;
        s->codebook.loadSectionLines(codedDocumentCodebook());
        s->view.setCodebook(&s->codebook);
        s->view.resize(900, 700);
        s->view.show();
        s->view.loadDocument(makeCodedDocument(document == 0 ? 2000 : 60));
        s->view.editor()->viewport()->repaint();
    }
    return *s;
}

void paint(Shown& s)
{
    s.view.editor()->viewport()->repaint();
}

// The runs of a mode alone (the engine's part of a switch).
void BM_CodeViewRuns(benchmark::State& state)
{
    Shown& s = shown(int(state.range(1)));
    const int mode = int(state.range(0));
    for (auto _ : state) {
        const auto runs
            = tw::coding::codeViewRuns(s.view.model(), mode, s.view.marginState().visibleMarkers(), s.codebook);
        benchmark::DoNotOptimize(runs.size());
    }
}
BENCHMARK(BM_CodeViewRuns)->ArgsProduct({ { 1, 5 }, { 0, 1 } })->Unit(benchmark::kMillisecond);

// One switch with the view painted afterwards: from mode 1 to 5 (first argument 5) or from 5
// to 1 (1), half-way down the document (second argument: which document).
void BM_SwitchMode(benchmark::State& state)
{
    Shown& s = shown(int(state.range(1)));
    const int to = int(state.range(0));
    const int from = to == 5 ? 1 : 5;
    s.view.editor()->verticalScrollBar()->setValue(s.view.editor()->verticalScrollBar()->maximum() / 2);
    for (auto _ : state) {
        state.PauseTiming();
        s.view.setCodeViewMode(from);
        paint(s);
        state.ResumeTiming();
        s.view.setCodeViewMode(to);
        paint(s);
    }
    state.counters["runs"] = double(s.view.colourRuns().size());
    state.counters["chars"] = double(s.view.model().text.size());
    state.counters["codings"] = double(s.view.model().bookmarks.size());
}
BENCHMARK(BM_SwitchMode)->ArgsProduct({ { 5, 1 }, { 0, 1 } })->Unit(benchmark::kMillisecond);

// One page down (the margin follows the scroll), painted; in mode 5 and, for comparison,
// in mode 0, where nothing is coloured (second argument: which document).
void BM_ScrollPage(benchmark::State& state)
{
    Shown& s = shown(int(state.range(1)));
    s.view.setCodeViewMode(int(state.range(0)));
    QScrollBar* bar = s.view.editor()->verticalScrollBar();
    bar->setValue(0);
    paint(s);
    for (auto _ : state) {
        int next = bar->value() + bar->pageStep();
        if (next > bar->maximum())
            next = 0;
        bar->setValue(next);
        paint(s);
    }
    state.counters["selections"] = double(s.view.editor()->extraSelections().size());
}
BENCHMARK(BM_ScrollPage)->ArgsProduct({ { 5, 0 }, { 0, 1 } })->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
