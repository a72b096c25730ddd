// TTongueDlg: the first start's question which language the game should speak.
#include "shell/ttonguedlg.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "assets/tdlgresources.h"
#include "widgets/accessiblecontrols.h"
#include "widgets/timagebutton.h"
#include "widgets/tpanelfill.h"
#include "widgets/tpictureimage.h"

namespace plendor {

TTongueDlg::TTongueDlg(QWidget* mainWindow, const TDlgResources& resources, ProgramValues& values)
    : TShellDialog(mainWindow, resources, kClientSize), values_(values) {
    logo_ = new TPictureImage(background());
    logo_->setGeometry(0, 12, 105, 77);
    logo_->setPicture(&resources.dlgs, kEmblemPicture);
    logo_->setForceTransparent(true);

    p10_ = AddPanel(background(), resources.dlgs, kInnerPanelTile, QRect(108, 12, 289, 137));
    germanBtn_ = AddFaceButton(p10_, resources, ButtonFace::GermanBtn, QPoint(16, 15));
    tongueLabel_ = AddTextLabel(p10_, QRect(79, 32, 190, 18), 16, false);
    tongueLabel_->setText(QStringLiteral("Ich spreche deutsch"));
    englishBtn_ = AddFaceButton(p10_, resources, ButtonFace::EnglishBtn, QPoint(16, 71));
    label1_ = AddTextLabel(p10_, QRect(79, 88, 190, 18), 16, false);
    label1_->setText(QStringLiteral("I speak English"));
    // The question comes before any language is chosen: each button speaks its own.
    SetAccessibleTexts(germanBtn_, QStringLiteral("Deutsch"), tongueLabel_->text());
    SetAccessibleTexts(englishBtn_, QStringLiteral("English"), label1_->text());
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

void TTongueDlg::GermanBtnClick() {
    values_.Tongue = kTongueGerman;
    accept();
}

void TTongueDlg::EnglishBtnClick() {
    values_.Tongue = 0;
    accept();
}

}  // namespace plendor
