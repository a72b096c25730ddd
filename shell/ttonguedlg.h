// TTongueDlg: the first start's question which language the game should speak.
#pragma once

#include "field/programvalues.h"
#include "shell/tyesnodlg_skin.h"

class QLabel;

namespace plendor {

class TPictureImage;

// Both languages side by side, so it reads before a language is known. Only the two buttons
// answer, by the mouse or by keys: D and E, or an arrow or Tab to frame a flag and Space or Enter
// to press it. Closed any other way, Tongue stays as it was.
class TTongueDlg : public TShellDialog {
    Q_OBJECT
public:
    static constexpr QSize kClientSize{408, 162};

    TTongueDlg(QWidget* mainWindow, const TDlgResources& resources, ProgramValues& values);

    void GermanBtnClick();
    void EnglishBtnClick();

    TPictureImage* logo() const { return logo_; }
    TBackPanel* p10() const { return p10_; }
    TImageButton* GermanBtn() const { return germanBtn_; }
    QLabel* TongueLabel() const { return tongueLabel_; }
    TImageButton* EnglishBtn() const { return englishBtn_; }
    QLabel* Label1() const { return label1_; }
    // The flag the keyboard's frame is around, or none before the first arrow or Tab.
    TImageButton* FramedBtn() const { return framedBtn_; }

protected:
    void FormActivate() override;
    bool FormKeyPress(QChar key) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Frames the German flag first, then the other one at each further move.
    void moveFrame();

    ProgramValues& values_;
    TPictureImage* logo_;
    TBackPanel* p10_;
    TImageButton* germanBtn_;
    QLabel* tongueLabel_;
    TImageButton* englishBtn_;
    QLabel* label1_;
    TImageButton* framedBtn_ = nullptr;
};

}  // namespace plendor
