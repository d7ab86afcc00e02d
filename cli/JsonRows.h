#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <initializer_list>

// Compact JSON written as it is produced, byte for byte what QJsonDocument::Compact writes for
// the same values (UTF-8), so that a long result never has to be held whole.
//
//   JsonRowWriter rows(out, {{"columns", QJsonArray{"A", "B"}}});   // {"columns":["A","B"],"rows":[
//   JsonRow row;
//   row.add(u"case", 3).add(u"code", u"Power");                      // members in key order
//   rows.add(row);                                                   // {"case":3,"code":"Power"}
//   rows.finish({{"caption", "2 Hits"}});                            // ],"caption":"2 Hits"}
//
// QJsonObject writes its members sorted by key; a JsonRow writes them in the order added, so a
// caller that wants QJsonDocument's bytes adds them in that order.
namespace twcli {

// Appends `text` as a JSON string literal (quotes included) in UTF-8, as QJsonDocument
// escapes it.
void appendJsonString(QByteArray& out, QStringView text);

// Writes UTF-8 bytes to a text stream: straight to its device when it has one (after what the
// stream holds), else through the stream. A write the device refuses sets the stream's status
// to WriteFailed.
void writeUtf8(QTextStream& out, QByteArrayView bytes);

// Flushes the stream and its file down to the system and says why that failed (the system's
// words: "No space left on device"), or empty when all went out. Once failed, the stream stays
// failed, so a command can stop writing early (outputFailed) and the end still reports it.
QString outputFailure(QTextStream& out);
inline bool outputFailed(const QTextStream& out)
{
    return out.status() == QTextStream::WriteFailed;
}

// One row (an object or an array) built member by member.
class JsonRow {
public:
    JsonRow& add(QStringView key, QStringView value);
    JsonRow& add(QStringView key, const QString& value) { return add(key, QStringView(value)); }
    JsonRow& add(QStringView key, qint64 value);
    JsonRow& add(QStringView key, int value) { return add(key, qint64(value)); }
    JsonRow& add(QStringView key, const QJsonValue& value);
    JsonRow& addNull(QStringView key);
    // Array rows: values without keys.
    JsonRow& append(QStringView value);
    JsonRow& append(const QString& value) { return append(QStringView(value)); }
    // Starts again with no row, keeping the buffer's memory.
    void clear();
    // The row as compact JSON (UTF-8), as an object when keys were given, else as an array;
    // valid until the row is changed. What is added next starts a new row.
    QByteArrayView text();

    // Rows kept one after the other, for a block of rows made on one thread: endRow() keeps
    // the row and starts the next; takeRows() hands over the kept rows, joined by commas,
    // without a copy.
    void endRow();
    QByteArray takeRows();
    void reserve(qsizetype bytes); // room for this many more bytes

private:
    char* room(qsizetype n);
    void separate(bool keyed, qsizetype more);
    void key(QStringView key, qsizetype more);
    void close();
    QByteArray m_text; // its size is the room; m_size bytes are written
    qsizetype m_size = 0;
    qsizetype m_kept = 0; // bytes of the rows kept
    qsizetype m_rowStart = 0; // where the row being written begins
    bool m_keys = false;
    bool m_open = false;
};

// Writes {HEAD..., "rows":[ROW,ROW,...], TAIL...} one row at a time. The bytes go out in
// blocks; nothing else should write to the stream until finish() (or the writer's end, which
// writes what it holds).
class JsonRowWriter {
public:
    explicit JsonRowWriter(QTextStream& out, const QJsonObject& head = {});
    ~JsonRowWriter();
    JsonRowWriter(const JsonRowWriter&) = delete;
    JsonRowWriter& operator=(const JsonRowWriter&) = delete;
    void add(JsonRow& row);
    void add(const QJsonObject& row);
    void add(const QJsonArray& row);
    // Rows already written (UTF-8), joined by commas.
    void addRows(QByteArrayView json);
    // "]", the members known only at the end, "}" and the line break.
    void finish(const QJsonObject& tail = {});

private:
    void addBytes(QByteArrayView json);
    void flush();
    QTextStream& m_out;
    QByteArray m_pending;
    bool m_first = true;
};

} // namespace twcli
