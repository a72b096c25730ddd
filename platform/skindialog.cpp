// TSkinDialog: a borderless modal dialog of fixed client size, and where such dialogs are placed.
#include "platform/skindialog.h"

#include <QEvent>

namespace plendor {

TSkinDialog::TSkinDialog(QWidget* parent, QSize clientSize)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setFixedSize(clientSize);
    setModal(true);
}

void TSkinDialog::showEvent(QShowEvent* event) {
    FormActivate();
    QDialog::showEvent(event);
}

void TSkinDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Coming back from another window counts as an activation too.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) {
        FormActivate();
    }
}

QPoint PlaceOverMainWindow(const QRect& mainOuter, int mainClientHeight, QSize dialogOuter) {
    return {mainOuter.left() + (mainOuter.width() - dialogOuter.width()) / 2,
            mainOuter.top() + mainOuter.height() - (mainClientHeight + dialogOuter.height()) / 2};
}

}  // namespace plendor
