/*
 * Gives Qt the accessible interfaces for line edits, option buttons and check boxes, and nullptr
 * for anything else. Qt asks with an object's class name and then with the names of its base
 * classes, so a subclass is reached through its Qt base. The button interface stores no state of
 * its own: it reads the live button at each query, and its toggle action goes through click().
 */
#include "platform/qt/accessible_roles.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QKeySequence>

#include "platform/qt/field_accessible.h"
#include "platform/qt/field_edit.h"

namespace zc {

namespace {
// An option button or check box whose checked state only the model changes.
class ModelButtonAccessible : public QAccessibleWidget {
public:
    ModelButtonAccessible(QAbstractButton* button, QAccessible::Role role) : QAccessibleWidget(button, role) {}

    QString text(QAccessible::Text t) const override {
        // The key comes from the caption's "&": "&Degrees" gives Alt+D.
        if (t == QAccessible::Accelerator)
            return QKeySequence::mnemonic(button().text()).toString(QKeySequence::NativeText);
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // QAccessibleWidget knows nothing of buttons, so without these lines no checked state
        // would be told.
        s.checkable = true;
        s.checked = button().isChecked();
        s.pressed = button().isDown();
        return s;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        // A disabled button offers no toggle, as click() does nothing on one.
        if (widget()->isEnabled()) names.prepend(toggleAction());
        return names;
    }

    // The click the person would make: the model decides what the option or box shows next.
    void doAction(const QString& name) override {
        if (name == toggleAction())
            button().click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    // The cast holds because the constructor takes only a QAbstractButton.
    QAbstractButton& button() const { return *static_cast<QAbstractButton*>(widget()); }
};

}  // namespace

QAccessibleInterface* AccessibleRoles(const QString& className, QObject* object) {
    if (className == QLatin1String("QLineEdit")) {
        // The class name also fits line edits that are no FieldEdit; those get nullptr.
        auto* field = dynamic_cast<FieldEdit*>(object);
        return field != nullptr ? MakeFieldAccessible(*field) : nullptr;
    }
    if (className == QLatin1String("QRadioButton") || className == QLatin1String("QCheckBox")) {
        auto* button = qobject_cast<QAbstractButton*>(object);
        if (button == nullptr) return nullptr;
        return new ModelButtonAccessible(
            button, className == QLatin1String("QRadioButton") ? QAccessible::RadioButton : QAccessible::CheckBox);
    }
    return nullptr;
}

void InstallAccessibleRoles() { QAccessible::installFactory(AccessibleRoles); }

}  // namespace zc
