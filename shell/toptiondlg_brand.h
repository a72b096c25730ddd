// The left column that the options dialog and the about box share: emblem, name, version, back.
#pragma once

#include <QString>

class QWidget;

namespace plendor {

class TDlgResources;
class TEffectLabel;
class TImageButton;
class TPictureImage;

// Both dialogs are this size; the column takes their left edge and the back button their
// bottom right corner, leaving the rest of the dialog to kBrandContentRect.
inline constexpr int kBrandDialogWidth = 497;
inline constexpr int kBrandDialogHeight = 416;

// Texts that do not change with the language.
inline const QString kProductName = QStringLiteral("Plendor");
inline const QString kVersionLine = QStringLiteral("Version  V1.1");

// The back button's hint.
QString BackToGameHint(bool german);

struct BrandColumn {
    TPictureImage* logo;
    TEffectLabel* ProgLabel;
    TEffectLabel* VersionLabel;
    TImageButton* backButton;  // OKBtn of the options dialog
};

// Builds the column on parent (the dialog's background); the name is set in namePixels.
BrandColumn AddBrandColumn(QWidget* parent, const TDlgResources& resources, int namePixels);

// Where the dialog's own framed panel goes, right of the column and above the back button.
inline constexpr int kContentLeft = 132, kContentTop = 14, kContentWidth = 351,
                     kContentHeight = 324;

}  // namespace plendor
