#pragma once

#include "StoreFixtures.h"

#include <memory>

namespace twtest {

// Two coders over three cases, codebook X and Y under "Topics":
// case 1 "Hello big world\n": Ann and Ben both code "big" with X;
// case 2 "Some words\n": Ann codes "Some" [0,4) with X, Ben ("ben") codes "words" [5,10) with Y;
// case 3: only Ann coded, so it is not compared.
inline std::unique_ptr<FixtureProject> twoCodersProject()
{
    static const QByteArray same = "{\\rtf1\\ansi Hello {\\*\\bkmkstart X:45000&Ann%AAAAAAAAAAA1\xA6}"
                                   "{\\*\\bkmkstart X:45001&Ben%BBBBBBBBBBB1\xA6}big"
                                   "{\\*\\bkmkend X:45000&Ann%AAAAAAAAAAA1\xA6}"
                                   "{\\*\\bkmkend X:45001&Ben%BBBBBBBBBBB1\xA6} world\\par}";
    static const QByteArray apart = "{\\rtf1\\ansi {\\*\\bkmkstart X:45000&Ann%AAAAAAAAAAA2\xA6}Some"
                                    "{\\*\\bkmkend X:45000&Ann%AAAAAAAAAAA2\xA6} "
                                    "{\\*\\bkmkstart Y:45001&ben%BBBBBBBBBBB2\xA6}words"
                                    "{\\*\\bkmkend Y:45001&ben%BBBBBBBBBBB2\xA6}\\par}";
    static const QByteArray annOnly = "{\\rtf1\\ansi {\\*\\bkmkstart X:45000&Ann%AAAAAAAAAAA3\xA6}Alone"
                                      "{\\*\\bkmkend X:45000&Ann%AAAAAAAAAAA3\xA6}\\par}";
    ProjectSpec spec;
    spec.fields = "NAME,C,20,0;TEXT1,BINARY,4,0;";
    spec.rows = { { "One", same }, { "Two", apart }, { "Three", annOnly } };
    spec.wpj = "[OPTIONS]\r\nDescription={NAME}\r\nLast doc=TEXT1\r\n[CODES]\r\nTopics\r\n\\X\t\t\t\t255\tF\r\n"
               "\\Y\t\t\t\t255\tF\r\n";
    return makeProject(spec);
}

} // namespace twtest
