// The left column that the options dialog and the about box share: emblem, name, version, back.
#include "shell/toptiondlg_brand.h"

#include "assets/tdlgresources.h"
#include "shell/tyesnodlg_skin.h"
#include "widgets/tgraphiclabel.h"
#include "widgets/timagebutton.h"
#include "widgets/tpictureimage.h"

namespace plendor {

namespace {

// The name and the version read upwards, like the spine of a book, from a common baseline
// level with the bottom of the back button.
constexpr int kSpineTop = 108;
constexpr int kSpineHeight = 294;

// White on the light granite needs the black copy beneath to stand out.
TEffectLabel* addSpineLabel(QWidget* parent, const QString& caption, int left, int width,
                            int pixels, int depth) {
    auto* label = new TEffectLabel(parent);
    label->setGeometry(left, kSpineTop, width, kSpineHeight);
    label->setFont(DialogFont(pixels, true));
    label->setFontColor(Qt::white);
    label->setAngle(90);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setStyle(EffectStyle::Raised);
    label->setLightColor(Qt::black);
    label->setLightDepth(depth);
    label->setCaption(caption);
    return label;
}

}  // namespace

QString BackToGameHint(bool german) {
    return german ? QStringLiteral("Zurück zum Spiel") : QStringLiteral("Back to game");
}

BrandColumn AddBrandColumn(QWidget* parent, const TDlgResources& resources, int namePixels) {
    BrandColumn column{};
    column.logo = new TPictureImage(parent);
    column.logo->setGeometry(14, 14, 105, 77);
    column.logo->setPicture(&resources.dlgs(), kEmblemPicture);
    column.logo->setForceTransparent(true);

    column.ProgLabel = addSpineLabel(parent, kProductName, 20, 50, namePixels, 2);
    column.VersionLabel = addSpineLabel(parent, kVersionLine, 76, 28, 16, 1);

    column.backButton =
        AddFaceButton(parent, resources, ButtonFace::OkBtn,
                      QPoint(kBrandDialogWidth - 50 - 14, kBrandDialogHeight - 50 - 14));
    return column;
}

}  // namespace plendor
