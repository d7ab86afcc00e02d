// `twv image`.
#include "ImageCommand.h"

#include "ProjectOpen.h"
#include "coding/CodingWalk.h"
#include "coding/ImageDocument.h"
#include "platform/dbf/DbfTable.h"
#include "platform/supstore/SupStore.h"
#include "platform/text/OutputFile.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QJsonObject>

namespace twcli {

int runImage(const CliOptions& opts, CommandIo& io)
{
    const QString out = opts.value(QStringLiteral("o"));
    // All three options are required; a missing one ends with the usage exit before anything is
    // opened.
    if (opts.value(QStringLiteral("case")).isEmpty() || opts.value(QStringLiteral("variable")).isEmpty()
        || out.isEmpty()) {
        io.err << "image needs --case N --variable V -o FILE.png\n";
        return ExitUsage;
    }
    // The image is always written as PNG, so the name must end in .png; the test ignores case, so
    // OUT.PNG passes.
    if (QFileInfo(out).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) != 0) {
        io.err << "twv image: -o " << out << ": the name must end in .png\n";
        return ExitUsage;
    }
    bool numeric = false;
    // A value that is not a number, such as "abc", is a usage error; whether the case exists is
    // checked only after the table is open.
    const int recno = opts.value(QStringLiteral("case")).toInt(&numeric);
    if (!numeric) {
        io.err << "--case takes a case number\n";
        return ExitUsage;
    }
    const QString variable = opts.value(QStringLiteral("variable"));
    // The output target is checked before the project is opened, so a path that cannot be written
    // costs no work.
    if (const tw::Status target = tw::text::checkOutputTarget(out); !target) {
        io.err << target.message() << "\n";
        return ExitRefused;
    }

    int rc = 0;
    auto cp = openProject(opts, io, &rc);
    if (!cp)
        return rc;
    tw::store::Project& p = cp->project;
    tw::dbf::DbfTable* table = p.table();
    const int field = table->fieldIndex(variable);
    // The variable must exist and be an image field; a document variable with the same name is
    // refused as well.
    if (field < 0 || !table->field(field).isImage()) {
        io.err << "No image variable named " << variable << "\n";
        return ExitRefused;
    }
    if (!table->isValidRecord(recno)) {
        io.err << "There is no case " << recno << " (the table has " << table->recordCount() << ")\n";
        return ExitRefused;
    }
    const QString name = QStringLiteral("case %1, %2").arg(recno).arg(table->field(field).name);
    tw::dbf::Error err;
    // The memo's bytes are taken as Latin-1 text; a read error ends with the incomplete exit.
    const QString value = QString::fromLatin1(table->memo(recno, field, &err));
    if (!err.ok()) {
        io.err << name << ": " << err.message << "\n";
        return ExitIncomplete;
    }
    tw::coding::LoadedPicture loaded;
    // A blank memo leaves loaded as default-constructed. Otherwise the state starts as NotFound
    // with the not-found message, and it is replaced only when the project has a sup store to load
    // from.
    if (!value.trimmed().isEmpty()) {
        loaded.state = tw::coding::LoadedPicture::NotFound;
        loaded.error = QString::fromLatin1(tw::coding::kGraphicNotFound);
        if (p.supStore())
            loaded = tw::coding::loadPicture(*p.supStore(), value, tw::coding::ImageLimits {});
    }
    // An empty picture is refused, a missing or unreadable one gives the incomplete exit, and
    // Found and Shown both go on to be written.
    switch (loaded.state) {
    case tw::coding::LoadedPicture::Empty:
        io.err << name << " holds no picture\n";
        return ExitRefused;
    case tw::coding::LoadedPicture::NotFound:
    case tw::coding::LoadedPicture::Unreadable:
        io.err << name << ": " << loaded.error << "\n";
        return ExitIncomplete;
    case tw::coding::LoadedPicture::Found:
    case tw::coding::LoadedPicture::Shown:
        break;
    }

    QImage picture = loaded.picture;
    qsizetype framed = 0;
    if (opts.flags.contains(QStringLiteral("areas"))) {
        // The areas `twv codings` lists for this picture: the same reading of the store and the
        // same coder rule (CheckCodeListAccess, where "Ann+Bob" is seen by Ann and by Bob).
        tw::coding::CodingWalkOptions walk;
        walk.access = { p.rights(), opts.value(QStringLiteral("coder")) };
        const tw::coding::WalkedDocument d = tw::coding::codingsOfDocument(p, recno, field, walk);
        QList<tw::coding::AreaRect> rects;
        for (const tw::coding::Coding& c : d.codings.codings)
            if (c.image)
                rects.append({ c.left, c.top, c.right, c.bottom });
        // Only image codings are framed and counted; a coding without an image area adds nothing.
        framed = rects.size();
        picture = tw::coding::pictureWithAreas(picture, rects);
    }
    // Written whole or not at all.
    tw::text::OutputFile file(out);
    tw::Status written = file.open();
    if (written) {
        QImageWriter writer(&file.device(), "png");
        // commit runs only after the writer succeeds; a writer failure becomes an error status
        // naming the file and the writer's reason.
        written = writer.write(picture)
            ? file.commit()
            : tw::Status::error(QStringLiteral("Cannot write %1: %2").arg(out, writer.errorString()));
    }
    if (!written) {
        io.err << written.message() << "\n";
        return ExitRefused;
    }
    // Width and height are those of the written picture, framed or not.
    if (opts.flags.contains(QStringLiteral("json")))
        printJson(io.out,
            QJsonDocument(QJsonObject { { "case", recno }, { "variable", table->field(field).name }, { "file", out },
                { "width", picture.width() }, { "height", picture.height() }, { "areas", double(framed) } }));
    else
        io.out << "Wrote " << out << " (" << picture.width() << " x " << picture.height() << " pixels"
               << (opts.flags.contains(QStringLiteral("areas")) ? QStringLiteral(", %1 areas framed").arg(framed)
                                                                : QString())
               << ")\n";
    return ExitOk;
}

} // namespace twcli
