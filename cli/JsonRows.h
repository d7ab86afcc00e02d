#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <initializer_list>

// Compact JSON written as it is produced, byte for byte what QJsonDocument::Compact writes for
// the same values, so that a long result never has to be held whole.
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

// Appends `text` as a JSON string literal (quotes included) as QJsonDocument escapes it.
void appendJsonString(QString& out, QStringView text);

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
    // Starts the next row, keeping the buffer's memory.
    void clear();
    // The row as compact JSON, as an object when keys were given, else as an array.
    const QString& text();

private:
    void separate();
    QString m_text;
    bool m_keys = false;
    bool m_closed = false;
};

// Writes {HEAD..., "rows":[ROW,ROW,...], TAIL...} one row at a time.
class JsonRowWriter {
public:
    explicit JsonRowWriter(QTextStream& out, const QJsonObject& head = {});
    void add(JsonRow& row);
    void add(const QJsonObject& row);
    void add(const QJsonArray& row);
    // Rows already written, joined by commas.
    void addRows(QStringView json);
    // "]", the members known only at the end, "}" and the line break.
    void finish(const QJsonObject& tail = {});

private:
    void addText(QStringView json);
    QTextStream& m_out;
    bool m_first = true;
};

} // namespace twcli
