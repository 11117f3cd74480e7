// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/AccessibleButtons.h"

#include <QAccessibleWidget>
#include <QCheckBox>
#include <QRadioButton>

namespace AccessibleButtons {

namespace {

// A check box's or radio button's role, name, state and actions, as Qt's own gives them, and
// whether it is off screen.
class Button : public QAccessibleWidget
{
public:
    Button(QAbstractButton *button, QAccessible::Role role) : QAccessibleWidget(button, role) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        if (const auto *box = qobject_cast<const QCheckBox *>(button()))
            state.checkStateMixed = box->checkState() == Qt::PartiallyChecked;
        // The visible region is what remains after clipping by the ancestors, so one pixel in view
        // still counts as on screen. A hidden button is reported as invisible only.
        state.offscreen = !state.invisible && button()->visibleRegion().isEmpty();
        return state;
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !button()->accessibleName().isEmpty())
            return QAccessibleWidget::text(kind);
        // The mnemonic's mark is no part of the name; a doubled one stands for itself.
        QString name = button()->text();
        // The order matters: "&Save && Close" first has its pair set aside, then loses the single
        // mark, and ends as "Save & Close". Removing the marks first would lose both of the pair.
        name.replace(QStringLiteral("&&"), QStringLiteral("\u0001")).remove(u'&').replace(u'\u0001', u'&');
        return name;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (button()->isEnabled())
            names.prepend(toggleAction());
        return names;
    }
    void doAction(const QString &action) override
    {
        // Both actions go through click(), which emits the signals of a user's click and does
        // nothing on a disabled button.
        if (action == toggleAction() || action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    // The cast holds because the factory makes this class for check boxes and radio buttons only.
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (auto *box = qobject_cast<QCheckBox *>(object))
        return new Button(box, QAccessible::CheckBox);
    if (auto *radio = qobject_cast<QRadioButton *>(object))
        return new Button(radio, QAccessible::RadioButton);
    // Null leaves the object to the other factories.
    return nullptr;
}

} // namespace

void install()
{
    // Qt asks the latest factory first and keeps the interface made for an object, so one made
    // earlier would stay Qt's own.
    QAccessible::installFactory(factory);
}

} // namespace AccessibleButtons
