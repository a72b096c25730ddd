// TOptionDlg: the options dialog, switching the language, the sound effects and the music.
#include "shell/toptiondlg.h"
#include "assets/tdlgresources.h"

#include <QFile>
#include <QLabel>

#include "platform/musicbox.h"
#include "widgets/accessiblecontrols.h"
#include "widgets/tgraphiclabel.h"
#include "widgets/timagebutton.h"
#include "widgets/tpanelfill.h"

namespace plendor {

namespace {

// The rows of the options panel: a button and a label beside it that may take three lines.
constexpr int kRowLeft = 20;
// Each value is the top of a row's button. Its label starts 14 pixels higher and is 78 tall, so it
// covers top-14 to top+64. The next row's label starts at top+82-14 = top+68, which leaves 4
// pixels between labels.
constexpr int kRowTops[] = {72, 154, 236};
constexpr int kLabelLeft = 86;
// The label runs from its left edge to 14 pixels short of the panel's right side.
constexpr int kLabelWidth = kContentWidth - kLabelLeft - 14;

// Both texts are UTF-8 literals, so the umlauts in the German ones come through the conversion
// intact.
QString pick(bool german, const char* de, const char* en) {
    return QString::fromUtf8(german ? de : en);
}

}  // namespace

// The constructor ends with BuildTexts, so every label and hint has text before the first
// ShowModal.
TOptionDlg::TOptionDlg(QWidget* mainWindow, const TDlgResources& resources, ProgramValues& values,
                       MusicBox& musicBox, std::function<void()> applyLanguage)
    : TShellDialog(mainWindow, resources, QSize(kBrandDialogWidth, kBrandDialogHeight)),
      values_(values),
      musicBox_(musicBox),
      applyLanguage_(std::move(applyLanguage)),
      column_(AddBrandColumn(background(), resources, 37)) {
    connect(column_.backButton, &TImageButton::clicked, this, &TOptionDlg::exitClick);

    p7_ = AddPanel(background(), resources.dlgs(), kInnerPanelTile,
                   QRect(kContentLeft, kContentTop, kContentWidth, kContentHeight));
    optLabel_ = AddTextLabel(p7_, QRect(kRowLeft, 20, kContentWidth - 2 * kRowLeft, 32), 21, true);

    // Each row is a face button at the row's top, wired to its handler, plus a label beside it.
    // The label is handed back through the reference and the button as the result.
    auto addRow = [&](int row, ButtonFace face, void (TOptionDlg::*handler)(), QLabel*& label) {
        TImageButton* button = AddFaceButton(p7_, resources, face, QPoint(kRowLeft, kRowTops[row]));
        connect(button, &TImageButton::clicked, this, handler);
        label =
            AddTextLabel(p7_, QRect(kLabelLeft, kRowTops[row] - 14, kLabelWidth, 78), 16, false);
        return button;
    };
    tongueBtn_ = addRow(0, ButtonFace::TongueBtn, &TOptionDlg::TongueBtnClick, tongueLabel_);
    soundBtn_ = addRow(1, ButtonFace::SoundBtn, &TOptionDlg::SoundBtnClick, soundLabel_);
    musicBtn_ = addRow(2, ButtonFace::MusicBtn, &TOptionDlg::MusicBtnClick, musicLabel_);
    BuildTexts();
}

// An old music failure is dropped at each opening. The texts are rebuilt because MusicOn may have
// changed while the dialog was closed, since MusicTick turns the music off on an error.
void TOptionDlg::ShowModal() {
    musicError_.clear();
    BuildTexts();
    exec();
}

void TOptionDlg::FormActivate() {
    PlaceOverMain();
}

// "No music files" wins over everything. With the music on, the label names the current file,
// decoded as a local file name. With it off, the label adds the last toggle's error on a second
// line when there is one.
QString TOptionDlg::musicText(bool german) const {
    if (!values_.MusicFound) {
        return pick(german, "Keine Musikdateien vorhanden.", "No music files available.");
    }
    if (values_.MusicOn) {
        const QString name =
            QFile::decodeName(QByteArray::fromStdString(musicBox_.currentFileName()));
        return pick(german, "Musik: ", "Music: ") + name;
    }
    const QString off = pick(german, "Musik ist aus.", "Music is off.");
    return musicError_.isEmpty() ? off : off + QLatin1Char('\n') + musicError_;
}

// Every text is rebuilt each time, and the music button is disabled while no music was found. Each
// toggle handler calls this, so the labels always match the values.
void TOptionDlg::BuildTexts() {
    const bool german = values_.german();
    column_.ProgLabel->setCaption(kProductName);
    column_.VersionLabel->setCaption(kVersionLine);
    column_.backButton->setToolTip(BackToGameHint(german));
    optLabel_->setText(pick(german, "Einstellungen:", "Options:"));
    tongueBtn_->setToolTip(pick(german, "Sprache ändern", "Change language"));
    tongueLabel_->setText(pick(german, "Ich spreche deutsch.", "I speak English."));
    soundBtn_->setToolTip(pick(german, "Geräusche ein- und ausschalten.", "Sound on or off"));
    soundLabel_->setText(values_.SoundOn ? pick(german, "Geräusche sind an.", "Sound is on.")
                                         : pick(german, "Geräusche sind aus.", "Sound is off."));
    musicBtn_->setToolTip(pick(german, "Musik ein- und ausschalten.", "Music on or off."));
    musicLabel_->setText(musicText(german));
    musicBtn_->setEnabled(values_.MusicFound);
    SetAccessibleName(column_.backButton, pick(german, "Zurück", "Back"));
    SetAccessibleName(tongueBtn_, pick(german, "Sprache", "Language"));
    SetAccessibleName(soundBtn_, pick(german, "Geräusche", "Sound"));
    SetAccessibleName(musicBtn_, pick(german, "Musik", "Music"));
}

// Letters are compared in lower case, so L and l both work. click() raises the button's clicked
// signal, so the key runs the same handler as the mouse.
bool TOptionDlg::FormKeyPress(QChar key) {
    if (IsConfirmKey(key)) {
        exitClick();
        return true;
    }
    const std::pair<QChar, TImageButton*> buttons[] = {{QLatin1Char('l'), tongueBtn_},
                                                       {QLatin1Char('s'), soundBtn_},
                                                       {QLatin1Char('m'), musicBtn_}};
    for (const auto& [letter, button] : buttons) {
        if (key.toLower() == letter) {
            button->click();
            return true;
        }
    }
    return false;
}

void TOptionDlg::TongueBtnClick() {
    // The remainder truncates toward zero: -1 and 1 give 0, 0 gives 1. Widened first, so that
    // the largest stored value cannot overflow.
    values_.Tongue = static_cast<int32_t>((static_cast<int64_t>(values_.Tongue) + 1) % 2);
    // The dialog's own texts switch before the main window is told. The callback may be empty,
    // which is why it is checked.
    BuildTexts();
    if (applyLanguage_) {
        applyLanguage_();
    }
}

void TOptionDlg::SoundBtnClick() {
    // An effect still sounding plays on; the switch only decides about the next one.
    values_.SoundOn = !values_.SoundOn;
    BuildTexts();
}

void TOptionDlg::MusicBtnClick() {
    // MusicOn is read back from the box rather than flipped, so a toggle that fails leaves the
    // value and the box in agreement. A successful toggle clears the stored error.
    const MediaError error = musicBox_.toggle();
    values_.MusicOn = musicBox_.musicOn();
    musicError_ = error ? QString::fromStdString(*error) : QString();
    BuildTexts();
}

// Both the back button and a confirm key end here; the dialog always closes as accepted.
void TOptionDlg::exitClick() {
    accept();
}

}  // namespace plendor
