// TAboutBox: the information box of the Info button, with the name, the version and a few words.
#include "shell/taboutbox.h"
#include "assets/tdlgresources.h"

#include <QLabel>

#include "widgets/accessiblecontrols.h"
#include "widgets/timagebutton.h"
#include "widgets/tpanelfill.h"

namespace plendor {

// The back button closes the box with accept, the same result a confirm key gives in FormKeyPress.
// The three text labels sit inside the inner panel, and their texts are set later in FormActivate.
TAboutBox::TAboutBox(QWidget* mainWindow, const TDlgResources& resources, ProgramValues& values)
    : TShellDialog(mainWindow, resources, QSize(kBrandDialogWidth, kBrandDialogHeight)),
      values_(values),
      column_(AddBrandColumn(background(), resources, 32)) {
    connect(column_.backButton, &TImageButton::clicked, this, &TAboutBox::accept);

    TBackPanel* panel = AddPanel(background(), resources.dlgs(), kInnerPanelTile,
                                 QRect(kContentLeft, kContentTop, kContentWidth, kContentHeight));
    constexpr int kMargin = 22;
    // The labels keep a 22-pixel margin on each side, so they are the panel's content width less
    // 44 and stay centred in the panel.
    constexpr int kWidth = kContentWidth - 2 * kMargin;
    tagline_ = AddTextLabel(panel, QRect(kMargin, 26, kWidth, 60), 21, true, Qt::AlignCenter);
    about_ = AddTextLabel(panel, QRect(kMargin, 90, kWidth, 130), 16, false, Qt::AlignCenter);
    credit_ = AddTextLabel(panel, QRect(kMargin, 252, kWidth, 48), 16, true, Qt::AlignCenter);
}

// The box is placed over the main window and its texts are set at every activation, so a language
// change made since the last showing appears at once.
void TAboutBox::FormActivate() {
    PlaceOverMain();
    const bool german = values_.german();
    column_.backButton->setToolTip(BackToGameHint(german));
    SetAccessibleName(column_.backButton,
                      german ? QStringLiteral("Zurück") : QStringLiteral("Back"));
    tagline_->setText(german ? QStringLiteral("Ein Puzzle aus fünf Hölzchen")
                             : QStringLiteral("A puzzle of five sticks"));
    about_->setText(german ? QStringLiteral("Leg ein Hölzchen nach dem anderen um, halt alle fünf "
                                            "beisammen und finde die gesuchten Figuren.")
                           : QStringLiteral("Move one stick at a time, keep all five joined "
                                            "and form the wanted figures."));
    credit_->setText(german ? QStringLiteral("© 2026 das Plendor-Team")
                            : QStringLiteral("© 2026 the Plendor team"));
}

// Any key other than a confirm key returns false and is left unhandled here; a confirm key closes
// the box just as the back button does.
bool TAboutBox::FormKeyPress(QChar key) {
    if (!IsConfirmKey(key)) {
        return false;
    }
    accept();
    return true;
}

}  // namespace plendor
