#pragma once

// Internal: the parser behind readRtf and the source edits.

#include "platform/rtf/RtfReader.h"

#include <QList>
#include <QString>

namespace tw::rtf::detail {

// One bookmark tag as found in the source.
struct Tag {
    bool isStart = true;
    QString name;
    qsizetype position = 0; // text position
    qsizetype begin = 0; // source bytes [begin, end) of the group
    qsizetype end = 0;
};

struct ParseExtras {
    QList<Tag> tags; // every bookmark tag in source order
    QList<QPair<qsizetype, qsizetype>> pictureGroups; // outermost picture-related groups
    // Source offsets for model positions (set watchStart / watchEnd >= 0 to ask):
    qsizetype watchStart = -1; // source offset before the character at this position
    qsizetype watchEnd = -1; // source offset after the character at position watchEnd - 1
    qsizetype startOffset = -1;
    qsizetype endOffset = -1;
    qsizetype rootClose = -1; // offset of the root group's closing brace (or the input's end)
};

ReadResult parse(QByteArrayView rtf, const ReadOptions& options, ParseExtras* extras);

} // namespace tw::rtf::detail
