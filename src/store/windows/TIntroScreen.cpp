/*
 * Start-up dialog offering to open a project, re-open a recent one or close. It does no project
 * work itself: it calls std::function hooks set by its owner and then asks projectIsOpen whether
 * to finish or show itself again. The three large buttons sit at fixed pixel positions inside a
 * fixed-size column widget rather than in a layout, and FormActivate moves them again on every
 * show because the create button is hidden. The check box shows the inverse of the "display
 * startup" setting.
 */
#include "store/windows/TIntroScreen.h"

#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TIntroScreen::TIntroScreen(QWidget* parent)
    : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("IntroScreen"));
    setModal(true);
    m_buttonColumn = new QWidget(this);
    m_openBtn = new QPushButton(m_buttonColumn);
    m_openBtn->setObjectName(QStringLiteral("OpenBtn"));
    m_createBtn = new QPushButton(m_buttonColumn);
    m_createBtn->setObjectName(QStringLiteral("CreateBtn"));
    m_reopenBtn = new QPushButton(m_buttonColumn);
    m_reopenBtn->setObjectName(QStringLiteral("ReopenBtn"));
    m_recentMenu = new QMenu(this);
    // The re-open button opens the recent menu instead of running a handler; setRecentProjects
    // refills that menu.
    m_reopenBtn->setMenu(m_recentMenu);
    m_closeBtn = new QPushButton(this);
    m_closeBtn->setObjectName(QStringLiteral("CloseBtn"));
    m_show = new QCheckBox(this);
    m_show->setObjectName(QStringLiteral("Show"));
    for (QPushButton* b : { m_openBtn, m_createBtn, m_reopenBtn }) {
        b->setFixedSize(300, 40);
        // With autoDefault off, Enter does not press whichever of these buttons has focus.
        b->setAutoDefault(false);
    }
    // Three rows 48 pixels apart plus a 24-pixel margin give 3*48+24 = 168 pixels of height; the
    // 320 width holds a 300-pixel button at x=10.
    m_buttonColumn->setFixedSize(320, 3 * 48 + 24);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_show, 1);
    bottom->addWidget(m_closeBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_buttonColumn, 0, Qt::AlignHCenter);
    layout->addLayout(bottom);
    layoutButtons();

    connect(m_openBtn, &QPushButton::clicked, this, &TIntroScreen::OpenBtnClick);
    connect(m_createBtn, &QPushButton::clicked, this, &TIntroScreen::CreateBtnClick);
    connect(m_closeBtn, &QPushButton::clicked, this, &TIntroScreen::CloseBtnClick);
    connect(m_show, &QCheckBox::clicked, this, &TIntroScreen::ShowClick);
    retranslateUi();
}

void TIntroScreen::retranslateUi()
{
    m_openBtn->setText(tr("Open an existing project"));
    m_createBtn->setText(tr("Create a new project"));
    m_reopenBtn->setText(tr("Re-open a recently opened project"));
    m_closeBtn->setText(tr("Close"));
    m_show->setText(tr("Don't show this dialog in the future"));
}

void TIntroScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TIntroScreen::layoutButtons()
{
    // Design positions: create, open, re-open, each 48 pixels apart.
    m_createBtn->move(10, 8);
    // Design order: create at y=8, open at y=56, re-open at y=104.
    m_openBtn->move(10, 8 + 48);
    m_reopenBtn->move(10, 8 + 2 * 48);
}

void TIntroScreen::setRecentProjects(const QStringList& paths)
{
    m_recent = paths;
    // Old actions are cleared first, so calling this twice never doubles the entries.
    m_recentMenu->clear();
    for (const QString& p : paths) {
        QAction* a = m_recentMenu->addAction(p);
        // Each action captures its own path by value, so later changes to m_recent do not change
        // which project it opens.
        connect(a, &QAction::triggered, this, [this, p] { RecentClick(p); });
    }
}

void TIntroScreen::setDisplayStartup(bool on)
{
    // Inverted because the box reads "Don't show": on=true leaves it unchecked.
    m_show->setChecked(!on);
}

void TIntroScreen::showEvent(QShowEvent* event)
{
    FormActivate();
    QDialog::showEvent(event);
}

void TIntroScreen::FormActivate()
{
    // With no recent paths the re-open button is disabled, so its menu cannot be reached.
    m_reopenBtn->setEnabled(!m_recent.isEmpty());
    // "Create a new project" has no place in a reader: the open button takes the top, half a
    // button height below the hidden button's top, and the re-open button follows it.
    m_createBtn->hide();
    layoutButtons();
    // layoutButtons first puts create back at y=8, so repeated shows give the same result: top = 8
    // + 40/2 = 28, open moves to y=28 and re-open to y=76.
    const int top = m_createBtn->y() + m_createBtn->height() / 2;
    m_openBtn->move(m_openBtn->x(), top);
    m_reopenBtn->move(m_reopenBtn->x(), top + 48);
}

void TIntroScreen::OpenBtnClick()
{
    // The dialog steps aside while the hook runs. If no project is open afterwards it shows again;
    // with no projectIsOpen hook it always shows again.
    hide();
    if (openProject)
        openProject();
    if (projectIsOpen && projectIsOpen())
        done(QDialog::Accepted);
    else
        show();
}

void TIntroScreen::CreateBtnClick()
{
    hide();
    if (newProject)
        newProject();
    if (projectIsOpen && projectIsOpen())
        done(QDialog::Accepted);
    else
        show();
}

void TIntroScreen::RecentClick(const QString& path)
{
    if (openRecent)
        openRecent(path);
    // Closes with Accepted straight after the hook, without asking projectIsOpen.
    done(QDialog::Accepted);
}

void TIntroScreen::CloseBtnClick()
{
    // Rejected tells the caller that no project was chosen here.
    done(QDialog::Rejected);
}

void TIntroScreen::ShowClick()
{
    // Sends the inverted box state, which is the new value of "display startup".
    if (displayStartupChanged)
        displayStartupChanged(!m_show->isChecked());
}

void TIntroScreen::keyPressEvent(QKeyEvent* event)
{
    // FormKeyDown: Ctrl+1 / Ctrl+2 move the main window to the first or second monitor.
    if (event->modifiers() == Qt::ControlModifier && (event->key() == Qt::Key_1 || event->key() == Qt::Key_2)) {
        const int monitor = event->key() == Qt::Key_1 ? 0 : 1;
        const QList<QScreen*> screens = QGuiApplication::screens();
        // With a single screen nothing moves, but the key press is still accepted and goes no
        // further.
        if (screens.size() >= 2) {
            if (moveMainToMonitor)
                moveMainToMonitor(monitor);
            const QRect area = screens.at(monitor)->availableGeometry();
            // Centres this dialog in the chosen screen's available area, after the main window has
            // been asked to move there.
            move(area.center() - rect().center());
        }
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
