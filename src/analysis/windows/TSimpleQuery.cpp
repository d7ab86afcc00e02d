/*
 * Builds a case filter from up to four condition rows, each a variable, an operator and criteria,
 * joined by AND/OR. Labelled variables use a check list and date variables a date editor. Choosing
 * a variable (Var1Change) rebuilds that row's operators and picks its editor. DisplayControls
 * enables each row only when every row before it is complete, and ShowCriteria picks the editors
 * again. rows() reads the widgets into FilterRow values, which feed expression building, saved
 * queries and the row count. beginFor/execFor bind a project; the first FormActivate fills the
 * variable lists and restores the project settings' FILTER section, and SaveFilter writes it back
 * after exec or before the session closes. Apply keeps a checked expression in m_applied; Ignore
 * and Escape clear it.
 */
#include "analysis/windows/TSimpleQuery.h"

#include "platform/dbf/DbfTable.h"
#include "platform/ini/IniFile.h"
#include "platform/text/DateFormat.h"
#include "store/Project.h"
#include "store/ProjectSession.h"
#include "widgets/MessageBox.h"
#include "widgets/TCheckListEdit.h"
#include "widgets/TQueryDlg.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tw::analysis {

namespace {

// The cast is valid only because every row's values widget is created as a TCheckListEdit in the
// constructor.
TCheckListEdit* checkList(QWidget* w)
{
    return static_cast<TCheckListEdit*>(w);
}

// Disabled widgets get the button colour as background, so the rows that cannot be used yet look
// greyed.
void colourFor(QWidget* w, bool enabled)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, enabled ? QColor(Qt::white) : pal.color(QPalette::Button));
    w->setPalette(pal);
}

} // namespace

void TSimpleQuery::follow(tw::store::ProjectSession& session)
{
    connect(&session, &tw::store::ProjectSession::opened, this, &TSimpleQuery::projectOpened);
    connect(
        &session, &tw::store::ProjectSession::aboutToClose, this, [this, &session] { SaveFilter(session.project()); });
}

TSimpleQuery::TSimpleQuery(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SimpleQuery"));
    setWindowTitle(tr("Filtering cases"));
    auto* lay = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    lay->addLayout(grid);
    for (int k = 0; k < 4; ++k) {
        Row& r = m_rows[size_t(k)];
        const QString n = QString::number(k + 1);
        const int line = k * 2;
        if (k > 0) {
            r.boolean = new QComboBox(this);
            r.boolean->setObjectName(QStringLiteral("Bool") + n);
            r.boolean->addItems({ tr("AND"), tr("OR") });
            r.boolean->setProperty("tag", k + 1);
            grid->addWidget(r.boolean, line, 0);
        }
        r.var = new QComboBox(this);
        r.var->setObjectName(QStringLiteral("Var") + n);
        r.var->setMaxVisibleItems(30);
        r.op = new QComboBox(this);
        r.op->setObjectName(QStringLiteral("Operator") + n);
        r.criteria = new QComboBox(this);
        r.criteria->setObjectName(QStringLiteral("Criteria") + n);
        r.criteria->setEditable(true);
        auto* values = new TCheckListEdit(this);
        values->setObjectName(QStringLiteral("ValueList") + n);
        r.values = values;
        r.date = new QDateEdit(this);
        r.date->setObjectName(QStringLiteral("Date") + n);
        r.date->setCalendarPopup(true);
        r.date->setDate(QDate::currentDate());
        for (QWidget* w : { static_cast<QWidget*>(r.var), static_cast<QWidget*>(r.op),
                 static_cast<QWidget*>(r.criteria), r.values, static_cast<QWidget*>(r.date) })
            w->setProperty("tag", k + 1);
        grid->addWidget(r.var, line + 1, 0);
        grid->addWidget(r.op, line + 1, 1);
        // Criteria text, value list and date share one cell; Var1Change and ShowCriteria keep only
        // one of them visible.
        auto* crit = new QHBoxLayout;
        crit->setContentsMargins(0, 0, 0, 0);
        crit->addWidget(r.criteria);
        crit->addWidget(r.values);
        crit->addWidget(r.date);
        grid->addLayout(crit, line + 1, 2);
        values->hide();
        r.date->hide();

        connect(r.var, &QComboBox::activated, this, [this, k] { Var1Change(k); });
        connect(r.op, &QComboBox::activated, this, [this, k] { Operator2Change(k); });
        // true skips ShowCriteria, so typing only updates which rows are enabled and does not hide
        // and reshow the editors.
        connect(r.criteria, &QComboBox::editTextChanged, this, [this] { DisplayControls(true); });
        connect(values, &TCheckListEdit::checkedChanged, this, [this, k] {
            const QString t = checkList(m_rows[size_t(k)].values)->text();
            // The check list text minus its first and last characters becomes the criteria;
            // LoadFilter restores it the same way and splits it on ';'.
            m_rows[size_t(k)].criteria->setEditText(t.mid(1, t.size() - 2));
            DisplayControls();
        });
        connect(r.date, &QDateEdit::dateChanged, this, [this, k](const QDate& d) {
            m_rows[size_t(k)].dateSet = true;
            // A picked date marks the row's date as set and writes its criteria form into the
            // text.
            m_rows[size_t(k)].criteria->setEditText(dateCriteria(d));
            DisplayControls();
        });
        if (r.boolean)
            connect(r.boolean, &QComboBox::activated, this, [this] { DisplayControls(); });
    }
    grid->setColumnStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    m_loadBtn = new QPushButton(tr("Load..."), this);
    m_loadBtn->setObjectName(QStringLiteral("LoadQueryBtn"));
    m_loadBtn->setToolTip(tr("Load a previously saved filter"));
    m_saveBtn = new QPushButton(tr("Save..."), this);
    m_saveBtn->setObjectName(QStringLiteral("SaveQueryBtn"));
    m_saveBtn->setToolTip(tr("Save filter"));
    auto* ok = new QPushButton(tr("&Apply"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    auto* ignore = new QPushButton(tr("&Ignore"), this);
    ignore->setObjectName(QStringLiteral("BitBtn2"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    buttons->addWidget(m_loadBtn);
    buttons->addWidget(m_saveBtn);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(ignore);
    buttons->addWidget(cancel);
    lay->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] {
        // A refused expression keeps the dialog open.
        if (OKBtnClick())
            done(Apply);
    });
    connect(ignore, &QPushButton::clicked, this, [this] {
        IgnoreClick();
        done(Ignore);
    });
    connect(cancel, &QPushButton::clicked, this, [this] { done(Cancel); });
    connect(m_loadBtn, &QPushButton::clicked, this, &TSimpleQuery::LoadQueryBtnClick);
    connect(m_saveBtn, &QPushButton::clicked, this, &TSimpleQuery::SaveQueryBtnClick);
    resize(640, 260);
}

void TSimpleQuery::changeEvent(QEvent* event)
{
    // The AND / OR lists keep their choice; only their words change with the language.
    if (event->type() == QEvent::LanguageChange)
        for (const Row& r : m_rows)
            if (r.boolean) {
                r.boolean->setItemText(0, tr("AND"));
                r.boolean->setItemText(1, tr("OR"));
            }
    QDialog::changeEvent(event);
}

QWidget* TSimpleQuery::valueList(int row) const
{
    return m_rows[size_t(row)].values;
}

void TSimpleQuery::setValueListChecked(int row, const QStringList& labels)
{
    checkList(m_rows[size_t(row)].values)->setCheckedNames(labels);
}

FilterKind TSimpleQuery::kindOf(int row) const
{
    // With no project every row is treated as text.
    if (!m_project)
        return FilterKind::String;
    const int i = m_project->dictionary().VariableIndex(m_rows[size_t(row)].var->currentText());
    return filterKindOf(m_project->dictionary(), i);
}

void TSimpleQuery::fillVariableLists()
{
    // Entry 0 means "no variable", and a row at index 0 or less is empty throughout the dialog.
    QStringList names { noneVariableText() };
    if (m_project && m_project->table())
        for (const auto& f : m_project->table()->fields())
            names << f.name;
    for (Row& r : m_rows) {
        r.var->clear();
        r.var->addItems(names);
        if (r.boolean)
            r.boolean->setCurrentIndex(0);
        // The row index comes from the element's position in m_rows, and resetting each row also
        // resets its operator and editors.
        Var1Change(int(&r - m_rows.data()));
    }
}

void TSimpleQuery::FormActivate()
{
    // The button's own flag: the dialog itself is not on screen yet when this runs.
    m_saveBtn->setVisible(!m_loadBtn->isHidden());
    // Only the first activation fills the lists and restores the saved filter; m_fresh also stops
    // SaveFilter from storing an untouched dialog.
    if (m_fresh) {
        fillVariableLists();
        if (m_project)
            LoadFilter(*m_project);
        DisplayControls();
        m_fresh = false;
    } else if (m_project && m_project->table()) {
        for (const auto& f : m_project->table()->fields()) {
            // All rows hold the same list, so row 0 shows which fields are new; those are appended
            // to every row, and fields that no longer exist stay listed.
            if (m_rows[0].var->findText(f.name) < 0)
                for (Row& r : m_rows)
                    r.var->addItem(f.name);
        }
    }
}

void TSimpleQuery::Var1Change(int row)
{
    Row& r = m_rows[size_t(row)];
    // Load is enabled only when the project has saved queries of kind 'F'.
    if (m_project)
        m_loadBtn->setEnabled(TQueryDlg::kindsPresent(*m_project).contains(QLatin1Char('F')));
    checkList(r.values)->clearItems();
    r.values->hide();
    r.criteria->show();
    r.criteria->setEditText(QString());
    r.dateSet = false;
    r.op->clear();
    // With no variable the operator list stays empty and disabled.
    if (r.var->currentIndex() <= 0) {
        r.op->setEnabled(false);
    } else {
        r.op->setEnabled(true);
        const FilterKind kind = kindOf(row);
        for (FilterOp op : operatorsFor(kind))
            r.op->addItem(operatorText(op));
        if (kind == FilterKind::Date) {
            r.date->show();
            r.criteria->hide();
        } else if (kind == FilterKind::Logical) {
            // Logical rows need no editor; their criteria text comes from the operator in
            // Operator2Change.
            r.criteria->hide();
        } else if (kind == FilterKind::Labelled && m_project) {
            r.criteria->hide();
            r.values->show();
            const int i = m_project->dictionary().VariableIndex(r.var->currentText());
            checkList(r.values)->setItems(valueListItems(m_project->dictionary(), i));
        }
    }
    // No operator is preselected; rows() turns index -1 into no operator.
    r.op->setCurrentIndex(-1);
    DisplayControls();
}

void TSimpleQuery::Operator2Change(int row)
{
    Row& r = m_rows[size_t(row)];
    const std::optional<FilterOp> op = operatorFromText(r.op->currentText());
    // True/false operators copy their own text into the criteria, so the row has criteria even
    // though no editor is shown.
    if (op && (*op == FilterOp::IsTrue || *op == FilterOp::IsFalse))
        r.criteria->setEditText(r.op->currentText());
    DisplayControls();
}

QList<FilterRow> TSimpleQuery::rows() const
{
    QList<FilterRow> out;
    for (const Row& r : m_rows) {
        FilterRow f;
        // Visibility is tested against the dialog itself, so this also works before the dialog is
        // on screen.
        f.variable = r.var->currentIndex() > 0 ? r.var->currentText() : QString();
        f.op = r.op->currentIndex() >= 0 ? operatorFromText(r.op->currentText()) : std::nullopt;
        f.criteria = r.criteria->currentText();
        f.valueList = r.values->isVisibleTo(this);
        f.checkedLabels = checkList(r.values)->checkedNames();
        f.dateShown = r.date->isVisibleTo(this);
        f.date = r.date->date();
        if (r.boolean)
            f.combination = r.boolean->currentIndex() == 1 ? QStringLiteral("OR") : QStringLiteral("AND");
        out.append(f);
    }
    return out;
}

void TSimpleQuery::DisplayControls(bool fromCriteria)
{
    // Row k (0-based) is enabled when k <= m_complete, so one row past the complete ones is open.
    // Example: with 1 complete row, rows 0 and 1 are enabled and rows 2 and 3 are disabled. Row 0
    // is never disabled here, and an operator list also needs a chosen variable.
    m_complete = completeRowCount(rows());
    for (int k = 1; k < 4; ++k) {
        const bool enabled = k + 1 <= m_complete + 1;
        const Row& r = m_rows[size_t(k)];
        for (QWidget* w :
            { static_cast<QWidget*>(r.var), static_cast<QWidget*>(r.op), static_cast<QWidget*>(r.criteria), r.values,
                static_cast<QWidget*>(r.date), static_cast<QWidget*>(r.boolean) }) {
            w->setEnabled(enabled && (w != r.op || r.var->currentIndex() > 0));
            colourFor(w, enabled);
        }
    }
    if (!fromCriteria)
        ShowCriteria();
}

void TSimpleQuery::ShowCriteria()
{
    for (int k = 0; k < 4; ++k) {
        Row& r = m_rows[size_t(k)];
        if (r.var->currentIndex() <= 0)
            continue;
        r.criteria->hide();
        r.values->hide();
        r.date->hide();
        const std::optional<FilterOp> op = operatorFromText(r.op->currentText());
        // Operators whose translated text contains "empty" need no value, so every editor stays
        // hidden.
        if (op && operatorText(*op).contains(tr("empty")))
            continue;
        switch (kindOf(k)) {
        case FilterKind::String:
        case FilterKind::Number:
            r.criteria->show();
            break;
        case FilterKind::Date:
            r.date->show();
            break;
        case FilterKind::Labelled:
            r.values->show();
            break;
        default:
            break;
        }
    }
}

bool TSimpleQuery::OKBtnClick()
{
    // Refreshes m_complete and the editors first, so rows() reads what is shown.
    DisplayControls();
    // Without a project nothing is applied and the dialog stays open.
    if (!m_project)
        return false;
    const FilterExpression built = BuildFilterExpression(rows(), m_project->dictionary());
    if (const tw::Status st = checkFilterExpression(*m_project, built); !st) {
        // A refused expression applies nothing; the filter in force stays.
        tw::ui::MessageBox::warning(this, st.message());
        return false;
    }
    m_applied = built;
    // SaveFilter stores m_applied only when the last result is Apply.
    m_lastResult = Apply;
    return true;
}

void TSimpleQuery::IgnoreClick()
{
    m_applied = {};
    m_lastResult = Ignore;
}

void TSimpleQuery::beginFor(tw::store::Project& project, const QString& coder)
{
    m_project = &project;
    m_coder = coder;
    // m_applied starts as the project's current filter and condition.
    m_applied = { project.filter().expression, project.filter().condition };
    FormActivate();
}

TSimpleQuery::Result TSimpleQuery::execFor(tw::store::Project& project, const QString& coder)
{
    beginFor(project, coder);
    const int r = exec();
    // The filter state is saved whatever the result; clearing m_project makes the Load and Save
    // buttons do nothing afterwards.
    SaveFilter(project);
    m_project = nullptr;
    // Any other exec code, such as from the title-bar close button, maps to Cancel.
    return r == Apply ? Apply : r == Ignore ? Ignore : Cancel;
}

void TSimpleQuery::reject()
{
    // Escape means Ignore; the close button of the title bar ends as Cancel through done().
    IgnoreClick();
    done(Ignore);
}

QList<QPair<QString, QString>> TSimpleQuery::controlValues() const
{
    QList<QPair<QString, QString>> out;
    for (const Row& r : m_rows) {
        // Only widgets visible and enabled are written, under their object names, the keys
        // LoadFilter reads back.
        auto add = [&](QWidget* w, const QString& text) {
            if (w && w->isVisibleTo(this) && w->isEnabled())
                out.append({ w->objectName(), text });
        };
        add(r.var, r.var->currentText());
        add(r.op, r.op->currentText());
        add(r.criteria, r.criteria->currentText());
        add(r.values, checkList(r.values)->text());
        add(r.date, tw::text::formatShortDate(r.date->date(), tw::text::shortDateFormat()));
        if (r.boolean)
            add(r.boolean, r.boolean->currentText());
    }
    return out;
}

void TSimpleQuery::SaveFilter(tw::store::Project& project)
{
    // A closed project or a dialog never filled writes nothing, so the stored section is not
    // replaced by empty controls.
    if (!project.isOpen() || m_fresh)
        return;
    tw::ini::IniFile ini;
    QString error;
    // An unreadable settings file is skipped without a message.
    if (!ini.load(project.projectSettingsPath(), &error))
        return;
    const FilterExpression applied = m_lastResult == Apply ? m_applied : FilterExpression {};
    writeFilterSection(ini, applied, controlValues());
    // A filter that cannot be kept is said once; the filter in force is unchanged.
    if (const tw::Status saved = ini.save(); !saved)
        tw::ui::MessageBox::warning(this, saved.message());
}

void TSimpleQuery::LoadFilter(tw::store::Project& project)
{
    tw::ini::IniFile ini;
    if (!ini.load(project.projectSettingsPath()))
        return;
    const QString section = QStringLiteral("FILTER");
    // The variable is restored before the operator because Var1Change rebuilds the operator list.
    // Names not in a list are skipped and leave the row as it was.
    for (int k = 0; k < 4; ++k) {
        Row& r = m_rows[size_t(k)];
        auto value = [&](QWidget* w) { return ini.readString(section, w->objectName()); };
        if (r.boolean) {
            const int i = r.boolean->findText(value(r.boolean));
            if (i >= 0)
                r.boolean->setCurrentIndex(i);
        }
        const QString var = value(r.var);
        if (!var.isEmpty()) {
            const int i = r.var->findText(var);
            if (i >= 0) {
                r.var->setCurrentIndex(i);
                Var1Change(k);
            }
        }
        const QString op = value(r.op);
        if (!op.isEmpty()) {
            const int i = r.op->findText(op);
            if (i >= 0)
                r.op->setCurrentIndex(i);
        }
        const QString crit = value(r.criteria);
        if (!crit.isEmpty())
            r.criteria->setEditText(crit);
        const QString list = value(r.values);
        if (!list.isEmpty())
            checkList(r.values)->setCheckedNames(list.mid(1, list.size() - 2).split(QLatin1Char(';')));
        const QString date = value(r.date);
        if (!date.isEmpty()) {
            const QDate d = QLocale().toDate(date, tw::text::shortDateFormat());
            if (d.isValid()) {
                // Blocking signals keeps dateChanged from marking the date as set and from
                // overwriting the criteria just restored.
                const QSignalBlocker block(r.date);
                r.date->setDate(d);
            }
        }
    }
    DisplayControls();
}

void TSimpleQuery::SaveQueryBtnClick()
{
    if (!m_project)
        return;
    // Stored as kind 'F' under the coder; Load is then enabled again if such queries exist.
    TQueryDlg::SaveQuery(this, *m_project, QLatin1Char('F'), m_coder, QString(), savedFilterContent(rows()));
    m_loadBtn->setEnabled(TQueryDlg::kindsPresent(*m_project).contains(QLatin1Char('F')));
}

void TSimpleQuery::LoadQueryBtnClick()
{
    if (!m_project)
        return;
    const QString content = TQueryDlg::LoadQuery(this, *m_project, QLatin1Char('F'));
    // An empty result, such as when nothing was chosen, leaves the rows as they are.
    if (!content.isEmpty())
        loadSavedFilter(content);
}

void TSimpleQuery::loadSavedFilter(const QString& content)
{
    const QList<FilterRow> saved = parseSavedFilter(content);
    for (int k = 0; k < 4; ++k) {
        Row& r = m_rows[size_t(k)];
        // Every row is reset to no variable first, so rows past the saved count end up empty.
        r.var->setCurrentIndex(0);
        Var1Change(k);
        if (k >= saved.size())
            continue;
        const FilterRow& f = saved.at(k);
        if (r.boolean)
            r.boolean->setCurrentIndex(f.combination == QLatin1String("OR") ? 1 : 0);
        const int v = f.variable.isEmpty() ? -1 : r.var->findText(f.variable);
        if (v < 0)
            continue;
        r.var->setCurrentIndex(v);
        Var1Change(k);
        if (f.op) {
            const int o = r.op->findText(operatorText(*f.op));
            if (o >= 0) {
                r.op->setCurrentIndex(o);
                // Runs the operator handler so true/false operators write their criteria.
                Operator2Change(k);
            }
        }
        if (!f.criteria.isEmpty())
            r.criteria->setEditText(f.criteria);
        if (f.dateShown && f.date.isValid()) {
            const QSignalBlocker block(r.date);
            r.date->setDate(f.date);
        }
        if (f.valueList)
            checkList(r.values)->setCheckedNames(f.criteria.split(QLatin1Char(';')));
        DisplayControls();
    }
    // The last call also covers rows left by the continue statements, which skip the call inside
    // the loop.
    DisplayControls();
}

} // namespace tw::analysis
