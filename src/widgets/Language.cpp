/*
 * Switches the interface language at run time and retranslates two kinds of windows. Windows that
 * handle LanguageChange themselves redo their own texts. Tracked windows get their English texts
 * stored as dynamic properties by track(). switchTo replaces the installed translators and
 * delivers the posted LanguageChange events at once. It then retranslates every tracked root still
 * alive, rechecks the language menus and emits switched. A tracked text is translated again only
 * while the object still shows what was last set on it.
 */
#include "widgets/Language.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

#include <optional>

namespace tw::ui {

namespace {

constexpr int kEnglish = 9;
constexpr int kFrench = 12;
constexpr int kSpanish = 3082;

// Dynamic properties of a tracked object: the English source of each text and the text last
// shown, so a text the program has replaced since is recognised and left alone.
struct TrackedText {
    const char* source;
    const char* shown;
};
// Each kind of text has its own pair of properties, so one object tracks its text, tool tip and
// title separately.
constexpr TrackedText kText { "_tw_src_text", "_tw_shown_text" };
constexpr TrackedText kTip { "_tw_src_tip", "_tw_shown_tip" };
constexpr TrackedText kTitle { "_tw_src_title", "_tw_shown_title" };

// The translation of a text set by tr() in obj or in one of its owners: the contexts tried are
// the class names from obj up its parent chain.
QString translateFor(const QObject* obj, const QString& source)
{
    const QByteArray utf8 = source.toUtf8();
    // Contexts are tried from obj's class through its base classes, stopping before QObject, then
    // the same for each parent. The first translation that differs from the source wins, so a
    // label in a dialog gets the dialog class's text when the label's own classes have none.
    for (const QObject* o = obj; o; o = o->parent()) {
        for (const QMetaObject* m = o->metaObject(); m && m != &QObject::staticMetaObject; m = m->superClass()) {
            const QString t = QCoreApplication::translate(m->className(), utf8.constData());
            if (t != source)
                return t;
        }
    }
    return source;
}

void remember(QObject* o, const TrackedText& keys, const QString& text)
{
    // Empty texts are not tracked, and an already tracked object keeps its first source, so a
    // second track() never records a translation as the source.
    if (text.isEmpty() || o->property(keys.source).isValid())
        return;
    o->setProperty(keys.source, text);
    o->setProperty(keys.shown, text);
}

// Returns the new text when the object still shows what was last set, else an empty optional.
std::optional<QString> retranslated(QObject* o, const TrackedText& keys, const QString& current)
{
    const QVariant src = o->property(keys.source);
    if (!src.isValid())
        return std::nullopt;
    if (current != o->property(keys.shown).toString()) {
        // The program changed the text since: stop tracking it.
        o->setProperty(keys.source, QVariant());
        o->setProperty(keys.shown, QVariant());
        return std::nullopt;
    }
    // The text is always translated afresh from the English source, and the result is recorded as
    // shown for the next switch.
    const QString t = translateFor(o, src.toString());
    o->setProperty(keys.shown, t);
    return t;
}

template <typename Fn> void forEachTracked(QWidget* root, Fn fn)
{
    fn(static_cast<QObject*>(root));
    // findChildren searches recursively, so every descendant of the root is visited.
    for (QObject* o : root->findChildren<QObject*>())
        fn(o);
}

QString qmName(int language)
{
    if (language == kFrench)
        return QStringLiteral(":/i18n/tallyweave_fr.qm");
    if (language == kSpanish)
        return QStringLiteral(":/i18n/tallyweave_es.qm");
    return {};
}

QList<QPointer<QWidget>>& trackedRoots()
{
    // Roots are held as QPointers, so a destroyed window becomes null instead of dangling;
    // switchTo drops those.
    static QList<QPointer<QWidget>> roots;
    return roots;
}

} // namespace

Language* Language::instance()
{
    // Made on first use and never deleted.
    static Language* lang = new Language;
    return lang;
}

Language::Language() = default;
Language::~Language() = default;

QList<int> Language::languages()
{
    return { kEnglish, kFrench, kSpanish };
}

QString Language::caption(int language)
{
    // The captions are not passed through a translator, so each stays in its own language's
    // spelling.
    switch (normalise(language)) {
    case kFrench:
        return QStringLiteral("Fran\u00E7ais");
    case kSpanish:
        return QStringLiteral("Espa\u00F1ol");
    default:
        return QStringLiteral("English");
    }
}

int Language::normalise(int language)
{
    // Unknown ids fall back to English, e.g. 7 becomes 9.
    return language == kFrench || language == kSpanish ? language : kEnglish;
}

QString Language::switchTo(int language)
{
    language = normalise(language);
    QString failure;
    // Both translators are removed first, so switching to English leaves none installed.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    if (m_qtTranslator) {
        QCoreApplication::removeTranslator(m_qtTranslator.get());
        m_qtTranslator.reset();
    }
    if (language != kEnglish) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(qmName(language))) {
            // Qt's own texts (standard buttons, file and print dialogs) when the system has them,
            // installed first so that ours are looked up before them.
            auto qt = std::make_unique<QTranslator>();
            const QString locale = language == kFrench ? QStringLiteral("fr") : QStringLiteral("es");
            if (qt->load(QStringLiteral("qtbase_") + locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
                QCoreApplication::installTranslator(qt.get());
                m_qtTranslator = std::move(qt);
            }
            QCoreApplication::installTranslator(t.get());
            m_translator = std::move(t);
        } else {
            // The message is French when French was asked for, else English; the Qt translator is
            // not loaded then, and the interface stays English.
            failure = language == kFrench ? QStringLiteral("Probl\u00E8me d'initialisation du fichier de traduction")
                                          : QStringLiteral("Problem initializing language file");
            language = kEnglish;
        }
    }
    m_current = language;
    // Qt posts LanguageChange to the windows; deliver it now so every window has its new
    // texts when the switch returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // Null pointers of destroyed windows are removed before retranslating.
    auto& roots = trackedRoots();
    roots.removeAll(QPointer<QWidget>());
    for (const QPointer<QWidget>& r : roots)
        retranslateTracked(r);
    updateMenus();
    emit switched(m_current);
    return failure;
}

void Language::fillMenu(QMenu* menu)
{
    menu->clear();
    // The exclusive group lets only one item be checked; each item's data holds its language id,
    // which updateMenus compares and track uses to skip the item.
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    for (int lang : languages()) {
        QAction* a = menu->addAction(caption(lang));
        a->setCheckable(true);
        a->setData(lang);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, lang] { switchTo(lang); });
    }
    // A menu is registered once, however often it is refilled, and forgotten when it is destroyed.
    if (!m_menus.contains(menu)) {
        m_menus.append(menu);
        connect(menu, &QObject::destroyed, this, [this, menu] { m_menus.removeAll(menu); });
    }
    updateMenus();
}

void Language::updateMenus()
{
    // Actions without int data read 0 and stay unchecked, since m_current is always 9, 12 or 3082.
    for (QMenu* m : m_menus)
        for (QAction* a : m->actions())
            a->setChecked(a->data().toInt() == m_current);
}

void Language::track(QWidget* root)
{
    if (!root)
        return;
    forEachTracked(root, [](QObject* o) {
        if (auto* a = qobject_cast<QAction*>(o)) {
            // A language item keeps its own caption.
            if (!a->data().isValid())
                remember(a, kText, a->text());
            // A tool tip equal to the text without its & markers is taken as Qt's default derived
            // from the text and is not tracked, so it keeps following the text.
            remember(a, kTip, a->toolTip() == QString(a->text()).remove(QLatin1Char('&')) ? QString() : a->toolTip());
        } else if (auto* l = qobject_cast<QLabel*>(o)) {
            remember(l, kText, l->text());
        } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
            remember(b, kText, b->text());
        } else if (auto* g = qobject_cast<QGroupBox*>(o)) {
            remember(g, kTitle, g->title());
        }
        // QAction is not a QWidget, so its tool tip is handled above; widget tool tips and window
        // titles are tracked here.
        if (auto* w = qobject_cast<QWidget*>(o)) {
            remember(w, kTip, w->toolTip());
            if (w->isWindow())
                remember(w, kTitle, w->windowTitle());
        }
    });
    auto& roots = trackedRoots();
    if (!roots.contains(root))
        roots.append(root);
}

void Language::retranslateTracked(QWidget* root)
{
    if (!root)
        return;
    forEachTracked(root, [](QObject* o) {
        if (auto* a = qobject_cast<QAction*>(o)) {
            if (auto t = retranslated(a, kText, a->text()))
                a->setText(*t);
            if (auto t = retranslated(a, kTip, a->toolTip()))
                a->setToolTip(*t);
            // Actions are not widgets, so nothing below applies to them.
            return;
        }
        if (auto* l = qobject_cast<QLabel*>(o)) {
            if (auto t = retranslated(l, kText, l->text()))
                l->setText(*t);
        } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
            if (auto t = retranslated(b, kText, b->text()))
                b->setText(*t);
        } else if (auto* g = qobject_cast<QGroupBox*>(o)) {
            if (auto t = retranslated(g, kTitle, g->title()))
                g->setTitle(*t);
        }
        if (auto* w = qobject_cast<QWidget*>(o)) {
            if (auto t = retranslated(w, kTip, w->toolTip()))
                w->setToolTip(*t);
            if (w->isWindow())
                if (auto t = retranslated(w, kTitle, w->windowTitle()))
                    w->setWindowTitle(*t);
        }
    });
}

} // namespace tw::ui
