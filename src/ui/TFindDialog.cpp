/*
 * Builds the find dialog: a text field, the whole-word and match-case checks and an up/down choice
 * on the left, with Find Next and Cancel stacked on the right. The dialog does no searching of its
 * own. When the user presses Find Next it emits findNextRequested, and the owner then reads
 * findText() and options(). The owner can preset both through setFindText and setOptions. Find
 * Next stays disabled while the field is empty.
 */
#include "ui/TFindDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFindDialog::TFindDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FindDialog"));
    setWindowTitle(tr("Find"));
    // Non-modal so the dialog can stay open beside the document while the user runs several
    // searches.
    setModal(false);
    m_text = new QLineEdit;
    m_text->setObjectName(QStringLiteral("FindText"));
    auto* label = new QLabel(tr("Fi&nd what:"));
    label->setBuddy(m_text);
    m_wholeWord = new QCheckBox(tr("Match &whole word only"));
    m_matchCase = new QCheckBox(tr("Match &case"));
    auto* direction = new QGroupBox(tr("Direction"));
    m_up = new QRadioButton(tr("&Up"));
    m_down = new QRadioButton(tr("&Down"));
    // Down is the starting direction, so options() reports up as false until the user picks Up.
    m_down->setChecked(true);
    auto* dl = new QHBoxLayout(direction);
    dl->addWidget(m_up);
    dl->addWidget(m_down);
    m_findNext = new QPushButton(tr("&Find Next"));
    m_findNext->setDefault(true);
    // Starts disabled because the field starts empty; the textChanged connection below enables it
    // once text arrives, including text set through setFindText.
    m_findNext->setEnabled(false);
    auto* cancel = new QPushButton(tr("Cancel"));

    auto* left = new QVBoxLayout;
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_text, 1);
    left->addLayout(row);
    auto* options = new QHBoxLayout;
    auto* checks = new QVBoxLayout;
    checks->addWidget(m_wholeWord);
    checks->addWidget(m_matchCase);
    options->addLayout(checks);
    options->addWidget(direction);
    left->addLayout(options);
    auto* right = new QVBoxLayout;
    right->addWidget(m_findNext);
    right->addWidget(cancel);
    right->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);

    // Any non-empty text enables the button, even a single space; clearing the field disables it
    // again, and Return then does nothing because the default button is disabled.
    connect(m_text, &QLineEdit::textChanged, this, [this](const QString& t) { m_findNext->setEnabled(!t.isEmpty()); });
    // Pressing the button does not close the dialog; the connected owner runs the search with the
    // current text and options.
    connect(m_findNext, &QPushButton::clicked, this, &TFindDialog::findNextRequested);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString TFindDialog::findText() const
{
    return m_text->text();
}

void TFindDialog::setFindText(const QString& text)
{
    m_text->setText(text);
}

tw::coding::FindOptions TFindDialog::options() const
{
    tw::coding::FindOptions o;
    o.wholeWord = m_wholeWord->isChecked();
    o.matchCase = m_matchCase->isChecked();
    // There is no separate field for Down: it is simply the case where up is false.
    o.up = m_up->isChecked();
    return o;
}

void TFindDialog::setOptions(const tw::coding::FindOptions& options)
{
    m_wholeWord->setChecked(options.wholeWord);
    m_matchCase->setChecked(options.matchCase);
    m_up->setChecked(options.up);
    // Down is checked explicitly because an auto-exclusive radio button cannot be unchecked on its
    // own, so setting Up to false alone would leave Up checked.
    m_down->setChecked(!options.up);
}
