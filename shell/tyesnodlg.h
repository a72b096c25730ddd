// TYesNoDlg: the game's message box, a coded message answered with Yes (6) or No (7).
#pragma once

#include <cstdint>

#include "field/programvalues.h"
#include "shell/tyesnodlg_skin.h"

namespace plendor {

class TSimpleLabel;

class TYesNoDlg : public TShellDialog {
    Q_OBJECT
public:
    static constexpr QSize kClientSize{319, 158};

    TYesNoDlg(QWidget* mainWindow, const TDlgResources& resources, ProgramValues& values);

    // Shows message `code` modally and returns the answer: 6 for Yes, 7 for No (also when the
    // dialog is closed any other way).
    int32_t Ask(int32_t code);

    int32_t MessageCode = 0;
    int32_t ButtonMode = 1;  // 1: Yes only; 2: Yes and No

    void ByesClick();
    void BnoClick();

    TBackPanel* Pan() const { return pan_; }
    TSimpleLabel* txt() const { return txt_; }
    TImageButton* NoBtn() const { return noBtn_; }
    TImageButton* YesBtn() const { return yesBtn_; }

    // The text of a message in the current language; empty for a code without a message.
    QString MessageText(int32_t code) const;

protected:
    void FormActivate() override;
    bool FormKeyPress(QChar key) override;
    void reject() override;

private:
    ProgramValues& values_;
    TBackPanel* pan_;
    TSimpleLabel* txt_;
    TImageButton* noBtn_;
    TImageButton* yesBtn_;
};

}  // namespace plendor
