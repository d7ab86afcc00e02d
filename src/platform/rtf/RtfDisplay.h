#pragma once

#include "platform/rtf/RtfDocument.h"

#include <QList>
#include <memory>

class QTextDocument;

// The model as a QTextDocument for a read-only QTextEdit: character and paragraph formats,
// tables, PNG and JPEG pictures (others as a framed placeholder) and hyperlinks (anchors whose
// href is the field's target).
//
// Positions: outside tables, model position p is document position p. Tables add frame
// positions, so callers always go through the PositionMap.
namespace tw::rtf {

class PositionMap {
public:
    // Model position -> QTextDocument position (clamped to the text).
    int toDocument(qsizetype modelPos) const;
    // QTextDocument position -> model position (positions without a model character map to the
    // next model character).
    qsizetype toModel(int docPos) const;

    // Built by buildTextDocument: one entry per paragraph, in model order.
    struct Span {
        qsizetype modelStart = 0;
        int docStart = 0;
        qsizetype length = 0; // characters, paragraph end included
    };
    QList<Span> spans;
};

struct DisplayDocument {
    std::unique_ptr<QTextDocument> document;
    PositionMap map;
};

DisplayDocument buildTextDocument(const Document& model);

} // namespace tw::rtf
