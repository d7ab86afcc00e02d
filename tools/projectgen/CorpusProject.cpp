/*
 * Builds a ProjectSpec for a generated interview corpus, drawing every value from one SeededRandom
 * created from options.seed. Each case gets a name, age, group, score, date and an interview
 * document of random paragraphs, with coded segments marked by coder, day and key. Each image
 * variable adds a noise picture with coded rectangular areas. A four-category codebook, coder
 * colours and project options finish the spec. All draws come from the same generator in sequence,
 * so adding, removing or reordering a draw changes every value drawn after it.
 */
#include "projectgen/ProjectGen.h"

#include "platform/text/DateFormat.h"

#include <QPainter>

namespace tw::projectgen {

namespace {

// Word pool for sentence(); each word is picked with rng.below(kWordCount).
const char* const kWords[] = { "the", "work", "family", "health", "money", "time", "home", "people", "children",
    "doctor", "shift", "street", "community", "bus", "school", "rent", "job", "week", "night", "morning", "neighbours",
    "help", "worry", "hospital", "friends", "power", "conflict", "care", "library", "market", "river", "winter",
    "summer", "house", "wages", "manager", "sister", "father", "mother", "garden", "church", "club", "food", "sleep",
    "stress", "and", "but", "because", "when", "with", "about", "after", "before", "often", "never", "always", "really",
    "we", "they", "she", "he", "I", "you", "said", "felt", "went", "came", "found", "lost", "kept", "asked", "good",
    "hard", "long", "small", "quiet", "busy", "late", "early", "tired", "proud", "lonely", "safe" };
constexpr int kWordCount = int(sizeof(kWords) / sizeof(kWords[0]));

struct CorpusCode {
    const char* name;
    int category;
};
const char* const kCategories[] = { "Work", "Family", "Health", "Community" };
// The second member indexes kCategories; corpusProject walks categories 0 to 3 and files each code
// under the one whose index matches.
const CorpusCode kCodes[] = { { "Job loss", 0 }, { "Shift work", 0 }, { "Job satisfaction", 0 }, { "Money worries", 0 },
    { "Second job", 0 }, { "Children", 1 }, { "Caring for parents", 1 }, { "Partner support", 1 }, { "Siblings", 1 },
    { "Physical health", 2 }, { "Mental health", 2 }, { "Access to care", 2 }, { "Medication", 2 }, { "Neighbours", 3 },
    { "Local services", 3 }, { "Volunteering", 3 }, { "Transport", 3 }, { "Safety", 3 }, { "Housing", 3 },
    { "Interviewer note", 3 } };
constexpr int kCodeCount = int(sizeof(kCodes) / sizeof(kCodes[0]));

// Joins rng.between(8, 20) words with single spaces, upper-cases the first letter of the first
// word only and ends with a period, e.g. "Rent was late." from "rent", "was", "late".
QString sentence(SeededRandom& rng)
{
    const int n = rng.between(8, 20);
    QString s;
    for (int i = 0; i < n; ++i) {
        QString w = QString::fromLatin1(kWords[rng.below(kWordCount)]);
        if (i == 0)
            w[0] = w[0].toUpper();
        else
            s += QLatin1Char(' ');
        s += w;
    }
    return s + QLatin1Char('.');
}

// Joins rng.between(3, 6) sentences with single spaces into one paragraph.
QString paragraph(SeededRandom& rng)
{
    const int n = rng.between(3, 6);
    QStringList sentences;
    for (int i = 0; i < n; ++i)
        sentences.append(sentence(rng));
    return sentences.join(QLatin1Char(' '));
}

QString comment(SeededRandom& rng)
{
    // When rng.below(3) is 0 the note is two sentences on separate lines, otherwise one.
    return rng.below(3) == 0 ? sentence(rng) + QLatin1Char('\n') + sentence(rng) : sentence(rng);
}

// Fills the picture with a random colour, then draws six borderless rectangles in random colours
// at random corners, each at least 4 pixels on a side.
QImage noisePicture(SeededRandom& rng, int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(QColor(rng.below(256), rng.below(256), rng.below(256)));
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        p.setBrush(QColor(rng.below(256), rng.below(256), rng.below(256)));
        p.drawRect(rng.below(width), rng.below(height), rng.between(4, width / 2), rng.between(4, height / 2));
    }
    p.end();
    return img;
}

} // namespace

ProjectSpec corpusProject(const CorpusOptions& options)
{
    SeededRandom rng(options.seed);
    ProjectSpec spec;
    spec.baseName = QStringLiteral("Corpus");
    spec.coderName = QStringLiteral("Ann");

    auto var = [](const char* name, const char* type, int length, int decimals, const QString& description) {
        VariableSpec v;
        v.name = QString::fromLatin1(name);
        v.type = QString::fromLatin1(type);
        v.length = length;
        v.decimals = decimals;
        v.description = description;
        return v;
    };
    // The four labels cover the values 1 to 4 that rng.between(1, 4) gives this column for each
    // case.
    VariableSpec group = var("GROUPNO", "I", 4, 0, QStringLiteral("Group"));
    group.displayDecimals = 0;
    group.labels = { QStringLiteral("1 = 'Alpha'"), QStringLiteral("2 = 'Beta'"), QStringLiteral("3 = 'Gamma'"),
        QStringLiteral("4 = 'Delta'") };
    spec.variables = { var("NAME", "C", 30, 0, QStringLiteral("Name")), var("AGE", "I", 4, 0, QStringLiteral("Age")),
        group, var("SCORE", "B", 8, 2, QStringLiteral("Score")), var("INTDATE", "D", 10, 0, QStringLiteral("Date")),
        var("TEXT1", "T", 4, 0, QStringLiteral("Interview")) };
    // The column of the first image variable, 6 here, after the six fixed variables; images are
    // placed at firstImage + i.
    const int firstImage = int(spec.variables.size());
    for (int i = 0; i < options.imageVariables; ++i) {
        const QByteArray name = "IMG" + QByteArray::number(i + 1);
        spec.variables.append(var(name.constData(), "G", 4, 0, QStringLiteral("Image %1").arg(i + 1)));
    }

    const QDate firstDay(2023, 1, 2);
    const QString coders[2] = { QStringLiteral("Ann"), QStringLiteral("Ben") };
    for (int c = 0; c < options.cases; ++c) {
        QStringList paragraphs;
        for (int p = 0; p < options.paragraphsPerDocument; ++p)
            paragraphs.append(paragraph(rng));
        // Segment offsets are taken within the document's plain text; with a length of 0 or 1 no
        // segment is made, because rng.below(length - 1) would have no room.
        const int length = int(documentPlainText(paragraphs).size());
        QList<Segment> segments;
        for (int k = 0; k < options.codingsPerDocument && length > 1; ++k) {
            const int start = rng.below(length - 1);
            // The end is clamped to the text, e.g. length 500, start 450 and a span of 300 give
            // end 500.
            const int end = std::min(length, start + rng.between(20, 400));
            const QString& coder = coders[rng.below(2)];
            const QString code = QString::fromLatin1(kCodes[rng.below(kCodeCount)].name);
            const int day = int(tw::text::dayNumberFromDate(firstDay.addDays(rng.below(365))));
            // A note is added when rng.below(5) is 0; other segments get an empty note.
            const QString note = rng.below(5) == 0 ? comment(rng) : QString();
            segments.append({ start, end, markerName(code, day, coder, rng.segmentKey(), note) });
        }
        // When rng.below(20) is 0 the age takes the value -214748364 instead of 18 to 90; the
        // score rng.below(1000) / 100.0 has two decimals, matching the B column with 2 decimals.
        CaseValues values { QStringLiteral("Case %1").arg(c + 1), rng.below(20) == 0 ? -214748364 : rng.between(18, 90),
            rng.between(1, 4), rng.below(1000) / 100.0, firstDay.addDays(rng.below(365)),
            documentRtf(paragraphs, segments) };
        spec.cases.append(values);

        for (int i = 0; i < options.imageVariables; ++i) {
            ImageSpec image;
            const int w = 64, h = 48;
            image.picture = noisePicture(rng, w, h);
            image.key = qint32(rng.below(2147483647));
            // At least one area per picture, even when codingsPerDocument is 0 or 1.
            const int areas = std::max(1, options.codingsPerDocument / 2);
            for (int a = 0; a < areas; ++a) {
                const int l = rng.below(w - 1), t = rng.below(h - 1);
                // Right and bottom are drawn above left and top, so each area is at least one
                // pixel on a side, e.g. l = 10 gives r between 11 and 64.
                const int r = rng.between(l + 1, w), b = rng.between(t + 1, h);
                const QString& coder = coders[rng.below(2)];
                const int day = int(tw::text::dayNumberFromDate(firstDay.addDays(rng.below(365))));
                image.areaLines.append(QStringLiteral("[%1,%2,%3,%4] ").arg(l).arg(t).arg(r).arg(b)
                    + markerName(
                        QString::fromLatin1(kCodes[rng.below(kCodeCount)].name), day, coder, rng.segmentKey()));
            }
            // The image is filed under the case index and the column of its variable.
            spec.images.append({ c, firstImage + i, image });
        }
    }

    CodebookLines cb;
    for (int cat = 0; cat < 4; ++cat) {
        // Only category 2 gets 6 as its third value, and only its codes are Grouped; the others
        // get 0 and Plain.
        cb.addCategory(QString::fromLatin1(kCategories[cat]), 0, cat == 2 ? 6 : 0);
        for (const CorpusCode& code : kCodes)
            if (code.category == cat)
                cb.addCode(QString::fromLatin1(code.name), 1, QString(),
                    rgbColour(rng.below(256), rng.below(256), rng.below(256)),
                    cat == 2 ? CodeState::Grouped : CodeState::Plain);
    }
    spec.codebook = cb.lines();
    // Colours for the two coders whose names appear in the segment and area markers.
    spec.coderColours
        = { { QStringLiteral("Ann"), rgbColour(0, 0, 255) }, { QStringLiteral("Ben"), rgbColour(255, 128, 0) } };
    spec.options = { { QStringLiteral("Description"), QStringLiteral("{NAME} ({AGE})") },
        { QStringLiteral("Last doc"), QStringLiteral("TEXT1") } };
    return spec;
}

} // namespace tw::projectgen
