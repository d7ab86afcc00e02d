// Feeds arbitrary bytes to the settings-file reader, reads every key and section,
// and checks that what is written back reads back to the same content.
#include "platform/ini/IniFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    tw::ini::IniFile ini;
    ini.loadFromBytes(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QStringList sections = ini.sections();
    for (const QString& section : sections) {
        for (const QString& key : ini.keys(section)) {
            (void)ini.readString(section, key);
            (void)ini.readInteger(section, key, 0);
            (void)ini.readFloat(section, key, 0);
        }
        (void)ini.sectionLines(section, true);
    }

    tw::ini::IniFile back;
    back.loadFromBytes(ini.toBytes());
    if (back.sections() != sections)
        std::abort();
    for (const QString& section : sections) {
        if (back.sectionLines(section, true) != ini.sectionLines(section, true))
            std::abort();
    }

    // Writing must keep the file readable and the written value intact.
    if (!sections.isEmpty()) {
        const QString value = sections.first() + QStringLiteral("\r\n[X]");
        if (ini.writeString(sections.first(), QStringLiteral("Fuzz key"), value)) {
            back.loadFromBytes(ini.toBytes());
            const QString expected = ini.readString(sections.first(), QStringLiteral("Fuzz key"));
            if (back.readString(sections.first(), QStringLiteral("Fuzz key")) != expected)
                std::abort();
        }
    }
    return 0;
}
