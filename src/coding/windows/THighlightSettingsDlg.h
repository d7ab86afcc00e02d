#pragma once

#include "coding/CodeDisplay.h"

#include <QComboBox>
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace tw::coding {

// A colour drop-down: "Custom ..." (holding the custom colour; choosing it opens the colour
// dialog) followed by the 16 basic colours by name. Colours are Windows colour values.
class TColorPicker : public QComboBox {
    Q_OBJECT
public:
    explicit TColorPicker(QWidget* parent = nullptr);
    int selectedColour() const;
    // A basic colour selects its named entry; any other becomes the custom colour.
    void setSelectedColour(int colour);
    // The 16 basic colours in list order with their names.
    static const QList<QPair<const char*, int>>& basicColours();

private:
    void chooseCustom();
    void setCustom(int colour);
    int m_lastIndex = 0;
};

// "Hilghlight Settings": the font and background colours of the "Highlight" code view mode.
// On OK the picked colours are the dialog's result; the never-shown check box "Apply to hidden
// codes" is kept with them and read by nothing.
class THighlightSettingsDlg : public QDialog {
    Q_OBJECT
public:
    explicit THighlightSettingsDlg(QWidget* parent = nullptr);

    // Shows the colours, runs the dialog; true on OK (then colours() holds the picks).
    bool execFor(const HighlightColours& current);
    HighlightColours colours() const { return m_colours; }
    bool applyToHidden() const { return m_applyToHiddenState; }

    TColorPicker* fontColour() const { return m_font; }
    TColorPicker* backgroundColour() const { return m_background; }
    QLabel* fontLabel() const { return m_fontLabel; }
    QPushButton* okButton() const { return m_ok; }
    // OK: keeps the picked colours.
    void OKBtnClick();

private:
    TColorPicker* m_font = nullptr;
    TColorPicker* m_background = nullptr;
    QLabel* m_fontLabel = nullptr;
    QCheckBox* m_applyToHidden = nullptr;
    QPushButton* m_ok = nullptr;
    HighlightColours m_colours;
    bool m_applyToHiddenState = false;
};

} // namespace tw::coding
