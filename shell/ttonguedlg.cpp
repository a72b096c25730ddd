// TTongueDlg: the first start's question which language the game should speak.
#include "shell/ttonguedlg.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include "assets/tdlgresources.h"
#include "widgets/accessiblecontrols.h"
#include "widgets/keyframe.h"
#include "widgets/timagebutton.h"
#include "widgets/tpanelfill.h"
#include "widgets/tpictureimage.h"

namespace plendor {

TTongueDlg::TTongueDlg(QWidget* mainWindow, const TDlgResources& resources, ProgramValues& values)
    : TShellDialog(mainWindow, resources, kClientSize), values_(values) {
    logo_ = new TPictureImage(background());
    logo_->setGeometry(0, 12, 105, 77);
    logo_->setPicture(&resources.dlgs(), kEmblemPicture);
    logo_->setForceTransparent(true);

    p10_ = AddPanel(background(), resources.dlgs(), kInnerPanelTile, QRect(108, 12, 289, 137));
    germanBtn_ = AddFaceButton(p10_, resources, ButtonFace::GermanBtn, QPoint(16, 15));
    tongueLabel_ = AddTextLabel(p10_, QRect(79, 32, 190, 18), 16, false);
    tongueLabel_->setText(QStringLiteral("Ich spreche deutsch"));
    englishBtn_ = AddFaceButton(p10_, resources, ButtonFace::EnglishBtn, QPoint(16, 71));
    label1_ = AddTextLabel(p10_, QRect(79, 88, 190, 18), 16, false);
    label1_->setText(QStringLiteral("I speak English"));
    // The question comes before any language is chosen: each button speaks its own, and names
    // its key.
    SetAccessibleTexts(germanBtn_, QStringLiteral("Deutsch"),
                       tongueLabel_->text() + QStringLiteral(" (Taste D)"));
    SetAccessibleTexts(englishBtn_, QStringLiteral("English"),
                       label1_->text() + QStringLiteral(" (key E)"));
    connect(germanBtn_, &TImageButton::clicked, this, &TTongueDlg::GermanBtnClick);
    connect(englishBtn_, &TImageButton::clicked, this, &TTongueDlg::EnglishBtnClick);
}

void TTongueDlg::FormActivate() {
    // Asked before the main window is in view: centred on the screen instead.
    const QScreen* screen = mainWindow() != nullptr && mainWindow()->screen() != nullptr
                                ? mainWindow()->screen()
                                : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        QRect place(QPoint(), frameGeometry().size());
        place.moveCenter(screen->geometry().center());
        move(place.topLeft());
    }
}

bool TTongueDlg::FormKeyPress(QChar key) {
    // The first letters of "Deutsch" and "English". Enter and Space press only a framed flag, so
    // a stray Enter chooses nothing.
    switch (key.toLower().unicode()) {
        case 'd':
            germanBtn_->click();
            return true;
        case 'e':
            englishBtn_->click();
            return true;
        case 13:
        case ' ':
            if (framedBtn_ != nullptr) {
                framedBtn_->click();
            }
            return true;
        default:
            return false;
    }
}

void TTongueDlg::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            moveFrame();
            event->accept();
            return;
        default:
            TShellDialog::keyPressEvent(event);
    }
}

bool TTongueDlg::focusNextPrevChild(bool) {
    // Tab and Backtab: with two flags, either way leads to the other one.
    moveFrame();
    return true;
}

void TTongueDlg::moveFrame() {
    framedBtn_ = framedBtn_ == germanBtn_ ? englishBtn_ : germanBtn_;
    // On the panel, in the ring just outside the flag; drawing the panel anew takes the old one
    // away.
    p10_->redraw();
    DrawKeyFrame(p10_->surface(), framedBtn_->geometry().adjusted(-kKeyFrameRings, -kKeyFrameRings,
                                                                  kKeyFrameRings, kKeyFrameRings));
}

void TTongueDlg::GermanBtnClick() {
    values_.Tongue = kTongueGerman;
    accept();
}

void TTongueDlg::EnglishBtnClick() {
    values_.Tongue = 0;
    accept();
}

}  // namespace plendor
