#pragma once

#include "store/ProjectWriter.h"

#include <cstdint>

// Test, sample and benchmark projects, deterministic for a given seed (SeededRandom), so a
// generator run twice gives the same content. The file-set writer lives in store/ProjectWriter.h.
namespace tw::projectgen {

using GenStatus = tw::store::ProjectWriteStatus;
using tw::store::CaseValues;
using tw::store::CodebookLines;
using tw::store::CoderColourSpec;
using tw::store::CodeState;
using tw::store::dictionaryFileText;
using tw::store::documentPlainText;
using tw::store::documentRtf;
using tw::store::fieldDefinitions;
using tw::store::ImageSpec;
using tw::store::markerName;
using tw::store::ProjectSpec;
using tw::store::rgbColour;
using tw::store::Segment;
using tw::store::valueLabelFileText;
using tw::store::VariableSpec;
using tw::store::writeProject;
using tw::store::writeReaderArchive;

// A small deterministic generator (splitmix64): the same seed gives the same numbers on
// every platform and library.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed)
        : m_state(seed)
    { }
    std::uint64_t next();
    // Uniform in [0, bound); 0 when bound <= 0.
    int below(int bound);
    // Uniform in [low, high].
    int between(int low, int high);
    // A 12-character segment key from digits, upper- and lower-case letters.
    QString segmentKey();

private:
    std::uint64_t m_state;
};

// Finds `phrase` in `text` from `from`; a segment over it, or end < start when absent.
Segment segmentOver(const QString& text, const QString& phrase, const QString& marker, int from = 0);

// --- Generators ---------------------------------------------------------------------------

// The bundled sample: about a dozen interviews of a community study.
ProjectSpec sampleProject();

struct CorpusOptions {
    int cases = 1000;
    int paragraphsPerDocument = 20; // document size
    int codingsPerDocument = 10;
    int imageVariables = 0;
    std::uint64_t seed = 1;
};

// A large project for benchmarks, deterministic from the seed.
ProjectSpec corpusProject(const CorpusOptions& options);

} // namespace tw::projectgen
