/*
 * Saves a dialog's position, size and the values of its tagged children into an IniFile section
 * named after the dialog, and restores them again. The tagged() test chooses which children are
 * stored, and the type checks in restore must match those in save. The rectangle version of
 * FitFormToMonitors does the on-screen fitting; the widget version gives it every screen's
 * available area and moves the window.
 */
#include "widgets/DialogSettings.h"

#include "platform/ini/IniFile.h"
#include "platform/text/NumberFormat.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QWidget>

namespace tw::ui {

namespace {

bool tagged(const QWidget* w)
{
    // The object name is needed because it becomes the key.
    return w->property("tag").toInt() == 1 && !w->objectName().isEmpty();
}

bool resizable(const QWidget* w)
{
    // A fixed-size form has equal minimum and maximum sizes and keeps its own size.
    return w->minimumSize() != w->maximumSize();
}

} // namespace

void SaveDialogSettings(QWidget* form, tw::ini::IniFile& ini)
{
    const QString section = form->objectName();
    ini.writeInteger(section, u"Top", form->y());
    ini.writeInteger(section, u"Left", form->x());
    ini.writeInteger(section, u"Width", form->width());
    ini.writeInteger(section, u"Height", form->height());
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!tagged(w))
            continue;
        const QString key = w->objectName();
        // Buttons other than check boxes and radio buttons are not stored.
        if (auto* b = qobject_cast<QAbstractButton*>(w);
            b && (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)))
            ini.writeBool(section, key, b->isChecked());
        else if (auto* c = qobject_cast<QComboBox*>(w))
            ini.writeInteger(section, key, c->currentIndex());
        else if (auto* d = qobject_cast<QDoubleSpinBox*>(w))
            ini.writeFloat(section, key, d->value());
        else if (auto* s = qobject_cast<QSpinBox*>(w))
            ini.writeInteger(section, key, s->value());
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            ini.writeString(section, key, e->text());
    }
}

void RestoreDialogSettings(QWidget* form, const tw::ini::IniFile& ini)
{
    const QString section = form->objectName();
    if (resizable(form))
        form->resize(
            ini.readInteger(section, u"Width", form->width()), ini.readInteger(section, u"Height", form->height()));
    // With no screen, a very large area lets any non-negative position pass.
    const QRect screen = form->screen() ? form->screen()->geometry() : QRect(0, 0, 1 << 20, 1 << 20);
    const int top = ini.readInteger(section, u"Top", form->y());
    const int left = ini.readInteger(section, u"Left", form->x());
    QPoint pos = form->pos();
    // Each axis takes its stored value only if the window then fits: a top of 900 with a height of
    // 300 on a 1080 px screen reaches 1200, so y stays as it was.
    if (top >= 0 && top + form->height() <= screen.height())
        pos.setY(top);
    if (left >= 0 && left + form->width() <= screen.width())
        pos.setX(left);
    form->move(pos);
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!tagged(w))
            continue;
        const QString key = w->objectName();
        if (auto* r = qobject_cast<QRadioButton*>(w)) {
            // A radio button is only ever switched on, since checking one button in a group
            // unchecks the others.
            if (ini.readBool(section, key, false))
                r->setChecked(true);
        } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
            b->setChecked(ini.readBool(section, key, b->isChecked()));
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            const int i = ini.readInteger(section, key, c->currentIndex());
            // -1 (no selection) is accepted; any other index outside the list is ignored.
            if (i >= -1 && i < c->count())
                c->setCurrentIndex(i);
        } else if (auto* d = qobject_cast<QDoubleSpinBox*>(w)) {
            // A missing key leaves the value as it is; a stored text that does not parse gives
            // 0.01.
            if (ini.hasKey(section, key)) {
                const std::optional<double> v = tw::text::ParseNumber(ini.readString(section, key));
                d->setValue(v.value_or(0.01));
            }
        } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
            s->setValue(ini.readInteger(section, key, s->value()));
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setText(ini.readString(section, key, e->text()));
        }
    }
    FitFormToMonitors(form);
}

QRect FitFormToMonitors(const QRect& formIn, const QList<QRect>& workAreas)
{
    QRect form = formIn;
    // A negative top is moved to 0 before anything is measured.
    if (form.top() < 0)
        form.moveTop(0);
    qint64 visible = 0;
    qint64 best = -1;
    QRect bestArea;
    for (const QRect& area : workAreas) {
        const QRect part = area.intersected(form);
        if (part.isEmpty())
            continue;
        // qint64 keeps width times height from overflowing.
        const qint64 measure = qint64(part.width()) * part.height();
        visible += measure;
        // With a strict greater-than, the earlier area wins a tie.
        if (measure > best) {
            best = measure;
            bestArea = area;
        }
    }
    if (bestArea.isNull() && !workAreas.isEmpty())
        bestArea = workAreas.first(); // nothing visible: the primary work area
    // The window is moved only when part of it is hidden: an 800×600 window at (-100, 50) on a (0,
    // 0, 1920, 1040) area shows 700×600, so it moves to left 0.
    if (visible < qint64(form.width()) * form.height() && !bestArea.isNull()) {
        if (form.left() < bestArea.left())
            form.moveLeft(bestArea.left());
        else if (form.right() > bestArea.right())
            form.moveLeft(bestArea.right() - form.width() + 1);
        if (form.top() < bestArea.top())
            form.moveTop(bestArea.top());
        else if (form.bottom() > bestArea.bottom())
            form.moveTop(bestArea.bottom() - form.height() + 1);
    }
    // These last clamps still hold when the chosen area itself starts at a negative position or
    // when there are no areas at all.
    if (form.top() < 0)
        form.moveTop(0);
    if (form.left() < 0)
        form.moveLeft(0);
    return form;
}

void FitFormToMonitors(QWidget* form)
{
    QList<QRect> areas;
    for (QScreen* s : QGuiApplication::screens())
        areas << s->availableGeometry();
    // The frame geometry includes the title bar, and move() places the frame's top-left corner.
    const QRect fitted = FitFormToMonitors(form->frameGeometry(), areas);
    form->move(fitted.topLeft());
}

} // namespace tw::ui
