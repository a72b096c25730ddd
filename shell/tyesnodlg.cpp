// TYesNoDlg: the game's message box, a coded message answered with Yes (6) or No (7).
#include "shell/tyesnodlg.h"
#include "assets/tdlgresources.h"

#include "widgets/accessiblecontrols.h"
#include "widgets/timagebutton.h"
#include "widgets/tpanelfill.h"
#include "widgets/tsimplelabel.h"

namespace plendor {

namespace {

// Each entry pairs a code with its two texts; buttonMode is copied into ButtonMode by Ask, and
// FormActivate shows the No button only when it is 2.
struct Message {
    int32_t code;
    int32_t buttonMode;
    const char* german;
    const char* english;
};

// Codes missing here, such as 2, have no text: MessageText returns an empty string for them, and
// Ask leaves ButtonMode unchanged.
constexpr Message kMessages[] = {
    {1, 1, "Hurra, geschafft!", "Hurrah, you did it!"},
    {3, 2, "Willst Du wirklich schon aufhören?", "Do you really want to go?"},
    {4, 2, "Willst Du die Partie wirklich aufgeben?", "Do you really want to give up the game?"},
    {9, 1, "Du hast leider verloren!", "Sorry, that was it!"},
};

// A linear scan that returns the first entry with a matching code, or nullptr when no entry
// matches.
const Message* findMessage(int32_t code) {
    for (const Message& message : kMessages) {
        if (message.code == code) {
            return &message;
        }
    }
    return nullptr;
}

}  // namespace

TYesNoDlg::TYesNoDlg(QWidget* mainWindow, const TDlgResources& resources, ProgramValues& values)
    : TShellDialog(mainWindow, resources, kClientSize), values_(values) {
    pan_ = AddPanel(background(), resources.dlgs(), kInnerPanelTile, QRect(11, 12, 298, 77));
    txt_ = new TSimpleLabel(pan_);
    txt_->setFont(DialogFont(16, true));
    txt_->setFontColor(Qt::white);
    pan_->alignToClient(txt_);
    noBtn_ = AddFaceButton(background(), resources, ButtonFace::CancelBtn, QPoint(204, 100));
    yesBtn_ = AddFaceButton(background(), resources, ButtonFace::OkBtn, QPoint(260, 100));
    connect(noBtn_, &TImageButton::clicked, this, &TYesNoDlg::BnoClick);
    connect(yesBtn_, &TImageButton::clicked, this, &TYesNoDlg::ByesClick);
}

QString TYesNoDlg::MessageText(int32_t code) const {
    const Message* message = findMessage(code);
    if (message == nullptr) {
        return QString();
    }
    // The language is read from values_ at each call, so a language change takes effect at the
    // next activation.
    return QString::fromUtf8(values_.german() ? message->german : message->english);
}

int32_t TYesNoDlg::Ask(int32_t code) {
    MessageCode = code;
    // An unknown code keeps the previous ButtonMode. For example, after code 3 (mode 2), an
    // unknown code still shows No.
    if (const Message* message = findMessage(code)) {
        ButtonMode = message->buttonMode;
    }
    // Any result other than 6, such as 0 from a plain close, is reported as 7.
    return exec() == kModalYes ? kModalYes : kModalNo;
}

void TYesNoDlg::FormActivate() {
    PlaceOverMain(true);
    noBtn_->setVisible(ButtonMode == 2);
    const QString message = MessageText(MessageCode);
    txt_->setCaption(message);
    // A reader hears the message with the dialog and with each answer.
    const bool german = values_.german();
    setAccessibleName(message);
    // With No hidden, the single button is read as "OK" rather than as an answer to a question.
    SetAccessibleTexts(yesBtn_, ButtonMode == 2 ? (german ? "Ja" : "Yes") : "OK", message);
    SetAccessibleTexts(noBtn_, german ? "Nein" : "No", message);
}

void TYesNoDlg::ByesClick() {
    done(kModalYes);
}

void TYesNoDlg::BnoClick() {
    done(kModalNo);
}

bool TYesNoDlg::FormKeyPress(QChar key) {
    if (IsConfirmKey(key)) {
        ByesClick();
        return true;
    }
    // Escape is handled here and answers No, so the base class does not swallow it.
    if (key == QChar(27) || key == QLatin1Char('N') || key == QLatin1Char('n')) {
        BnoClick();
        return true;
    }
    return false;
}

void TYesNoDlg::reject() {
    // Closed by the window system: the answer is No.
    done(kModalNo);
}

}  // namespace plendor
