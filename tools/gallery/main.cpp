// gallery: every skinned control in each of its states; "--screenshot FILE" writes it as a PNG.
#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>

#include "tools/gallery/gallerylists.h"
#include "widgets/tgraphiclabel.h"
#include "widgets/timagebutton.h"
#include "widgets/tpanelfill.h"
#include "widgets/tpictureimage.h"
#include "widgets/tsimplelabel.h"
#include "widgets/tskincheckbox.h"

namespace plendor {
namespace {

// The yellow of the tool bar's score caption and number.
const QColor kScoreYellow(254, 201, 18);

// The size is set in pixels, so captions keep fitting the fixed pixel rectangles they are placed
// in.
QFont arial(int pixels, bool bold) {
    QFont font("Arial");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The label is created with a parent, so Qt deletes it with that parent. It is returned so callers
// can style it further.
TEffectLabel* text(QWidget* parent, const QString& caption, QRect geometry, int pixels = 13,
                   QColor colour = Qt::white) {
    auto label = new TEffectLabel(parent);
    label->setGeometry(geometry);
    label->setFont(arial(pixels, true));
    label->setFontColor(colour);
    label->setCaption(caption);
    return label;
}

// A framed panel is a TBackPanel; any other is a plain TPanelFill. Both are filled with item
// `item` of `list`.
TPanelFill* panel(QWidget* parent, const TBitmapList& list, int item, QRect geometry, bool framed) {
    TPanelFill* result = framed ? new TBackPanel(parent) : new TPanelFill(parent);
    result->setPicture(&list, item);
    result->setGeometry(geometry);
    return result;
}

struct ButtonRow {
    const char* name;
    const TBitmapList* list;
    // Nine item indexes in `list`, handed to setFaces as they stand.
    std::array<int, 9> faces;
    bool latching;  // a group button that may be released again, without a pointer-over face
};

// The states shown in the columns, driven the way the mouse and the program drive them.
enum Column { kNormal, kDisabled, kOver, kLatched, kHeld, kColumns };
// Indexed by Column. kColumns is both the number of states and the array's size.
const char* const kColumnNames[kColumns] = {"normal", "disabled", "over", "latched", "held down"};

// Each state is reached the way it is in use. Entering and pressing are sent as real events at
// (10, 10), inside the 50 by 50 button. Latching goes through setPressed, as the program does.
// kNormal leaves the button untouched. The press in kHeld is never followed by a release, so the
// button stays held down.
void putIntoState(TImageButton* button, Column column) {
    const QPointF inside(10, 10);
    switch (column) {
        case kNormal:
            break;
        case kDisabled:
            button->setEnabled(false);
            break;
        case kOver: {
            // The enter event takes local, scene and global positions. The global point is used
            // for both of the last two.
            QEnterEvent enter(inside, button->mapToGlobal(inside), button->mapToGlobal(inside));
            QApplication::sendEvent(button, &enter);
            break;
        }
        case kLatched:
            button->setPressed(true);
            break;
        case kHeld: {
            QMouseEvent press(QEvent::MouseButtonPress, inside, button->mapToGlobal(inside),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(button, &press);
            break;
        }
        case kColumns:
            break;
    }
}

void addButtons(QWidget* parent, const GalleryLists& lists) {
    const ButtonRow rows[] = {
        {"StartBtn", &lists.bmps, {7, 9, 8, 7, 7, 0, 0, 0, 0}, false},
        {"RabbitBtn", &lists.bmps, {5, 6, 6, 6, 6, 0, 0, 0, 0}, true},
        {"MusicBtn", &lists.opts, {3, 5, 4, 0, 3, 0, 0, 0, 0}, false},
        {"OkBtn", &lists.dlgs, {5, 0, 6, 0, 5, 0, 0, 0, 0}, false},
    };
    // Headers sit at x = 104 + 74c, 6 pixels left of their buttons. For example, column 3's header
    // is at x 326 and its buttons at x 332.
    for (int c = 0; c < kColumns; ++c) {
        text(parent, kColumnNames[c], QRect(104 + 74 * c, 12, 72, 16), 11);
    }
    for (int r = 0; r < int(std::size(rows)); ++r) {
        const ButtonRow& row = rows[r];
        // Rows are 60 pixels apart, so the fourth row (r = 3) starts at y 214, with its name 18
        // pixels lower.
        const int top = 34 + 60 * r;
        text(parent, row.name, QRect(14, top + 18, 88, 16));
        for (int c = 0; c < kColumns; ++c) {
            // The latched column stays empty in every row that cannot latch.
            if (c == kLatched && !row.latching) {
                continue;  // only group buttons latch
            }
            auto button = new TImageButton(parent);
            button->setGeometry(110 + 74 * c, top, 50, 50);
            button->setFaces(row.list, row.faces);
            button->setToolTip(QString("%1, %2").arg(row.name, kColumnNames[c]));
            if (row.latching) {
                // The groups are numbered 1 to 5 by column, never 0.
                button->setGroupIndex(1 + c);  // each its own group
                button->setAllowAllUp(true);
                button->setAllowMouseOver(false);
            }
            // The state is applied last, after the faces and group settings are in place.
            putIntoState(button, Column(c));
        }
    }
}

void addTitle(QWidget* parent, const GalleryLists& lists) {
    // A 240 by 290 field filled with bmps item 1. The title, bar and captions below are its
    // children, placed relative to it.
    TPanelFill* field = panel(parent, lists.bmps, 1, QRect(500, 12, 240, 290), false);
    auto title = new TGraphicLabel(field);
    title->setGeometry(20, 12, 78, 266);
    title->setFont(arial(48, true));
    title->setCaption("Plendor");
    title->setColor(Qt::black);
    title->setStyle(EffectStyle::SunkenShadow, true);
    title->setShadowColor(QColor(83, 38, 17));
    title->setLightColor(QColor(207, 179, 65));
    title->setTracing(1);
    // The 90-degree angle goes with the tall, narrow boxes used here: 78 by 266 for this caption,
    // and 50 by 266 and 30 by 266 for the ones below.
    title->setAngle(90);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // An 8-pixel-wide strip filled with bmps item 2.
    auto bar = new TFillBar(field);
    bar->setPicture(&lists.bmps, 2);
    bar->setGeometry(110, 100, 8, 178);

    auto prog = new TEffectLabel(field);
    prog->setGeometry(140, 12, 50, 266);
    prog->setFont(arial(37, true));
    prog->setFontColor(Qt::white);
    prog->setLightColor(Qt::black);
    prog->setStyle(EffectStyle::Raised);
    prog->setLightDepth(2);
    prog->setAngle(90);
    prog->setCaption("Plendor");

    auto version = new TEffectLabel(field);
    version->setGeometry(192, 12, 30, 266);
    version->setFont(arial(16, true));
    version->setFontColor(Qt::white);
    version->setAngle(90);
    version->setCaption("Version  V1.1");
}

void addMessageAndToolBar(QWidget* parent, const GalleryLists& lists) {
    // A framed message panel on dlgs item 2, with a two-line question label fitted to it through
    // alignToClient.
    TPanelFill* message = panel(parent, lists.dlgs, 2, QRect(12, 312, 298, 77), true);
    auto txt = new TSimpleLabel(message);
    message->alignToClient(txt);
    txt->setFont(arial(16, true));
    txt->setFontColor(Qt::white);
    txt->setCaption("Willst Du die Partie\rwirklich aufgeben?");

    // A tool bar on bmps item 2, holding the same start and rabbit buttons as the first two rows
    // and a yellow score caption and number.
    TPanelFill* tool = panel(parent, lists.bmps, 2, QRect(12, 400, 298, 60), false);
    auto start = new TImageButton(tool);
    start->setGeometry(4, 5, 50, 50);
    start->setFaces(&lists.bmps, {7, 9, 8, 7, 7, 0, 0, 0, 0});
    auto rabbit = new TImageButton(tool);
    rabbit->setGeometry(56, 5, 50, 50);
    rabbit->setFaces(&lists.bmps, {5, 6, 6, 6, 6, 0, 0, 0, 0});
    rabbit->setGroupIndex(1);
    rabbit->setAllowAllUp(true);
    rabbit->setAllowMouseOver(false);
    text(tool, "Score:", QRect(170, 4, 60, 14), 11, kScoreYellow);
    text(tool, "12345", QRect(170, 22, 100, 30), 26, kScoreYellow);
}

void addStylesAndSmallControls(QWidget* parent, const GalleryLists& lists) {
    TPanelFill* inner = panel(parent, lists.dlgs, 2, QRect(320, 312, 420, 236), true);
    struct Style {
        const char* name;
        EffectStyle style;
        bool inBackground;
    };
    // The last entry repeats Raised with inBackground set, so the two renderings can be compared
    // side by side.
    const Style styles[] = {{"none", EffectStyle::None, false},
                            {"sunken", EffectStyle::Sunken, false},
                            {"raised", EffectStyle::Raised, false},
                            {"shadow", EffectStyle::Shadow, false},
                            {"raised, background colour", EffectStyle::Raised, true}};
    for (int i = 0; i < int(std::size(styles)); ++i) {
        TEffectLabel* label = text(inner, styles[i].name, QRect(14, 12 + 30 * i, 390, 28), 20);
        label->setColor(QColor(60, 60, 64));
        label->setLightColor(QColor(207, 179, 65));
        label->setShadowColor(Qt::black);
        label->setLightDepth(2);
        label->setShadowDepth(2);
        label->setStyle(styles[i].style, styles[i].inBackground);
    }
    // Two copies of dlgs item 3, the second forced transparent, at x 190 and x 300.
    for (bool transparent : {false, true}) {
        auto picture = new TPictureImage(inner);
        picture->setGeometry(transparent ? 300 : 190, 150, 105, 77);
        picture->setPicture(&lists.dlgs, 3);
        picture->setForceTransparent(transparent);
    }
    // Each box's caption starts 22 pixels to the right of the box.
    for (bool checked : {false, true}) {
        auto box = new TSkinCheckBox(inner);
        box->move(checked ? 100 : 16, 175);
        box->setChecked(checked);
        text(inner, checked ? "checked" : "clear", QRect(checked ? 122 : 38, 176, 60, 16), 12);
    }
}

}  // namespace
}  // namespace plendor

int main(int argc, char** argv) {
    using namespace plendor;
    // The arguments after the program name.
    const QStringList args(argv + 1, argv + argc);
    const int shot = args.indexOf("--screenshot");
    // The platform must be chosen before QApplication is built. A screenshot therefore runs
    // offscreen unless QT_QPA_PLATFORM already names a platform, which is kept.
    if (shot >= 0 && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // The lists live for the whole run; every panel, button and picture is handed their address.
    const GalleryLists lists = loadGalleryLists();

    // 752 by 560 holds every panel: the rightmost ends at x 740 (500 + 240) and the lowest at y
    // 548 (312 + 236).
    TBackPanel window;
    window.setWindowTitle("Plendor controls");
    window.setPicture(&lists.dlgs, 1);
    window.setFixedSize(752, 560);
    TPanelFill* buttons = panel(&window, lists.dlgs, 2, QRect(12, 12, 478, 290), true);
    addButtons(buttons, lists);
    addTitle(&window, lists);
    addMessageAndToolBar(&window, lists);
    addStylesAndSmallControls(&window, lists);

    if (shot >= 0) {
        // A missing file name exits with 2, and a failed save with 1.
        if (shot + 1 >= args.size()) {
            qCritical("--screenshot needs a file name");
            return 2;
        }
        // grab() renders the window without it ever being shown.
        return window.grab().save(args[shot + 1], "PNG") ? 0 : 1;
    }
    window.show();
    return app.exec();
}
