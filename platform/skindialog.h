// TSkinDialog: a borderless modal dialog of fixed client size, and where such dialogs are placed.
#pragma once

#include <QDialog>
#include <QRect>

namespace plendor {

class TSkinDialog : public QDialog {
    Q_OBJECT
public:
    TSkinDialog(QWidget* parent, QSize clientSize);

protected:
    // Runs every time the dialog is about to appear or becomes the active window again, before
    // it is seen: the place to set texts and position.
    virtual void FormActivate() {}

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
};

// Centred horizontally on the main window and vertically on its client area:
// left = main.left + (main.width - dialog.width) div 2,
// top = main.top + main.height - (mainClientHeight + dialog.height) div 2.
QPoint PlaceOverMainWindow(const QRect& mainOuter, int mainClientHeight, QSize dialogOuter);

}  // namespace plendor
