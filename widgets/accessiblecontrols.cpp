// Screen-reader views of the skinned controls: what each is, its state, and how to press it.
#include "widgets/accessiblecontrols.h"

#include <QAccessibleWidget>
#include <optional>

#include "widgets/timagebutton.h"
#include "widgets/tskincheckbox.h"

namespace plendor {

namespace {

// Dynamic property under which SetAccessibleShortcut stores the key text and keyBindingsForAction
// reads it back.
constexpr char kShortcutProperty[] = "plendorShortcut";

// A control pressed by the reader as a click would press it, checked when it latches.
template <class Control>
class AccessibleControl : public QAccessibleWidget {
public:
    AccessibleControl(Control* control, QAccessible::Role role)
        : QAccessibleWidget(control, role) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Only controls whose checked() returns a value are reported as checkable; otherwise the
        // base state is left as it is.
        if (const std::optional<bool> on = checked()) {
            s.checkable = true;
            s.checked = *on;
        }
        return s;
    }
    QStringList actionNames() const override {
        // The press action is listed ahead of the base actions.
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction() || name == toggleAction()) {
            // Press and toggle both go through click(), so a latching button changes state through
            // its own click handling.
            control()->click();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        const QString key = widget()->property(kShortcutProperty).toString();
        // A control whose property was never set reports an empty string and falls back to the
        // base bindings.
        if (name == pressAction() && !key.isEmpty()) {
            return {key};
        }
        return QAccessibleWidget::keyBindingsForAction(name);
    }

protected:
    Control* control() const { return static_cast<Control*>(widget()); }
    // Whether the control is latched or ticked; nothing for a plain push button.
    virtual std::optional<bool> checked() const = 0;
};

class AccessibleImageButton : public AccessibleControl<TImageButton> {
public:
    explicit AccessibleImageButton(TImageButton* button)
        : AccessibleControl(button, QAccessible::Button) {}

protected:
    std::optional<bool> checked() const override {
        // Group index 0 marks a plain push button with no latched state.
        if (control()->GroupIndex() == 0) {
            return std::nullopt;
        }
        return control()->Pressed();
    }
};

class AccessibleCheckBox : public AccessibleControl<TSkinCheckBox> {
public:
    explicit AccessibleCheckBox(TSkinCheckBox* box)
        : AccessibleControl(box, QAccessible::CheckBox) {}

protected:
    std::optional<bool> checked() const override { return control()->Checked(); }
};

// Returning nullptr leaves other classes to Qt's other factories; the class name argument is not
// used.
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
    // A function-local static is initialised once, so repeated calls install the factory a single
    // time.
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
    // The tooltip is read at this call; a later tooltip change leaves the description as it was.
    SetAccessibleTexts(control, name, control->toolTip());
}

void SetAccessibleShortcut(QWidget* control, const QKeySequence& key) {
    // NativeText gives the platform's display form of the key, as a reader would announce it.
    control->setProperty(kShortcutProperty, key.toString(QKeySequence::NativeText));
}

}  // namespace plendor
