#pragma once

#include "store/StoreFixtures.h"

#include <QByteArray>

namespace twtest {

inline const QByteArray kRetrievalMarker = "Tax:39815&Bob%BBBBBBBBBBBB\xA6";

// Four cases for text retrieval. Case 1: six paragraphs (two empty-looking) with power,
// conflict and war; case 2: a coded "power" and a conflict; case 3: "power" split by markup
// in the source; case 4: no document.
inline ProjectSpec retrievalSpec()
{
    ProjectSpec s;
    s.fields = "NAME,C,20,0;TEXT1,BINARY,4,0;";
    s.rows = {
        { "Ann",
            QByteArray("{\\rtf1\\ansi Power, conflict and war.\\par Power and war.\\par The conflict grows. "
                       "Then peace came.\\par\\par  \\par Nothing here.\\par}") },
        { "Bob",
            QByteArray("{\\rtf1\\ansi Calm {\\*\\bkmkstart ") + kRetrievalMarker + "}power{\\*\\bkmkend "
                + kRetrievalMarker + "} games\\par A conflict of interest.\\par}" },
        { "Cid", QByteArray("{\\rtf1\\ansi Only pow{\\i er} here.\\par}") },
        { "Dee", QVariant() },
    };
    s.wpj = "[OPTIONS]\r\n[CODES]\r\nPolitics\r\n\\Tax\t\t\t\t65280\tF\r\n";
    return s;
}

} // namespace twtest
