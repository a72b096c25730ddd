// TAboutBox: the information box of the Info button, with the name, the version and a few words.
#pragma once

#include "field/programvalues.h"
#include "shell/toptiondlg_brand.h"
#include "shell/tyesnodlg_skin.h"

class QLabel;

namespace plendor {

class TAboutBox : public TShellDialog {
    Q_OBJECT
public:
    TAboutBox(QWidget* mainWindow, const TDlgResources& resources, ProgramValues& values);

    TEffectLabel* ProgLabel() const { return column_.ProgLabel; }
    TEffectLabel* VersionLabel() const { return column_.VersionLabel; }
    TImageButton* OKBtn() const { return column_.backButton; }
    QLabel* TaglineLabel() const { return tagline_; }
    QLabel* AboutLabel() const { return about_; }
    QLabel* CreditLabel() const { return credit_; }

protected:
    void FormActivate() override;
    bool FormKeyPress(QChar key) override;

private:
    ProgramValues& values_;
    BrandColumn column_;
    QLabel* tagline_;
    QLabel* about_;
    QLabel* credit_;
};

}  // namespace plendor
