#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

namespace twtest {

// A small project written into a temporary folder by our own table writer.
//
//   ProjectSpec spec;
//   spec.fields = "NAME,C,20,0;AGE,N,3,0;SEX,N,1,0;TEXT1,BINARY,4,0;";
//   spec.rows = {{"Ann", 34, 2, QByteArray("{\\rtf1 Hello}")}, {"Bob", 51, 1, QVariant()}};
//   spec.vlb = "SEX\t2\r\n1 = 'male'\r\n2 = 'female'\r\n";
//   spec.wpj = "[OPTIONS]\r\nDescription={NAME}\r\n";
//   auto p = makeProject(spec);     // p->dbf, p->wpj; files "Study.*" in p->dir
struct ProjectSpec {
    QString baseName = QStringLiteral("Study");
    QString fields; // field-definition text
    QList<QList<QVariant>> rows; // values by field index
    QList<int> deleted; // record numbers to mark deleted
    QByteArray str; // .STR content (empty = no file)
    QByteArray vlb; // .VLB content (empty = no file)
    QByteArray wpj; // .wpj content (empty = no file)
};

struct FixtureProject {
    QTemporaryDir dir;
    QString dbf;
    QString wpj;
    QString path(const QString& fileName) const { return dir.filePath(fileName); }
};

// Returns null (and fails the current test) when the table cannot be written.
std::unique_ptr<FixtureProject> makeProject(const ProjectSpec& spec);

} // namespace twtest
