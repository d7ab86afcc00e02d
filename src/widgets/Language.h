#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QMenu;
class QTranslator;
class QWidget;

namespace tw::ui {

// Run-time switching of the interface language (9 English, 12 French, 3082 Spanish).
//
// The translations are embedded as ":/i18n/tallyweave_fr.qm" and ":/i18n/tallyweave_es.qm".
// Switching installs (or removes) the translator; Qt then sends QEvent::LanguageChange to every
// widget. Windows retranslate in one of two ways:
//   - a window with its own retranslateUi() calls it from changeEvent(QEvent::LanguageChange)
//     (or connects to Language::instance()->switched);
//   - a window whose texts are set once at construction calls Language::track(this) right after
//     building them, while the interface is English: its actions, menus, labels, buttons, group
//     boxes, tool tips and window title are then retranslated on every switch. A text the
//     program has changed since (a count, a path) is left alone.
//
//   Language::instance()->switchTo(3082);   // interface now Spanish; switched(3082) emitted
//   Language::instance()->fillMenu(menu);   // "English", "Français", "Español", checked item
class Language : public QObject {
    Q_OBJECT
public:
    static Language* instance();

    // The three languages in menu order, and their menu captions.
    static QList<int> languages();
    static QString caption(int language);
    // 12 and 3082 are kept; anything else is English.
    static int normalise(int language);

    int current() const { return m_current; }
    // Installs the language's translator. Returns an empty text on success, else the message
    // of a failed initialisation ("Problème d'initialisation du fichier de traduction" for French,
    // "Problem initializing language file" otherwise); the interface then stays English.
    QString switchTo(int language);

    // Fills a menu with one checkable item per language; choosing one switches to it.
    void fillMenu(QMenu* menu);

    // Registers a window for automatic retranslation (see above). Call while English.
    static void track(QWidget* root);
    // Retranslates every tracked text under root now (switchTo does this for tracked windows).
    static void retranslateTracked(QWidget* root);

signals:
    // Emitted after every switch with the new language.
    void switched(int language);

private:
    Language();
    ~Language() override;
    void updateMenus();

    int m_current = 9;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_qtTranslator;
    QList<QMenu*> m_menus;
};

} // namespace tw::ui
