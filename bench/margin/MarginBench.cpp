// Rebuilding the coding margin of a 300,000-character document holding 5,000 codings.
#include "coding/Codebook.h"
#include "coding/Margin.h"
#include "platform/rtf/RtfDisplay.h"
#include "platform/rtf/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kChars = 300000;
constexpr int kCodings = 5000;

// Paragraphs of about 500 characters; codings of 20 to 2,000 characters at random places.
QByteArray makeDocument()
{
    QRandomGenerator rng(42);
    QList<QPair<int, QByteArray>> tags; // model position, tag
    for (int i = 0; i < kCodings; ++i) {
        const int start = int(rng.bounded(kChars - 2100));
        const int end = start + 20 + int(rng.bounded(1980));
        const QByteArray name
            = "Code" + QByteArray::number(i % 40) + ":45000&Ann%" + QByteArray::number(100000000000LL + i) + '\xA6';
        tags.append({ start, "{\\*\\bkmkstart " + name + "}" });
        tags.append({ end, "{\\*\\bkmkend " + name + "}" });
    }
    std::stable_sort(tags.begin(), tags.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
    rtf.reserve(kChars + tags.size() * 40 + 64);
    int t = 0;
    static const char words[] = "the quick brown fox jumps over a lazy dog and ";
    for (int pos = 0; pos < kChars; ++pos) {
        while (t < tags.size() && tags[t].first == pos)
            rtf += tags[t++].second;
        if (pos % 500 == 499)
            rtf += "\\par\n";
        else
            rtf += words[pos % (sizeof(words) - 1)];
    }
    while (t < tags.size())
        rtf += tags[t++].second;
    rtf += "\\par}";
    return rtf;
}

struct Shown {
    tw::rtf::Document model;
    tw::rtf::DisplayDocument display;
    tw::coding::Codebook codebook;
    std::unique_ptr<tw::coding::TextDocumentGeometry> geometry;
    std::unique_ptr<tw::coding::FontLabelMetrics> metrics;
};

Shown& shown()
{
    static Shown* s = [] {
        auto* s = new Shown;
        s->model = tw::rtf::readRtf(makeDocument()).document;
        s->display = tw::rtf::buildTextDocument(s->model);
        s->display.document->setTextWidth(600);
        s->display.document->documentLayout()->documentSize(); // lay out once, as the view does
        QStringList lines { "Cat" };
        for (int i = 0; i < 40; ++i)
            lines << QStringLiteral("\\Code%1\t\t\t\t%2\tF").arg(i).arg(i * 1000);
        s->codebook.loadSectionLines(lines);
        s->geometry = std::make_unique<tw::coding::TextDocumentGeometry>(s->display.document.get(), &s->display.map);
        s->metrics = std::make_unique<tw::coding::FontLabelMetrics>(QFont());
        return s;
    }();
    return *s;
}

void BM_MarginRebuild(benchmark::State& state)
{
    Shown& s = shown();
    tw::coding::MarginState m;
    m.setLabelMetrics(s.metrics.get());
    m.setDocument(&s.model);
    for (auto _ : state) {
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
    m.refresh(*s.geometry, s.codebook, "11111111111111111111", "Ann", true);
    int offset = 0;
    for (auto _ : state) {
        s.geometry->setScrollOffset(offset += 17);
        m.refresh(*s.geometry, s.codebook, "11111111111111111111", "Ann", false);
        benchmark::DoNotOptimize(m.entries().size());
    }
    s.geometry->setScrollOffset(0);
}
BENCHMARK(BM_MarginScroll)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
