#pragma once

#include "platform/text/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// A settings file in the Windows INI form, kept line by line so that saving keeps the
// original order, comments and every line the program does not know.
//
//   [OPTIONS]                 readString("options", "case tree")   -> "1"
//   Case Tree=1               readBool("OPTIONS", "Case Tree", false) -> true
//   Left panel=$C8            readInteger("OPTIONS", "Left panel", 200) -> 200
//   Pane 1=0x10               readInteger("OPTIONS", "Pane 1", 0) -> 16
//   Code Panel=wide           readInteger("OPTIONS", "Code Panel", 100) -> 100 (unreadable)
//   [CODES]                   sectionLines("codes") -> {"Topic\t0", "\\Alpha\t..."}
//   Topic<TAB>0
//   \Alpha<TAB>...
//
// Rules:
// - Section and key names match without regard to case; the first section and the first
//   key of a name win. Keys before any section header are not reachable.
// - A header is a line whose first character is "["; its name runs to the first "]".
// - A key line is "key=value"; blanks around key and value are dropped.
// - A value is read back at most 2,047 characters long.
// - Integers: decimal, or hexadecimal after "$" or "0x" (sign allowed); 32-bit, a
//   hexadecimal value wraps like an unsigned one ("$FFFFFFFF" is -1); anything else gives
//   the default. Booleans are integers, any value other than 0 is true.
// - A missing file reads as empty (every read gives its default); saving creates it.
// - Encoding: UTF-8 when the file starts with a UTF-8 byte-order mark or is valid UTF-8,
//   else cp1252. Saved in cp1252 when every character fits, else UTF-8 with a mark; also
//   with a mark when the cp1252 bytes would themselves read as UTF-8 ("Ã©" stays "Ã©").
// - Line breaks inside a written value become U+2020 (byte 0x86 in cp1252), the
//   program's in-line break, so a value can never start a new key or section.
namespace tw::ini {

constexpr int kMaxValueLength = 2047;
// Larger files are refused on load rather than read into memory.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

class IniFile {
public:
    enum class Encoding { Cp1252, Utf8, Utf8WithBom };

    IniFile() = default;
    // Loads `path`; a missing or unreadable file leaves the object empty.
    explicit IniFile(const QString& path);

    // Reads the file. A missing file is not an error (empty content); an unreadable or
    // oversized file gives false with a message naming the file, and leaves it empty.
    // The path is remembered for save() either way.
    bool load(const QString& path, QString* error = nullptr);
    // Replaces the content with the given bytes (tests, fuzzing, archives).
    void loadFromBytes(QByteArrayView bytes);

    // Writes atomically to the loaded path (or `path`); on failure the message names the file.
    tw::Status save() const;
    tw::Status saveAs(const QString& path);
    // The bytes save() would write.
    QByteArray toBytes() const;

    QString path() const { return m_path; }
    // Encoding the file was read in (Cp1252 for a new file).
    Encoding sourceEncoding() const { return m_sourceEncoding; }
    bool isModified() const { return m_modified; }

    QStringList sections() const;
    bool hasSection(QStringView section) const;
    bool hasKey(QStringView section, QStringView key) const;
    // Key names of a section, in file order, as spelled in the file.
    QStringList keys(QStringView section) const;

    QString readString(QStringView section, QStringView key, const QString& defaultValue = QString()) const;
    int readInteger(QStringView section, QStringView key, int defaultValue) const;
    bool readBool(QStringView section, QStringView key, bool defaultValue) const;
    // Reads with ParseNumber (either decimal separator).
    double readFloat(QStringView section, QStringView key, double defaultValue) const;

    // Writes replace the first key of that name in place, or append the key to the end
    // of the section's keys, or append a new section at the end of the file. A section
    // name holding "]" or a line break, or a key name holding "=" or a line break, is
    // refused (false, nothing changes).
    bool writeString(QStringView section, QStringView key, const QString& value);
    bool writeInteger(QStringView section, QStringView key, int value);
    bool writeBool(QStringView section, QStringView key, bool value); // "1" / "0"
    // Written in the shortest general form with the system's decimal separator.
    bool writeFloat(QStringView section, QStringView key, double value);

    void deleteKey(QStringView section, QStringView key);
    // Removes every section of that name, header and lines.
    void eraseSection(QStringView section);

    // The raw lines of the first section of that name (between its header and the next
    // line starting with "["), untouched: leading TABs and blanks are kept. Empty lines
    // are skipped unless keepEmpty is set. Values are not cut at 2,047 characters.
    QStringList sectionLines(QStringView section, bool keepEmpty = false) const;
    // Replaces the lines of a section (creating it at the end when missing). A line that
    // starts with "[" or holds a line break is refused (false, nothing changes).
    bool setSectionLines(QStringView section, const QStringList& lines);

private:
    struct Section {
        QString name; // empty for the lines before the first header
        bool hasHeader = false;
        QString header; // header line as read
        QStringList lines; // lines after the header
        QHash<QString, int> keyIndex; // folded key -> first line index
        void reindex();
    };

    const Section* findSection(QStringView section) const;
    Section* findSection(QStringView section);
    Section& sectionForWrite(QStringView section);
    void rebuildSectionIndex();

    QString m_path;
    Encoding m_sourceEncoding = Encoding::Cp1252;
    bool m_crlf = true;
    bool m_modified = false;
    std::vector<Section> m_sections;
    QHash<QString, int> m_sectionIndex; // folded name -> first section
};

} // namespace tw::ini
