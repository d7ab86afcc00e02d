/*
 * Builds the splash and about dialog: labels stacked in one centred column, a context menu that
 * opens the program, common and user folders, and a link label whose address is put together only
 * when it is clicked. setAboutMode switches the same widgets between a frameless splash and a
 * framed, modal box with an OK button. showEvent refreshes the version text every time the dialog
 * appears. Folder and link opening both go through the replaceable openUrl hook, and nothing opens
 * while that hook is empty.
 */
#include "store/windows/TIntro.h"

#include "store/Startup.h"
#include "widgets/MessageBox.h"
#include "widgets/SafeOpen.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

TIntro::TIntro(const tw::store::AppFolders& folders, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_folders(folders)
{
    setObjectName(QStringLiteral("Intro"));
    // Default opener. It can be replaced, and openFolder and LinkLblClick both skip opening when
    // the hook has been cleared.
    openUrl = [](const QUrl& url) { return tw::ui::openUrlSafely(url); };
    m_title = new QLabel(QStringLiteral("Tallyweave"));
    QFont big = m_title->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    m_title->setFont(big);
    m_version = new QLabel;
    m_version->setObjectName(QStringLiteral("VersionLbl"));
    m_maker = new QLabel(QStringLiteral("Northfold Labs"));
    m_translator = new QLabel;
    m_label3 = new QLabel;
    m_label3->setObjectName(QStringLiteral("Label3"));
    // QLabel has no double-click signal, so eventFilter catches the double-click on this label and
    // runs Label3DblClick.
    m_label3->installEventFilter(this);
    m_link = new QLabel;
    m_link->setObjectName(QStringLiteral("LinkLbl"));
    m_link->setTextFormat(Qt::RichText);
    m_link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The href is only "#". The real address comes from linkAddress at the moment of activation,
    // so a changed info.lnk takes effect without rebuilding the label.
    connect(m_link, &QLabel::linkActivated, this, [this] { LinkLblClick(); });
    m_ok = new QPushButton;
    connect(m_ok, &QPushButton::clicked, this, &TIntro::OkBtnClick);

    m_popup = new QMenu(this);
    // The three menu captions start empty; retranslateUi fills them as the constructor's last
    // step.
    m_programPath = m_popup->addAction(QString(), this, &TIntro::Programpath1Click);
    m_commonPath = m_popup->addAction(QString(), this, &TIntro::CommonApplicationFolder1Click);
    m_userPath = m_popup->addAction(QString(), this, &TIntro::Configurationpath1Click);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(
        this, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { m_popup->popup(mapToGlobal(p)); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_title, 0, Qt::AlignHCenter);
    layout->addWidget(m_version, 0, Qt::AlignHCenter);
    layout->addWidget(m_label3, 0, Qt::AlignHCenter);
    layout->addWidget(m_maker, 0, Qt::AlignHCenter);
    layout->addWidget(m_translator, 0, Qt::AlignHCenter);
    layout->addWidget(m_link, 0, Qt::AlignHCenter);
    layout->addWidget(m_ok, 0, Qt::AlignHCenter);
    // Starts in splash mode. The flags passed to QDialog already match, so setWindowFlags is
    // skipped here.
    setAboutMode(false);
    retranslateUi();
}

QString TIntro::webAddress()
{
    return QStringLiteral("https://www.northfoldlabs.com/tallyweave/");
}

void TIntro::retranslateUi()
{
    m_label3->setText(tr("Qualitative analysis reader"));
    m_translator->setText(tr("Translation"));
    // Drawn as a link; the address itself is opened through the safe opener when activated.
    m_link->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(tr("Visit our web site").toHtmlEscaped()));
    m_ok->setText(tr("OK"));
    m_programPath->setText(tr("Program path..."));
    m_commonPath->setText(tr("Global configuration path..."));
    m_userPath->setText(tr("User configuration path..."));
}

void TIntro::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TIntro::setAboutMode(bool about)
{
    // The splash is a bare panel; the about box is a framed window that can be moved.
    const Qt::WindowFlags flags
        = about ? Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint : Qt::Dialog | Qt::FramelessWindowHint;
    // Comparing first avoids setWindowFlags when the mode is unchanged, because a flag change
    // hides the window and sets it up again.
    if (windowFlags() != flags)
        setWindowFlags(flags);
    // The splash has no title; only the about box gets the translated caption.
    setWindowTitle(about ? tr("About Tallyweave Reader") : QString());
    m_ok->setVisible(about);
    m_link->setVisible(about);
    m_maker->setVisible(!about);
    setModal(about);
}

void TIntro::showEvent(QShowEvent* event)
{
    FormActivate();
    QDialog::showEvent(event);
}

void TIntro::FormActivate()
{
    m_version->setText(tw::store::versionLabel(tw::store::fileVersion()));
    // Hidden on every show, so the translator label stays out of sight even though retranslateUi
    // gives it a text.
    m_translator->hide();
}

void TIntro::OkBtnClick()
{
    accept();
}

void TIntro::Show3seconds()
{
    // Shown for three seconds by a timer: the event loop keeps running meanwhile.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    show();
    // The timer is bound to this dialog. Each call pushes one override cursor, and the timed hide
    // pops it again.
    QTimer::singleShot(3000, this, [this] {
        hide();
        QApplication::restoreOverrideCursor();
    });
}

void TIntro::openFolder(const QString& folder)
{
    if (openUrl)
        openUrl(QUrl::fromLocalFile(folder));
}

void TIntro::Programpath1Click()
{
    openFolder(m_folders.program);
}
void TIntro::CommonApplicationFolder1Click()
{
    openFolder(m_folders.common);
}
void TIntro::Configurationpath1Click()
{
    openFolder(m_folders.user);
}

void TIntro::Label3DblClick()
{
    tw::ui::MessageBox::information(this, coderName ? coderName() : QString());
}

QString TIntro::linkAddress() const
{
    QString address = webAddress();
    // A missing or unreadable info.lnk leaves the bare webAddress. Otherwise the trimmed first
    // line is appended, so a file whose first line is "de/" makes the link end in "de/".
    QFile info(m_folders.program + QStringLiteral("/info.lnk"));
    if (info.open(QIODevice::ReadOnly)) {
        // Only the first line, and never more than a line's worth.
        const QString first = QString::fromUtf8(info.readLine(1024)).trimmed();
        address += first;
    }
    return address;
}

void TIntro::LinkLblClick()
{
    if (openUrl)
        openUrl(QUrl(linkAddress()));
}

bool TIntro::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes the double-click on the label; every other event goes to the base
    // filter.
    if (watched == m_label3 && event->type() == QEvent::MouseButtonDblClick) {
        Label3DblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
