/*
 * Builds the bundled sample project entirely in memory: eleven variables, twelve cases with an
 * interview and a notes document each, three photographs with coded areas, a codebook, coder
 * colours and settings. Each interview is an opening paragraph plus four question and answer
 * pairs, with answers taken from fixed theme pools. Each notes document is an opening line plus
 * two paragraphs from a note pool. DocBuilder turns the codings listed with each pool paragraph
 * into segments, placed at offsets in the document's plain text and named by markerName. A single
 * SeededRandom with a fixed seed supplies every segment key and image key in call order, so the
 * output repeats exactly. Reordering any call that draws from it changes all later keys.
 */
#include "projectgen/ProjectGen.h"

#include "platform/text/DateFormat.h"

#include <QPainter>

namespace tw::projectgen {

namespace {

// One coding of a fixed paragraph: the coded phrase, the code, the coder, an optional comment.
struct Note {
    // The phrase is searched from the start of its own paragraph, so only its first occurrence is
    // coded. A null comment becomes an empty comment in the marker.
    const char* phrase;
    const char* code;
    const char* coder;
    const char* comment = nullptr;
};

// A paragraph can be picked by several cases. Each use gets fresh segment keys and coding days for
// that case.
struct PoolParagraph {
    const char* text;
    std::vector<Note> notes;
};

// Indexed by theme 0 to 3, in the same order as the pools returned by answers().
const char* const kQuestions[4] = {
    "Interviewer: Could you tell me a little about your work?",
    "Interviewer: How are things at home with your family?",
    "Interviewer: How has your health been lately?",
    "Interviewer: What is it like to live in this neighbourhood?",
};

// Answers by theme: work, family, health, community.
const std::vector<PoolParagraph>& answers(int theme)
{
    static const std::vector<PoolParagraph> kWork = {
        { "I have worked at the packing plant on the edge of town for nearly eleven years. When they brought in "
          "the rotating shifts, everything changed for us. One week I am on nights, the next week I start at six "
          "in the morning, and my body never really knows what time it is. The pay is steady, though, and I am "
          "proud that I have never missed a payment on the house.",
            { { "brought in the rotating shifts, everything changed for us", "Shift work", "Ann" },
                { "One week I am on nights, the next week I start at six in the morning, and my body never really "
                  "knows "
                  "what time it is",
                    "Shift work", "Ben", "Typical rota: alternating night and early weeks." },
                { "my body never really knows what time it is", "Physical health", "Ann" },
                { "The pay is steady, though, and I am proud", "Job satisfaction", "Ann" },
                { "I am proud that I have never missed a payment on the house", "Money worries", "Ben" } } },
        { "Last spring the warehouse closed without much warning. Forty of us were told on a Friday afternoon that "
          "there would be no work on Monday. I spent the summer sending applications and going to interviews in "
          "the city, and in the end I took a part-time job at the supermarket and another one cleaning offices in "
          "the evening. Two jobs and I still earn less than before.",
            { { "Last spring the warehouse closed without much warning. Forty of us were told on a Friday afternoon "
                "that there would be no work on Monday.",
                  "Job loss", "Ann",
                  "Sudden closure: compare with the other "
                  "warehouse workers." },
                { "took a part-time job at the supermarket and another one cleaning offices in the evening",
                    "Second job", "Ben" },
                { "Two jobs and I still earn less than before", "Money worries", "Ann" },
                { "Two jobs and I still earn less than before", "Money worries", "Ben" } } },
        { "I really like my job at the library. The hours are regular, my colleagues are kind, and I get to help "
          "people every day, which matters to me. Sometimes a student comes back to tell me they passed an exam "
          "with the books I found for them, and that makes the whole week worthwhile. If anything, I wish there "
          "were more of us, because the queue on Saturdays gets very long.",
            { { "I really like my job at the library", "Job satisfaction", "Ann" },
                { "Sometimes a student comes back to tell me they passed an exam with the books I found for them, and "
                  "that makes the whole week worthwhile",
                    "Job satisfaction", "Ben" },
                { "I wish there were more of us, because the queue on Saturdays gets very long", "Local services",
                    "Ann" } } },
        { "Money is the thing that keeps me awake. The rent went up twice this year and the bills keep coming. I "
          "drive for a delivery company on weekends to cover the gap, but it means I almost never have a full day "
          "off. My manager at the garage is fair, and he lets me swap shifts when my mother has an appointment, so "
          "I cannot complain about the job itself.",
            { { "Money is the thing that keeps me awake. The rent went up twice this year and the bills keep coming.",
                  "Money worries", "Ann",
                  "Sleep problems linked to money.\nAsk about support schemes in the follow-up." },
                { "Money is the thing that keeps me awake", "Mental health", "Ben" },
                { "I drive for a delivery company on weekends to cover the gap", "Second job", "Ann" },
                { "My manager at the garage is fair", "Job satisfaction", "Ann" },
                { "he lets me swap shifts when my mother has an appointment", "Caring for parents", "Ben" } } },
    };
    static const std::vector<PoolParagraph> kFamily = {
        { "My two children are at the primary school down the road. In the morning my husband takes them, and I "
          "pick them up when my shift allows it. On the days I cannot, my neighbour collects them and gives them "
          "tea, which is a huge help. We try to eat together at least on Sundays, even if it is only a quick meal.",
            { { "My two children are at the primary school down the road", "Children", "Ann" },
                { "In the morning my husband takes them", "Partner support", "Ben" },
                { "my neighbour collects them and gives them tea, which is a huge help", "Neighbours", "Ann" },
                { "pick them up when my shift allows it. On the days I cannot, my neighbour collects them", "Children",
                    "Ben" } } },
        { "My father moved in with us after his fall two years ago. He needs help with washing and with his "
          "medicines, and he does not like strangers in the house, so most of it falls on me. My sister lives "
          "abroad and calls every week, but she cannot do much from there. Some evenings I feel I have nothing "
          "left for my own children.",
            { { "My father moved in with us after his fall two years ago", "Caring for parents", "Ann" },
                { "He needs help with washing and with his medicines, and he does not like strangers in the house, so "
                  "most of it falls on me",
                    "Caring for parents", "Ben" },
                { "Some evenings I feel I have nothing left for my own children", "Mental health", "Ann",
                    "Strong statement: possible carer strain." },
                { "Some evenings I feel I have nothing left for my own children", "Children", "Ben" } } },
        { "My partner has been my rock. When I was out of work he took on extra hours and never once made me feel "
          "like a burden. We argue about small things like everyone, but on the big decisions we always sit down "
          "and talk it through. Our daughter has just started university, and the house feels very quiet without "
          "her.",
            { { "My partner has been my rock. When I was out of work he took on extra hours and never once made me "
                "feel like a burden.",
                  "Partner support", "Ann" },
                { "When I was out of work", "Job loss", "Ben" },
                { "Our daughter has just started university", "Children", "Ann" } } },
        { "I live on my own now. My son is in the army and my daughter has three little ones of her own, so I do "
          "not see them as often as I would like. We have a video call every Sunday and the grandchildren show me "
          "their drawings. I do get lonely in the winter, when it is dark by four and nobody knocks on the door.",
            { { "My son is in the army and my daughter has three little ones of her own", "Children", "Ben" },
                { "I do get lonely in the winter, when it is dark by four and nobody knocks on the door",
                    "Mental health", "Ann" },
                { "nobody knocks on the door", "Neighbours", "Ben" } } },
    };
    // Comments here are single-line. The work pool's comment with a line break is the one that
    // exercises the U+2020 replacement in markerName.
    static const std::vector<PoolParagraph> kHealth = {
        { "My back has been bad since I started lifting crates. The doctor gave me exercises and painkillers, but "
          "there is a waiting list of five months for the physiotherapist. In the meantime I just carry on, "
          "because if I stop working we do not eat. I know I should rest more, but that is easy to say.",
            { { "My back has been bad since I started lifting crates", "Physical health", "Ann" },
                { "there is a waiting list of five months for the physiotherapist", "Access to care", "Ann",
                    "Waiting time: five months." },
                { "The doctor gave me exercises and painkillers, but there is a waiting list", "Access to care",
                    "Ben" },
                { "because if I stop working we do not eat", "Money worries", "Ben" } } },
        { "After my husband died I stopped sleeping properly. For months I did not want to see anyone. My daughter "
          "made me go to the surgery, and the nurse put me in touch with a bereavement group that meets in the "
          "church hall. It took a while, but talking to people who understood really helped me.",
            { { "After my husband died I stopped sleeping properly. For months I did not want to see anyone.",
                  "Mental health", "Ann" },
                { "the nurse put me in touch with a bereavement group", "Access to care", "Ben" },
                { "a bereavement group that meets in the church hall", "Local services", "Ann" },
                { "talking to people who understood really helped me", "Mental health", "Ben" } } },
        { "I am generally healthy, touch wood. I cycle to work and play football with friends on Thursday "
          "evenings. The only problem is getting an appointment: the surgery phone line opens at eight and by ten "
          "past eight all the slots are gone. Twice I ended up in the emergency department for something the "
          "doctor could have sorted in five minutes.",
            { { "I cycle to work and play football with friends on Thursday evenings", "Physical health", "Ann" },
                { "the surgery phone line opens at eight and by ten past eight all the slots are gone",
                    "Access to care", "Ann" },
                { "Twice I ended up in the emergency department for something the doctor could have sorted in five "
                  "minutes",
                    "Access to care", "Ben", "Compare with the surgery access problems in other interviews." } } },
        { "The stress at work got to me last year. I had panic attacks on the bus and had to take six weeks off. "
          "My employer was better than I expected and let me come back on shorter days at first. I still see a "
          "counsellor once a month, and I have learned to notice the signs before it gets too much.",
            { { "The stress at work got to me last year. I had panic attacks on the bus and had to take six weeks off.",
                  "Mental health", "Ann" },
                { "My employer was better than I expected and let me come back on shorter days at first",
                    "Job satisfaction", "Ben" },
                { "I still see a counsellor once a month", "Access to care", "Ann" } } },
    };
    // The community pool also holds four paragraphs, so the selection modulo in sampleProject
    // stays in range for every theme.
    static const std::vector<PoolParagraph> kCommunity = {
        { "This street used to be full of families who knew each other. Now half the houses are rented out for a "
          "few months at a time and you hardly recognise anyone. The older neighbours still look out for each "
          "other, and Mrs Patel at number twelve always has a spare key for half the street.",
            { { "Now half the houses are rented out for a few months at a time and you hardly recognise anyone",
                  "Neighbours", "Ann" },
                { "The older neighbours still look out for each other", "Neighbours", "Ben" } } },
        { "The bus to the health centre was cut to one an hour, and the library is only open three days a week "
          "now. For people without a car it is getting harder to reach anything. The youth club closed last year, "
          "and you can see the teenagers hanging around the car park with nowhere to go.",
            { { "The bus to the health centre was cut to one an hour, and the library is only open three days a week "
                "now",
                  "Local services", "Ann" },
                { "The bus to the health centre was cut to one an hour", "Access to care", "Ben" },
                { "The youth club closed last year", "Local services", "Ben" } } },
        { "I help at the food bank every Tuesday morning. At first I went because a friend asked me, but now it is "
          "the part of the week I look forward to most. You meet all sorts of people there, and some of them are "
          "in work, which tells you something about wages round here.",
            { { "I help at the food bank every Tuesday morning", "Volunteering", "Ann" },
                { "now it is the part of the week I look forward to most", "Mental health", "Ben" },
                { "some of them are in work, which tells you something about wages round here", "Money worries", "Ann",
                    "Working poverty: a theme across several interviews." } } },
        { "There is a good spirit here when something goes wrong. When the river flooded three winters ago, people "
          "brought sandbags, cooked for each other and let families sleep in their front rooms. I would like to "
          "see that spirit on ordinary days too, not only in an emergency.",
            { { "When the river flooded three winters ago, people brought sandbags, cooked for each other and let "
                "families sleep in their front rooms",
                  "Neighbours", "Ann" },
                { "people brought sandbags, cooked for each other", "Volunteering", "Ben" } } },
    };
    // Any theme outside 0 to 2 falls through to the community pool.
    switch (theme) {
    case 0:
        return kWork;
    case 1:
        return kFamily;
    case 2:
        return kHealth;
    default:
        return kCommunity;
    }
}

const std::vector<PoolParagraph>& notePool()
{
    // Six paragraphs, two of which have no codings and become plain paragraphs in the notes
    // document.
    static const std::vector<PoolParagraph> kNotes = {
        { "The participant was relaxed and spoke freely. A child came into the room twice during the recording, "
          "which interrupted the answers about family.",
            { { "A child came into the room twice during the recording", "Interviewer note", "Ann" } } },
        { "Background noise from the street makes a few passages hard to hear; they are marked in the transcript.",
            {} },
        { "The participant asked for information about the local carers' support service. A leaflet was sent by "
          "post the following week.",
            { { "asked for information about the local carers' support service", "Access to care", "Ann" } } },
        { "Follow-up: the participant offered to introduce two neighbours who might take part in the second round.",
            { { "offered to introduce two neighbours", "Interviewer note", "Ann" },
                { "two neighbours who might take part", "Neighbours", "Ben" } } },
        { "The participant became upset when talking about money and the recording was paused for a few minutes.",
            { { "became upset when talking about money", "Interviewer note", "Ben", "Paused at about minute 20." } } },
        { "Consent form signed before the interview. The participant was happy for the photograph of the street "
          "to be kept with the project.",
            {} },
    };
    return kNotes;
}

// gender and region use the codes labelled on the GENDER and REGION variables. birthRegion is read
// against the REGION labels through labelSource.
struct Person {
    const char* name;
    int age; // -214748364 when not given
    int gender;
    int region;
    int birthRegion;
    double score; // -1.66e308 when not given
    QDate date;
    bool consent;
    const char* place;
};

const std::vector<Person>& people()
{
    // Two rows carry the not-given values described on the fields, for AGE and SCORE, and one row
    // has consent false.
    static const std::vector<Person> kPeople = {
        { "Maria Lopez", 34, 1, 1, 2, 7.5, QDate(2024, 1, 15), true, "the community centre" },
        { "James Carter", 51, 2, 3, 3, 6.0, QDate(2024, 1, 16), true, "his home" },
        { "Aisha Rahman", 28, 1, 4, 1, 8.2, QDate(2024, 1, 18), true, "the library" },
        { "Tom Becker", 62, 2, 1, 1, 5.4, QDate(2024, 1, 22), true, "his home" },
        { "Grace Okafor", 45, 1, 2, 4, 6.8, QDate(2024, 1, 23), true, "the community centre" },
        { "Daniel Kim", -214748364, 2, 3, 2, 7.1, QDate(2024, 1, 25), false, "a cafe near the station" },
        { "Helen Brooks", 70, 1, 4, 4, 4.9, QDate(2024, 1, 29), true, "her home" },
        { "Samuel Novak", 39, 2, 1, 3, -1.66e308, QDate(2024, 1, 30), true, "the community centre" },
        { "Lina Haddad", 23, 3, 2, 2, 8.7, QDate(2024, 2, 1), true, "the library" },
        { "Peter Walsh", 56, 2, 4, 1, 5.9, QDate(2024, 2, 5), true, "the garage office" },
        { "Rosa Marino", 41, 1, 3, 3, 6.3, QDate(2024, 2, 6), true, "her home" },
        { "Kevin Osei", 33, 2, 1, 2, 7.8, QDate(2024, 2, 8), true, "the community centre" },
    };
    return kPeople;
}

// Codes whose codings Ann and Ben made on these days (Ben reviewed a fortnight later).
int codingDay(const QString& coder, int caseIndex)
{
    // Ben's base day is fourteen days after Ann's, and both move forward by caseIndex % 5 days.
    // For example, case 7 is coded two days after each coder's base.
    const QDate base = coder == QLatin1String("Ben") ? QDate(2024, 2, 26) : QDate(2024, 2, 12);
    // The result is the day number that markerName places after the colon.
    return int(tw::text::dayNumberFromDate(base.addDays(caseIndex % 5)));
}

// A document of paragraphs with the codings of the pool paragraphs it holds.
struct DocBuilder {
    QStringList paragraphs;
    QList<Segment> segments;
    int length = 0; // characters so far, each paragraph followed by one "\n"

    // The length grows by the text plus one newline, mirroring documentPlainText, so offsets match
    // the text that documentRtf bookmarks.
    void add(const QString& text)
    {
        paragraphs.append(text);
        length += int(text.size()) + 1;
    }
    // Phrases are found within the paragraph and then shifted by its start. For example, after a
    // first paragraph of 120 characters the second starts at 121, so a phrase at 10 in it covers
    // [131, 131 + phrase length).
    void add(const PoolParagraph& p, int caseIndex, SeededRandom& rng)
    {
        const QString text = QString::fromUtf8(p.text);
        const int offset = length;
        add(text);
        for (const Note& n : p.notes) {
            const QString coder = QString::fromUtf8(n.coder);
            // The segment key is drawn before the phrase is searched, so a phrase that is not
            // found still consumes 12 random draws. This keeps later keys the same.
            const QString marker = markerName(QString::fromUtf8(n.code), codingDay(coder, caseIndex), coder,
                rng.segmentKey(), n.comment ? QString::fromUtf8(n.comment) : QString());
            Segment s = segmentOver(text, QString::fromUtf8(n.phrase), marker);
            if (s.end < s.start)
                continue; // a phrase that is not in its paragraph: nothing to code
            s.start += offset;
            s.end += offset;
            segments.append(s);
        }
    }
    // The segments are already in plain-text coordinates, so this call only renders them.
    QByteArray rtf() const { return documentRtf(paragraphs, segments); }
};

// A small picture of a street: sky, two houses, a tree and the sun.
QImage streetPicture(int variant)
{
    // The image is 160×120 pixels, and the area rectangles in sampleProject use these pixel
    // coordinates.
    QImage img(160, 120, QImage::Format_RGB32);
    img.fill(QColor(135, 190, 235));
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(95, 160, 80));
    p.drawRect(0, 90, 160, 30);
    p.setBrush(QColor(250, 210, 60));
    // The sun moves 20 pixels left per variant: x is 130, 110 and 90 for variants 0, 1 and 2.
    p.drawEllipse(QPoint(130 - variant * 20, 22), 12, 12);
    const QColor walls[3] = { QColor(200, 90, 70), QColor(220, 200, 150), QColor(150, 150, 170) };
    // The two houses take consecutive entries of the wall colours, rotated by variant, so each
    // photograph differs.
    p.setBrush(walls[variant % 3]);
    p.drawRect(10, 50, 60, 45);
    p.setBrush(walls[(variant + 1) % 3]);
    p.drawRect(80, 40, 45, 55);
    p.setBrush(QColor(90, 60, 40));
    p.drawRect(36, 70, 10, 25);
    p.drawRect(140, 70, 6, 25);
    p.setBrush(QColor(40, 120, 50));
    p.drawEllipse(QPoint(143, 62), 14, 14);
    // Painting is ended before the image is returned.
    p.end();
    return img;
}

// Fields not set here, such as labels, labelSource and readOnly, keep their VariableSpec defaults.
// displayDecimals defaults to 2.
VariableSpec var(
    const char* name, const char* type, int length, int decimals, const char* description, int displayDecimals = 2)
{
    VariableSpec v;
    v.name = QString::fromLatin1(name);
    v.type = QString::fromLatin1(type);
    v.length = length;
    v.decimals = decimals;
    v.description = QString::fromUtf8(description);
    v.displayDecimals = displayDecimals;
    return v;
}

} // namespace

ProjectSpec sampleProject()
{
    ProjectSpec spec;
    // The base name is the stem of every written file, such as Sample.dbf and Sample.wpj.
    spec.baseName = QStringLiteral("Sample");
    // The coder name is passed to the SUP store when it is created.
    spec.coderName = QStringLiteral("Ann");

    VariableSpec gender = var("GENDER", "I", 4, 0, "Gender", 0);
    // Labels are written as "value = 'text'" lines, and their count goes in the .VLB header.
    gender.labels
        = { QStringLiteral("1 = 'Female'"), QStringLiteral("2 = 'Male'"), QStringLiteral("3 = 'Other or not stated'") };
    VariableSpec region = var("REGION", "I", 4, 0, "Region of residence", 0);
    region.labels = { QStringLiteral("1 = 'North'"), QStringLiteral("2 = 'South'"), QStringLiteral("3 = 'East'"),
        QStringLiteral("4 = 'West'") };
    VariableSpec birth = var("BIRTHREG", "I", 4, 0, "Region of birth", 0);
    birth.labelSource = 3; // REGION
    VariableSpec text1 = var("TEXT1", "T", 4, 0, "Interview");
    text1.readOnly = true;
    // The order is the column order. Each CaseValues below lists its values in this order, and
    // index 10 is PHOTO, which the images refer to.
    spec.variables = {
        var("NAME", "C", 30, 0, "Participant name"),
        var("AGE", "I", 4, 0, "Age in years", 0),
        gender,
        region,
        birth,
        var("SCORE", "B", 8, 2, "Well-being score (0 to 10)", 1),
        var("INTDATE", "D", 10, 0, "Date of the interview"),
        var("CONSENT", "L", 1, 0, "Consent to archive the recording"),
        text1,
        var("TEXT2", "T", 4, 0, "Notes"),
        var("PHOTO", "G", 4, 0, "Photograph of the street"),
    };

    // A fixed seed, so every run gives the same keys.
    SeededRandom rng(20240212);
    const auto& folks = people();
    for (int c = 0; c < int(folks.size()); ++c) {
        const Person& who = folks[size_t(c)];
        const QString name = QString::fromUtf8(who.name);

        DocBuilder interview;
        // The opening paragraph has no codings and only shifts the offsets of the paragraphs after
        // it.
        interview.add(QStringLiteral("Interview with %1, recorded at %2 on %3. The participant agreed to the "
                                     "recording and was asked about work, family, health and life in the "
                                     "neighbourhood.")
                          .arg(name, QString::fromUtf8(who.place), who.date.toString(QStringLiteral("d MMMM yyyy"))));
        for (int theme = 0; theme < 4; ++theme) {
            interview.add(QString::fromUtf8(kQuestions[theme]));
            const auto& pool = answers(theme);
            // The answer index is (c + theme × (1 + c/4)) % 4. Case 0 takes paragraph t of theme
            // t. Case 5 takes (5 + 2×2) % 4 = 1 for health, the bereavement paragraph.
            interview.add(pool[size_t((c + theme * (1 + c / 4)) % int(pool.size()))], c, rng);
        }

        DocBuilder notes;
        notes.add(QStringLiteral("%1 was interviewed at %2. The interview lasted about %3 minutes.")
                      .arg(name, QString::fromUtf8(who.place))
                      .arg(35 + (c * 7) % 30));
        const auto& pool = notePool();
        notes.add(pool[size_t(c % pool.size())], c, rng);
        // With six note paragraphs, the offset of 3 makes the two picks differ. For example, case
        // 4 takes paragraphs 4 and 1.
        notes.add(pool[size_t((c + 3) % pool.size())], c, rng);

        // Age and score are stored as given, including the not-given values from people().
        CaseValues values { name, who.age, who.gender, who.region, who.birthRegion, who.score, who.date, who.consent,
            interview.rtf(), notes.rtf(), QVariant() };
        spec.cases.append(values);
    }

    // Photographs for three cases, with areas coded by both coders.
    const int photoCases[3] = { 0, 4, 8 };
    // Photograph i goes to case photoCases[i] and uses picture variant i.
    for (int i = 0; i < 3; ++i) {
        const int c = photoCases[i];
        ImageSpec image;
        image.picture = streetPicture(i);
        // The key is drawn in [0, 2147483646], and it links the table cell to the SUP record
        // through imageValue.
        image.key = qint32(rng.below(2147483647));
        // Each area line is "[x1,y1,x2,y2] " followed by a marker. The first rectangle matches the
        // left house drawn in streetPicture, and the third covers the tree.
        image.areaLines = {
            QStringLiteral("[10,50,70,95] ")
                + markerName(QStringLiteral("Neighbours"), codingDay(QStringLiteral("Ann"), c), QStringLiteral("Ann"),
                    rng.segmentKey()),
            QStringLiteral("[40,40,125,95] ")
                + markerName(QStringLiteral("Local services"), codingDay(QStringLiteral("Ben"), c),
                    QStringLiteral("Ben"), rng.segmentKey(), QStringLiteral("The shop that closed last year.")),
            QStringLiteral("[128,46,158,95] ")
                + markerName(QStringLiteral("Physical health"), codingDay(QStringLiteral("Ann"), c),
                    QStringLiteral("Ann"), rng.segmentKey()),
        };
        // The entries are case index, variable index 10 (PHOTO) and the image.
        spec.images.append({ c, 10, image });
    }

    // The lines keep the order of these calls. Depth is written as leading tabs for categories and
    // leading backslashes for codes.
    CodebookLines cb;
    cb.addCategory(QStringLiteral("Work"), 0);
    cb.addCategory(QStringLiteral("Employment"), 1);
    // The code names here match the code names used in the pool notes, and the shortcut letters J,
    // S, M, C, H and N are distinct.
    cb.addCode(QStringLiteral("Job loss"), 2, QStringLiteral("Losing a job or being laid off."), rgbColour(200, 0, 0),
        CodeState::Plain, QStringLiteral("J"));
    cb.addCode(QStringLiteral("Shift work"), 2, QStringLiteral("Rotating, night or irregular hours."),
        rgbColour(230, 120, 0), CodeState::Plain, QStringLiteral("S"));
    cb.addCode(QStringLiteral("Job satisfaction"), 2, QStringLiteral("What people like about their work."),
        rgbColour(0, 150, 0));
    cb.addCategory(QStringLiteral("Income"), 1);
    cb.addCode(QStringLiteral("Money worries"), 2,
        QStringLiteral("Rent, bills and debt.\nInclude worries about wages."), rgbColour(160, 0, 160), CodeState::Plain,
        QStringLiteral("M"));
    cb.addCode(QStringLiteral("Second job"), 2, QStringLiteral("Working more than one job."), rgbColour(120, 60, 0));
    cb.addCategory(QStringLiteral("Family"), 0);
    cb.addCode(QStringLiteral("Children"), 1, QStringLiteral("Children and grandchildren."), rgbColour(0, 90, 200),
        CodeState::Plain, QStringLiteral("C"));
    cb.addCode(QStringLiteral("Caring for parents"), 1, QStringLiteral("Looking after older relatives."),
        rgbColour(0, 160, 160));
    cb.addCode(
        QStringLiteral("Partner support"), 1, QStringLiteral("Help from a partner or spouse."), rgbColour(90, 90, 220));
    cb.addCategory(QStringLiteral("Health"), 0, 6);
    // The Health codes are Grouped and written with state "3".
    cb.addCode(QStringLiteral("Physical health"), 1, QStringLiteral("Body, pain, exercise."), rgbColour(220, 60, 120),
        CodeState::Grouped, QStringLiteral("H"));
    cb.addCode(QStringLiteral("Mental health"), 1, QStringLiteral("Stress, mood, sleep, loneliness."),
        rgbColour(120, 0, 60), CodeState::Grouped);
    cb.addCode(QStringLiteral("Access to care"), 1, QStringLiteral("Reaching doctors, nurses and therapists."),
        rgbColour(0, 110, 70), CodeState::Grouped);
    cb.addCategory(QStringLiteral("Community"), 0);
    cb.addCode(QStringLiteral("Neighbours"), 1, QStringLiteral("Relations with neighbours."), rgbColour(180, 140, 0),
        CodeState::Plain, QStringLiteral("N"));
    cb.addCode(
        QStringLiteral("Local services"), 1, QStringLiteral("Buses, libraries, clubs, shops."), rgbColour(60, 60, 60));
    cb.addCode(QStringLiteral("Volunteering"), 1, QStringLiteral("Unpaid help for others."), rgbColour(0, 180, 90));
    // Interviewer note is the only Hidden code, written with state "T".
    cb.addCode(QStringLiteral("Interviewer note"), 1, QStringLiteral("Remarks about the interview itself."),
        rgbColour(128, 128, 128), CodeState::Hidden);
    spec.codebook = cb.lines();

    // The list order fixes the numbering: Ann is stored as "Color #1" and Ben as "Color #2".
    spec.coderColours
        = { { QStringLiteral("Ann"), rgbColour(0, 0, 255) }, { QStringLiteral("Ben"), rgbColour(255, 128, 0) } };
    // These pairs go to the OPTIONS section in this order. "Last doc" names the TEXT1 variable
    // defined above.
    spec.options = {
        { QStringLiteral("Description"), QStringLiteral("{NAME} ({AGE})") },
        { QStringLiteral("Group"), QString() },
        { QStringLiteral("Case Tree"), QStringLiteral("0") },
        { QStringLiteral("Code search"), QStringLiteral("1") },
        { QStringLiteral("Last record"), QStringLiteral("0") },
        { QStringLiteral("Last doc"), QStringLiteral("TEXT1") },
        { QStringLiteral("Codeview"), QStringLiteral("0") },
        { QStringLiteral("Show description"), QStringLiteral("0") },
        { QStringLiteral("File desc"),
            QStringLiteral("Neighbourhood study: twelve interviews about work, family and health.\n"
                           "Coded by Ann and Ben, February 2024.") },
    };
    return spec;
}

} // namespace tw::projectgen
