// Screen-reader views of the skinned controls: what each is, its state, and how to press it.
#pragma once

#include <QKeySequence>
#include <QString>

class QWidget;

namespace plendor {

// Makes image buttons read as buttons (toggle buttons with their latched state) and the check
// box as a check box, both pressable by a screen reader. Called by the controls themselves;
// installs once.
void InstallAccessibleControls();

// The name and the description a screen reader gives for a control.
void SetAccessibleTexts(QWidget* control, const QString& name, const QString& description);

// The name, and the control's hint as its description.
void SetAccessibleName(QWidget* control, const QString& name);

// The key that does what pressing the control does, announced with it.
void SetAccessibleShortcut(QWidget* control, const QKeySequence& key);

}  // namespace plendor
