// TOptionDlg: the options dialog, switching the language, the sound effects and the music.
#pragma once

#include <functional>

#include "field/programvalues.h"
#include "shell/toptiondlg_brand.h"
#include "shell/tyesnodlg_skin.h"

class QLabel;

namespace plendor {

class MusicBox;

class TOptionDlg : public TShellDialog {
    Q_OBJECT
public:
    // applyLanguage is the main window's ApplyLanguage, run at once after each change of language.
    // The music box's musicOn() must mirror values.MusicOn; the dialog keeps the two in step.
    TOptionDlg(QWidget* mainWindow, const TDlgResources& resources, ProgramValues& values,
               MusicBox& musicBox, std::function<void()> applyLanguage);

    // Sets the texts, then shows the dialog modally.
    void ShowModal();

    void BuildTexts();
    void TongueBtnClick();
    void SoundBtnClick();
    void MusicBtnClick();
    void exitClick();

    TEffectLabel* ProgLabel() const { return column_.ProgLabel; }
    TEffectLabel* VersionLabel() const { return column_.VersionLabel; }
    TImageButton* OKBtn() const { return column_.backButton; }
    TPictureImage* logo() const { return column_.logo; }
    TBackPanel* p7() const { return p7_; }
    QLabel* OptLabel() const { return optLabel_; }
    TImageButton* TongueBtn() const { return tongueBtn_; }
    QLabel* TongueLabel() const { return tongueLabel_; }
    TImageButton* SoundBtn() const { return soundBtn_; }
    QLabel* SoundLabel() const { return soundLabel_; }
    TImageButton* MusicBtn() const { return musicBtn_; }
    QLabel* MusicLabel() const { return musicLabel_; }

protected:
    void FormActivate() override;
    // Enter (or J, Y) closes as the back button does; L, S and M press the language, sound and
    // music buttons, so the dialog works without a mouse.
    bool FormKeyPress(QChar key) override;

private:
    QString musicText(bool german) const;

    ProgramValues& values_;
    MusicBox& musicBox_;
    std::function<void()> applyLanguage_;
    BrandColumn column_;
    TBackPanel* p7_;
    QLabel* optLabel_;
    TImageButton* tongueBtn_;
    QLabel* tongueLabel_;
    TImageButton* soundBtn_;
    QLabel* soundLabel_;
    TImageButton* musicBtn_;
    QLabel* musicLabel_;
    // Why the last music toggle could not play; shown until the next toggle or opening.
    QString musicError_;
};

}  // namespace plendor
