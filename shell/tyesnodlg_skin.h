// The common ground of the game's dialogs: their base class, fonts, framed panels, face buttons.
#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>

#include "assets/facetables.h"
#include "platform/skindialog.h"
#include "widgets/dialogparts.h"

class QLabel;

namespace plendor {

class TBackPanel;
class TDlgResources;
class TImageButton;

// Modal results of the message dialog, as the window system numbers them.
inline constexpr int kModalYes = 6;
inline constexpr int kModalNo = 7;

// Enter, "J", "j", "Y" and "y": the keys that answer Yes or close a box as its tick button does.
bool IsConfirmKey(QChar key);

// A 50 x 50 image button with the faces of `face`, taken from the list that table names.
TImageButton* AddFaceButton(QWidget* parent, const TDlgResources& resources, ButtonFace face,
                            QPoint topLeft);

// A plain white text on a transparent background, wrapped at word boundaries.
QLabel* AddTextLabel(QWidget* parent, const QRect& rect, int pixels, bool bold,
                     Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// A dialog of the game: borderless, filled by the light granite panel, shown over the main window.
// It does not belong to the main window (the caller owns both); it is only kept in front of it.
class TShellDialog : public TSkinDialog {
    Q_OBJECT
public:
    TShellDialog(QWidget* mainWindow, const TDlgResources& resources, QSize clientSize);

    // The light granite panel that fills the whole dialog; the controls sit on it.
    TBackPanel* background() const { return background_; }

protected:
    QWidget* mainWindow() const { return mainWindow_; }

    // Centres the dialog on the main window (below its title bar), when it has one that is shown
    // or when `evenWhenHidden` asks for it regardless.
    void PlaceOverMain(bool evenWhenHidden = false);

    // A typed character: 13 for Enter, 27 for Escape. True when the dialog acted on it. Escape is
    // swallowed unless a dialog handles it, so no dialog closes by a key it does not name.
    virtual bool FormKeyPress(QChar) { return false; }

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QWidget> mainWindow_;
    TBackPanel* background_;
};

}  // namespace plendor
