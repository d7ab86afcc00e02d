#pragma once

#include "TestSupport.h"
#include "store/Project.h"
#include "store/ProjectWriter.h"
#include "store/exchange/QdpxExport.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace twexchange {

// One coding of a project, as the coding enumerators report it (every coder).
struct CodingRow {
    int recno = 0;
    QString variable, code, coder, key, comment, text;
    int day = 0;
    bool image = false;
    int start = 0, end = 0, left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const CodingRow&) const = default;
};
using CodingList = QList<CodingRow>;

// Every coding of every document and picture, in case, variable and marker order.
CodingList projectCodings(tw::store::Project& project);
// Plain text of every text document: "case/VARIABLE" -> text.
QMap<QString, QString> projectTexts(tw::store::Project& project);
// Shown text of every value variable of every case: "case/VARIABLE" -> text.
QMap<QString, QString> projectValues(tw::store::Project& project);

// Opens a project read-only as twv does.
tw::store::OpenResult openReadOnly(tw::store::Project& project, const QString& path, const QString& tempFolder);

// Writes the archive members into a folder; returns it.
QString unpackContent(const QTemporaryDir& dir, const tw::exchange::QdpxContent& content);

// A copy of the bundled sample, opened read-only.
class SampleExchange : public ::testing::Test {
protected:
    void SetUp() override;
    tw::store::Project& project() { return m_project; }
    QString unpack(const tw::exchange::QdpxContent& c) { return unpackContent(m_unpacked, c); }
    QString folder() const { return m_dir.path(); }

    QTemporaryDir m_dir, m_temp, m_unpacked;
    tw::store::Project m_project;
};

// A small project with one document variable TEXT1, written by the project writer.
struct ProjectFixture {
    struct Span {
        int start, end;
        QString code;
    };
    ProjectFixture();
    void addDocumentCase(const QStringList& paragraphs, const QList<Span>& spans);
    bool open();
    QString unpack(const tw::exchange::QdpxContent& c) { return unpackContent(unpacked, c); }

    QTemporaryDir dir, temp, unpacked;
    tw::store::ProjectSpec spec;
    tw::store::Project project;
};

} // namespace twexchange
