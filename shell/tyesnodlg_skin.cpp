// The common ground of the game's dialogs: their base class, fonts, framed panels, face buttons.
#include "shell/tyesnodlg_skin.h"

#include <QKeyEvent>
#include <QLabel>
#include <QWindow>

#include "assets/tdlgresources.h"
#include "widgets/timagebutton.h"
#include "widgets/tpanelfill.h"

namespace plendor {

namespace {

const TBitmapList* faceList(const TDlgResources& resources, ButtonFace face) {
    switch (FaceListOf(face)) {
        case ListId::dlgs:
            return &resources.dlgs();
        case ListId::opts:
            return &resources.opts();
        case ListId::btns:
            return &resources.btns;
        default:
            return nullptr;  // the main window's own list: no dialog button uses it
    }
}

// The character a key press types, with Enter and Escape as 13 and 27 on every keyboard.
QChar typedChar(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QChar(13);
        case Qt::Key_Escape:
            return QChar(27);
        default:
            return event.text().size() == 1 ? event.text().at(0) : QChar();
    }
}

}  // namespace

bool IsConfirmKey(QChar key) {
    switch (key.unicode()) {
        case 13:
        case 'J':
        case 'j':
        case 'Y':
        case 'y':
            return true;
        default:
            return false;
    }
}

TImageButton* AddFaceButton(QWidget* parent, const TDlgResources& resources, ButtonFace face,
                            QPoint topLeft) {
    return AddFaceButton(parent, faceList(resources, face), FaceTableFor(face), topLeft);
}

QLabel* AddTextLabel(QWidget* parent, const QRect& rect, int pixels, bool bold,
                     Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setGeometry(rect);
    label->setFont(DialogFont(pixels, bold));
    label->setStyleSheet(QStringLiteral("QLabel { color: white; background: transparent; }"));
    label->setAlignment(alignment);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

TShellDialog::TShellDialog(QWidget* mainWindow, const TDlgResources& resources, QSize clientSize)
    : TSkinDialog(nullptr, clientSize), mainWindow_(mainWindow) {
    background_ = AddPanel(this, resources.dlgs(), kMainPanelTile, QRect(QPoint(0, 0), clientSize));
}

void TShellDialog::PlaceOverMain(bool evenWhenHidden) {
    if (mainWindow_ == nullptr || !(evenWhenHidden || mainWindow_->isVisible())) {
        return;
    }
    move(PlaceOverMainWindow(mainWindow_->frameGeometry(), mainWindow_->height(),
                             frameGeometry().size()));
}

void TShellDialog::showEvent(QShowEvent* event) {
    // Kept in front of the main window and minimised with it, without being its child.
    if (mainWindow_ != nullptr && mainWindow_->windowHandle() != nullptr && windowHandle()) {
        windowHandle()->setTransientParent(mainWindow_->windowHandle());
    }
    TSkinDialog::showEvent(event);
}

void TShellDialog::keyPressEvent(QKeyEvent* event) {
    const QChar typed = typedChar(*event);
    if (FormKeyPress(typed) || typed == QChar(27)) {
        event->accept();
        return;
    }
    TSkinDialog::keyPressEvent(event);
}

}  // namespace plendor
