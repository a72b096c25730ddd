// Screen-reader views of the skinned controls: what each is, its state, and how to press it.
#include "widgets/accessiblecontrols.h"

#include <QAccessibleWidget>

#include "widgets/timagebutton.h"
#include "widgets/tskincheckbox.h"

namespace plendor {

namespace {

constexpr char kShortcutProperty[] = "plendorShortcut";

// A control pressed by the reader as a click would press it.
template <class Control>
class AccessibleControl : public QAccessibleWidget {
public:
    AccessibleControl(Control* control, QAccessible::Role role)
        : QAccessibleWidget(control, role) {}

    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction() || name == toggleAction()) {
            control()->click();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        const QString key = widget()->property(kShortcutProperty).toString();
        if (name == pressAction() && !key.isEmpty()) {
            return {key};
        }
        return QAccessibleWidget::keyBindingsForAction(name);
    }

protected:
    Control* control() const { return static_cast<Control*>(widget()); }
};

class AccessibleImageButton : public AccessibleControl<TImageButton> {
public:
    explicit AccessibleImageButton(TImageButton* button)
        : AccessibleControl(button, QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (control()->GroupIndex() != 0) {
            s.checkable = true;
            s.checked = control()->Pressed();
        }
        return s;
    }
};

class AccessibleCheckBox : public AccessibleControl<TSkinCheckBox> {
public:
    explicit AccessibleCheckBox(TSkinCheckBox* box)
        : AccessibleControl(box, QAccessible::CheckBox) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = control()->Checked();
        return s;
    }
};

QAccessibleInterface* accessibleControl(const QString&, QObject* object) {
    if (auto* button = qobject_cast<TImageButton*>(object)) {
        return new AccessibleImageButton(button);
    }
    if (auto* box = qobject_cast<TSkinCheckBox*>(object)) {
        return new AccessibleCheckBox(box);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    (void)installed;
}

void SetAccessibleTexts(QWidget* control, const QString& name, const QString& description) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

void SetAccessibleName(QWidget* control, const QString& name) {
    SetAccessibleTexts(control, name, control->toolTip());
}

void SetAccessibleShortcut(QWidget* control, const QKeySequence& key) {
    control->setProperty(kShortcutProperty, key.toString(QKeySequence::NativeText));
}

}  // namespace plendor
