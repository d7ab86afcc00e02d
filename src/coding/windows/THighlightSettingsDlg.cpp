/*
 * Builds the colour dialog of the highlight mode from two colour drop-downs. TColorPicker keeps
 * each colour as its item's data. Item 0 is reserved for a custom colour whose value and swatch
 * change when the colour dialog returns one, or when setSelectedColour gets a colour outside the
 * basic list. m_lastIndex lets a cancelled colour dialog restore the entry chosen before it.
 * execFor copies the caller's colours into both pickers, and only OKBtnClick writes the pickers
 * back into m_colours, so after Cancel colours() still returns what execFor was given.
 */
#include "coding/windows/THighlightSettingsDlg.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace tw::coding {

namespace {

QIcon swatch(int colour)
{
    // A 16×12 pixmap filled with the colour, with a 1-pixel black border drawn inside its edges.
    QPixmap pm(16, 12);
    pm.fill(windowsColour(colour));
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.drawRect(0, 0, pm.width() - 1, pm.height() - 1);
    return QIcon(pm);
}

} // namespace

const QList<QPair<const char*, int>>& TColorPicker::basicColours()
{
    // Built once; the names are only marked for translation here and translated through tr() when
    // the items are added.
    static const QList<QPair<const char*, int>> colours {
        { QT_TR_NOOP("Black"), 0x000000 },
        { QT_TR_NOOP("Maroon"), 0x000080 },
        { QT_TR_NOOP("Green"), 0x008000 },
        { QT_TR_NOOP("Olive"), 0x008080 },
        { QT_TR_NOOP("Navy"), 0x800000 },
        { QT_TR_NOOP("Purple"), 0x800080 },
        { QT_TR_NOOP("Teal"), 0x808000 },
        { QT_TR_NOOP("Gray"), 0x808080 },
        { QT_TR_NOOP("Silver"), 0xC0C0C0 },
        { QT_TR_NOOP("Red"), 0x0000FF },
        { QT_TR_NOOP("Lime"), 0x00FF00 },
        { QT_TR_NOOP("Yellow"), 0x00FFFF },
        { QT_TR_NOOP("Blue"), 0xFF0000 },
        { QT_TR_NOOP("Fuchsia"), 0xFF00FF },
        { QT_TR_NOOP("Aqua"), 0xFFFF00 },
        { QT_TR_NOOP("White"), 0xFFFFFF },
    };
    return colours;
}

TColorPicker::TColorPicker(QWidget* parent)
    : QComboBox(parent)
{
    // Item 0 is the custom entry and starts as colour 0, so the basic colours occupy indexes 1 to
    // 16 in list order.
    addItem(swatch(0), tr("Custom ..."), 0);
    for (const auto& [name, colour] : basicColours())
        addItem(swatch(colour), tr(name), colour);
    setCurrentIndex(1);
    m_lastIndex = 1;
    // activated fires only on a user choice, not on setCurrentIndex; m_lastIndex is read back from
    // currentIndex() after chooseCustom, which may have restored the previous entry on cancel.
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index == 0)
            chooseCustom();
        m_lastIndex = currentIndex();
    });
}

int TColorPicker::selectedColour() const
{
    return currentData().toInt();
}

void TColorPicker::setCustom(int colour)
{
    setItemData(0, colour);
    setItemIcon(0, swatch(colour));
}

void TColorPicker::setSelectedColour(int colour)
{
    // The search starts at 1 so the custom entry never matches; the first basic entry with that
    // value wins.
    for (int i = 1; i < count(); ++i)
        if (itemData(i).toInt() == colour) {
            setCurrentIndex(i);
            m_lastIndex = i;
            return;
        }
    // A colour outside the basic list becomes the custom entry's value and is selected there.
    setCustom(colour);
    setCurrentIndex(0);
    m_lastIndex = 0;
}

void TColorPicker::chooseCustom()
{
    // The colour dialog opens on the current custom colour.
    const QColor chosen = QColorDialog::getColor(windowsColour(itemData(0).toInt()), this);
    // Cancel gives an invalid colour: the previous entry comes back and the custom colour is
    // unchanged.
    if (!chosen.isValid()) {
        setCurrentIndex(m_lastIndex);
        return;
    }
    // Red goes in the low byte and blue in the high byte: red 0x12, green 0x34, blue 0x56 give
    // 0x563412.
    setCustom(chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16));
    setCurrentIndex(0);
}

THighlightSettingsDlg::THighlightSettingsDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("HighlightSettingsDlg"));
    setWindowTitle(tr("Hilghlight Settings"));
    m_fontLabel = new QLabel(tr("Font color:"));
    m_font = new TColorPicker;
    m_font->setObjectName(QStringLiteral("FontColor"));
    auto* backgroundLabel = new QLabel(tr("Background color:"));
    m_background = new TColorPicker;
    m_background->setObjectName(QStringLiteral("BackgroundColor"));
    m_applyToHidden = new QCheckBox(tr("Apply to hidden codes"));
    // The box is created but never shown, so its checked state stays false unless code sets it.
    m_applyToHidden->setVisible(false);
    m_ok = new QPushButton(tr("OK"));
    m_ok->setDefault(true);
    auto* cancel = new QPushButton(tr(" Cancel"));

    auto* grid = new QGridLayout;
    // The font colour picker sits 5 pixels right of its label.
    auto* fontRow = new QHBoxLayout;
    fontRow->setSpacing(5);
    fontRow->addWidget(m_fontLabel);
    fontRow->addWidget(m_font, 1);
    grid->addLayout(fontRow, 0, 0, 1, 2);
    grid->addWidget(backgroundLabel, 1, 0);
    grid->addWidget(m_background, 1, 1);
    grid->addWidget(m_applyToHidden, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // At construction m_colours holds HighlightColours' defaults; execFor sets the real ones
    // before showing.
    m_font->setSelectedColour(m_colours.font);
    m_background->setSelectedColour(m_colours.background);
    connect(m_ok, &QPushButton::clicked, this, &THighlightSettingsDlg::OKBtnClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void THighlightSettingsDlg::OKBtnClick()
{
    m_colours.font = m_font->selectedColour();
    m_colours.background = m_background->selectedColour();
    // Only OK copies the pickers and the check box into the stored result.
    m_applyToHiddenState = m_applyToHidden->isChecked();
    accept();
}

bool THighlightSettingsDlg::execFor(const HighlightColours& current)
{
    // Stored before exec so that a Cancel leaves colours() equal to the colours passed in.
    m_colours = current;
    m_font->setSelectedColour(current.font);
    m_background->setSelectedColour(current.background);
    return exec() == QDialog::Accepted;
}

} // namespace tw::coding
