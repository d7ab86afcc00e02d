// Decoding throughput of the RTF reader's fast path (text, paragraphs, bookmarks) and full read.
//
//   bench_rtf                          Google Benchmark on 100 generated documents of about 1 MB
//   bench_rtf --write DIR COUNT        writes COUNT generated documents to DIR (for compare.sh)
//   bench_rtf --decode FILE...         decodes the files once and prints MB/s
#include "platform/rtf/RtfReader.h"
#include "platform/text/MemoryPolicy.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>

namespace {

// A document of about `bytes` bytes: formatted paragraphs, accented and Unicode letters,
// and a coded segment every few paragraphs.
QByteArray makeDocument(int seed, qsizetype bytes)
{
    static const char* words[]
        = { "power", "conflict", "interview", "the", "and", "community", "said", "caf\\'e9", "na\\u239?ve", "war",
              "peace", "{\\b bold}", "{\\i quiet}", "family", "school", "work", "\\'93quoted\\'94", "money", "city" };
    // Seeding with the document number makes each document reproducible, and --write produces the
    // same bytes.
    std::mt19937 rng(seed);
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                     "{\\f1\\froman\\fcharset0 Times New Roman;}}{\\colortbl;\\red255\\green0\\blue0;}\n"
                     "\\viewkind4\\uc1\\pard\\f0\\fs20 ";
    out.reserve(bytes + 1024);
    int para = 0;
    // Writing stops only once the size reaches `bytes`, so a document can exceed it by up to one
    // paragraph. The reserve adds 1024 bytes for that.
    while (out.size() < bytes) {
        // para % 4 == 1 codes paragraphs 1, 5, 9 and so on, one paragraph in four.
        const bool coded = para % 4 == 1;
        // For example, para 5 gives Code5 with the number 100000000005. The code index repeats
        // every 17 paragraphs.
        QByteArray name = "Code" + QByteArray::number(para % 17) + ":44000&Ann%"
            + QByteArray::number(100000000000LL + para) + "\xa6";
        if (coded)
            out += "{\\*\\bkmkstart " + name + "}";
        // 40 to 119 words per paragraph, separated by spaces and ending with a period.
        const int n = 40 + int(rng() % 80);
        for (int i = 0; i < n; ++i) {
            out += words[rng() % (sizeof(words) / sizeof(words[0]))];
            out += i + 1 < n ? " " : ".";
        }
        if (coded)
            out += "{\\*\\bkmkend " + name + "}";
        out += "\\par\n";
        ++para;
    }
    out += "}\n";
    return out;
}

const QList<QByteArray>& corpus()
{
    // 100 documents of at least 1 MiB each, built once and shared by both benchmarks.
    static const QList<QByteArray> docs = [] {
        QList<QByteArray> d;
        for (int i = 0; i < 100; ++i)
            d << makeDocument(i, 1 << 20);
        return d;
    }();
    return docs;
}

void decode(benchmark::State& state, tw::rtf::ReadMode mode)
{
    const auto& docs = corpus();
    // The total adds up over all iterations and documents, so SetBytesProcessed reports throughput
    // for the whole run.
    qint64 total = 0;
    tw::rtf::ReadOptions o;
    o.mode = mode;
    for (auto _ : state) {
        for (const QByteArray& doc : docs) {
            tw::rtf::ReadResult r = tw::rtf::readRtf(doc, o);
            benchmark::DoNotOptimize(r.document.text.size());
            total += doc.size();
        }
    }
    state.SetBytesProcessed(total);
}

void BM_DecodeText100MB(benchmark::State& state)
{
    decode(state, tw::rtf::ReadMode::TextOnly);
}
void BM_DecodeFull100MB(benchmark::State& state)
{
    decode(state, tw::rtf::ReadMode::Full);
}
// MinTime(2) repeats the 100-document pass until at least two seconds have passed.
BENCHMARK(BM_DecodeText100MB)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_DecodeFull100MB)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

int main(int argc, char** argv)
{
    tw::keepFreedMemory(); // as the program does
    // In --write mode no benchmark runs. File i gets makeDocument(i, 1 MiB), so the first 100
    // files match the built-in corpus.
    if (argc >= 4 && std::strcmp(argv[1], "--write") == 0) {
        QDir().mkpath(argv[2]);
        const int count = std::atoi(argv[3]);
        for (int i = 0; i < count; ++i) {
            // The names are padded to three digits: doc000.rtf, doc001.rtf, and so on.
            QFile f(QDir(argv[2]).filePath(QStringLiteral("doc%1.rtf").arg(i, 3, 10, QChar('0'))));
            if (!f.open(QIODevice::WriteOnly) || f.write(makeDocument(i, 1 << 20)) < 0) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
                return 1;
            }
        }
        return 0;
    }
    // In --decode mode the files are decoded once with readRtfText. The clock starts only after
    // all files have been read, so file input is not counted.
    if (argc >= 3 && std::strcmp(argv[1], "--decode") == 0) {
        QList<QByteArray> docs;
        qint64 total = 0;
        for (int i = 2; i < argc; ++i) {
            QFile f(argv[i]);
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", argv[i]);
                return 1;
            }
            docs << f.readAll();
            total += docs.last().size();
        }
        const auto t0 = std::chrono::steady_clock::now();
        qint64 chars = 0;
        for (const QByteArray& d : docs)
            chars += tw::rtf::readRtfText(d).document.text.size();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        // Megabytes here are 1e6 bytes. The character count comes from the decoded text.
        std::printf("twv rtf fast path: %.1f MB in %.3f s = %.1f MB/s (%lld characters)\n", total / 1e6, s,
            total / 1e6 / s, static_cast<long long>(chars));
        return 0;
    }
    // Google Benchmark is reached only when neither --write nor --decode was given.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
