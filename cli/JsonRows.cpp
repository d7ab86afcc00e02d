#include "JsonRows.h"

#include <QJsonDocument>

namespace twcli {

namespace {

char16_t hexDigit(unsigned v)
{
    return char16_t(v < 10 ? u'0' + v : u'a' + v - 10);
}

void appendEscape(QString& out, char16_t u)
{
    const char16_t e[6] = { u'\\', u'u', hexDigit((u >> 12) & 0xF), hexDigit((u >> 8) & 0xF), hexDigit((u >> 4) & 0xF),
        hexDigit(u & 0xF) };
    out.append(reinterpret_cast<const QChar*>(e), 6);
}

// The members of an object written compact, without the braces.
QString membersText(const QJsonObject& o)
{
    QString text = QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    return text.mid(1, text.size() - 2);
}

} // namespace

void appendJsonString(QString& out, QStringView text)
{
    out.reserve(out.size() + text.size() + 2);
    out.append(u'"');
    const char16_t* s = text.utf16();
    const char16_t* const end = s + text.size();
    const char16_t* run = s; // characters copied as they are
    auto flush = [&](const char16_t* upTo) {
        if (upTo > run)
            out.append(reinterpret_cast<const QChar*>(run), upTo - run);
    };
    while (s < end) {
        const char16_t u = *s;
        if (u >= 0x20 && u != u'"' && u != u'\\' && (u < 0xD800 || u > 0xDFFF)) {
            ++s;
            continue;
        }
        if (u >= 0xD800 && u <= 0xDBFF && s + 1 < end && s[1] >= 0xDC00 && s[1] <= 0xDFFF) {
            s += 2; // a surrogate pair goes out as its UTF-8 form
            continue;
        }
        flush(s);
        switch (u) {
        case u'"':
            out.append(QLatin1StringView("\\\""));
            break;
        case u'\\':
            out.append(QLatin1StringView("\\\\"));
            break;
        case 0x8:
            out.append(QLatin1StringView("\\b"));
            break;
        case 0xC:
            out.append(QLatin1StringView("\\f"));
            break;
        case 0xA:
            out.append(QLatin1StringView("\\n"));
            break;
        case 0xD:
            out.append(QLatin1StringView("\\r"));
            break;
        case 0x9:
            out.append(QLatin1StringView("\\t"));
            break;
        default: // other control characters and lone surrogates
            appendEscape(out, u);
            break;
        }
        run = ++s;
    }
    flush(end);
    out.append(u'"');
}

void JsonRow::separate()
{
    if (m_text.isEmpty())
        return;
    m_text.append(u',');
}

JsonRow& JsonRow::add(QStringView key, QStringView value)
{
    separate();
    m_keys = true;
    appendJsonString(m_text, key);
    m_text.append(u':');
    appendJsonString(m_text, value);
    return *this;
}

JsonRow& JsonRow::add(QStringView key, qint64 value)
{
    separate();
    m_keys = true;
    appendJsonString(m_text, key);
    m_text.append(u':');
    m_text.append(QString::number(value));
    return *this;
}

JsonRow& JsonRow::add(QStringView key, const QJsonValue& value)
{
    separate();
    m_keys = true;
    appendJsonString(m_text, key);
    m_text.append(u':');
    // A lone value is written as the one element of an array, whose brackets are dropped.
    const QString array = QString::fromUtf8(QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact));
    m_text.append(QStringView(array).mid(1, array.size() - 2));
    return *this;
}

JsonRow& JsonRow::addNull(QStringView key)
{
    separate();
    m_keys = true;
    appendJsonString(m_text, key);
    m_text.append(QLatin1StringView(":null"));
    return *this;
}

JsonRow& JsonRow::append(QStringView value)
{
    separate();
    appendJsonString(m_text, value);
    return *this;
}

void JsonRow::clear()
{
    m_text.resize(0);
    m_keys = false;
    m_closed = false;
}

const QString& JsonRow::text()
{
    if (!m_closed) {
        m_text.prepend(m_keys ? u'{' : u'[');
        m_text.append(m_keys ? u'}' : u']');
        m_closed = true;
    }
    return m_text;
}

JsonRowWriter::JsonRowWriter(QTextStream& out, const QJsonObject& head)
    : m_out(out)
{
    m_out << "{";
    if (!head.isEmpty())
        m_out << membersText(head) << ",";
    m_out << "\"rows\":[";
}

void JsonRowWriter::addText(QStringView json)
{
    if (!m_first)
        m_out << ",";
    m_first = false;
    m_out << json;
}

void JsonRowWriter::addRows(QStringView json)
{
    addText(json);
}

void JsonRowWriter::add(JsonRow& row)
{
    addText(row.text());
    row.clear();
}

void JsonRowWriter::add(const QJsonObject& row)
{
    addText(QString::fromUtf8(QJsonDocument(row).toJson(QJsonDocument::Compact)));
}

void JsonRowWriter::add(const QJsonArray& row)
{
    addText(QString::fromUtf8(QJsonDocument(row).toJson(QJsonDocument::Compact)));
}

void JsonRowWriter::finish(const QJsonObject& tail)
{
    m_out << "]";
    if (!tail.isEmpty())
        m_out << "," << membersText(tail);
    m_out << "}\n";
}

} // namespace twcli
