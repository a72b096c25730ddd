// THighscoreDlg: the modal window that shows a high-score list and takes a new result into it.
#include "scores/thighscoredlg.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QWindow>
#include <utility>

#include "assets/facetables.h"
#include "assets/tdlgresources.h"
#include "scores/settingshighscorestore.h"
#include "widgets/accessiblecontrols.h"
#include "widgets/dialogparts.h"
#include "widgets/timagebutton.h"
#include "widgets/tpanelfill.h"
#include "widgets/tskincheckbox.h"

namespace plendor {

namespace {

constexpr int kGerman = 1;  // the value of Tongue that picks the German texts
constexpr int kFirstRowTop = 10;
constexpr int kEditLeft = 50;
constexpr QSize kEditSize{140, 17};
// The list's 10 points at the 96 dots per inch the layout was drawn for, so it does not grow
// with the desktop's font scaling.
constexpr int kListFontPixels = 13;

struct ListColumn {
    const char* prefix;
    int left;
    int width;
    Qt::Alignment alignment;
};

// Rank, name and score of a row, in the order the labels are made.
constexpr ListColumn kListColumns[] = {
    {"num", 10, 40, Qt::AlignRight},
    {"pla", 50, 140, Qt::AlignLeft},
    {"sco", 190, 90, Qt::AlignRight},
};

// White plain text on the panel's picture; plain so that a name like "<b>" shows as typed.
QLabel* addLabel(QWidget* parent, const QRect& rect, const QFont& font, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setGeometry(rect);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

}  // namespace

THighscoreDlg::THighscoreDlg(QWidget* mainWindow, const TDlgResources& resources,
                             HighscoreStore& store, const TChiffre& ScoreScrambler,
                             const int32_t& tongue)
    : THighscoreDlg(mainWindow, resources, nullptr, &store, ScoreScrambler, tongue) {}

THighscoreDlg::THighscoreDlg(QWidget* mainWindow, const TDlgResources& resources,
                             SettingsStore& ini, const TChiffre& ScoreScrambler,
                             const int32_t& tongue)
    : THighscoreDlg(mainWindow, resources, std::make_unique<SettingsHighscoreStore>(ini), nullptr,
                    ScoreScrambler, tongue) {}

THighscoreDlg::THighscoreDlg(QWidget* mainWindow, const TDlgResources& resources,
                             std::unique_ptr<HighscoreStore> ownStore, HighscoreStore* borrowed,
                             const TChiffre& ScoreScrambler, const int32_t& tongue)
    : TSkinDialog(nullptr, kClientSize),
      ownStore_(std::move(ownStore)),
      store_(borrowed != nullptr ? *borrowed : *ownStore_),
      list_(store_, ScoreScrambler),
      tongue_(tongue),
      mainWindow_(mainWindow) {
    background_ =
        AddPanel(this, resources.dlgs(), kMainPanelTile, QRect(QPoint(0, 0), kClientSize));

    auto* titlePanel =
        AddPanel(background_, resources.dlgs(), kInnerPanelTile, QRect(11, 12, 298, 33));
    title_ = addLabel(titlePanel, QRect(12, 4, 273, 25), DialogFont(19, true), Qt::AlignHCenter);
    title_->setObjectName(QStringLiteral("title"));

    editBack_ = AddPanel(background_, resources.dlgs(), kInnerPanelTile, QRect(11, 48, 298, 329));
    editBack_->setObjectName(QStringLiteral("EditBack"));
    makeListLabels();
    // Made after the labels, so it lies over the name it edits.
    edit1_ = new QLineEdit(editBack_);
    edit1_->setObjectName(QStringLiteral("Edit1"));
    edit1_->setMaxLength(kNameMaxLength);
    edit1_->setFrame(false);
    edit1_->setFont(DialogFont(13, true));
    edit1_->setStyleSheet(
        QStringLiteral("QLineEdit { background: black; color: yellow; border: none; }"));
    edit1_->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
    edit1_->hide();
    edit1_->setText(QString::fromStdString(list_.PlayerName));

    auto* p6 = AddPanel(background_, resources.dlgs(), kInnerPanelTile, QRect(11, 380, 298, 29));
    p6->setObjectName(QStringLiteral("p6"));
    clearBox_ = new TSkinCheckBox(p6);
    clearBox_->setObjectName(QStringLiteral("ClearBox"));
    clearBox_->move(16, 7);
    // A plain label: clicking the text leaves the box as it is.
    delcheck_ = addLabel(p6, QRect(40, 8, 245, 17), DialogFont(13, false), Qt::AlignLeft);
    delcheck_->setObjectName(QStringLiteral("delcheck"));
    // A shortcut, not a key of the dialog: the name box would take Alt and a letter as typing.
    clearKey_ = new QShortcut(this);
    connect(clearKey_, &QShortcut::activated, this,
            [this] { clearBox_->setChecked(!clearBox_->Checked()); });

    cancelBtn_ = AddFaceButton(background_, &resources.dlgs(), FaceTableFor(ButtonFace::CancelBtn),
                               QPoint(204, 416));
    cancelBtn_->setObjectName(QStringLiteral("CancelBtn"));
    okBtn_ = AddFaceButton(background_, &resources.dlgs(), FaceTableFor(ButtonFace::OkBtn),
                           QPoint(260, 416));
    okBtn_->setObjectName(QStringLiteral("OkBtn"));
    // The buttons carry their hints, but this window does not show them.
    cancelBtn_->installEventFilter(this);
    okBtn_->installEventFilter(this);
    connect(cancelBtn_, &TImageButton::clicked, this, &THighscoreDlg::CancelBtnClick);
    connect(okBtn_, &TImageButton::clicked, this, &THighscoreDlg::OkBtnClick);
}

THighscoreDlg::~THighscoreDlg() = default;

void THighscoreDlg::makeListLabels() {
    const QFont font = DialogFont(kListFontPixels, true);
    for (const ListColumn& column : kListColumns) {
        for (int i = 0; i < HighscoreList::kRowCount; ++i) {
            const QRect bounds(column.left, kRowHeight * i + kFirstRowTop, column.width,
                               kRowHeight);
            QLabel* label = addLabel(editBack_, bounds, font, column.alignment);
            label->setObjectName(QString::fromLatin1(column.prefix) + QString::number(i));
        }
    }
    for (int i = 0; i < HighscoreList::kRowCount; ++i) {
        setListLabel(QStringLiteral("num"), i, QString::number(i + 1) + QStringLiteral(".   "));
    }
}

QLabel* THighscoreDlg::ListLabel(const QString& prefix, int row) const {
    return editBack_->findChild<QLabel*>(prefix + QString::number(row), Qt::FindDirectChildrenOnly);
}

void THighscoreDlg::setListLabel(const QString& prefix, int row, const QString& text) {
    if (QLabel* label = ListLabel(prefix, row)) {
        label->setText(text);
    }
}

void THighscoreDlg::showRows() {
    for (int i = 0; i < HighscoreList::kRowCount; ++i) {
        setListLabel(QStringLiteral("pla"), i, QString::fromStdString(list_.EntryNames[i]));
        setListLabel(QStringLiteral("sco"), i, QString::number(list_.EntryScores[i]));
    }
}

void THighscoreDlg::ShowModal(int32_t score, bool viewOnly) {
    cancelBtn_->setVisible(!viewOnly);
    clearBox_->setChecked(false);
    // Hidden also after a cancelled entry, so view mode never shows it.
    edit1_->hide();
    if (!list_.prepareShowing(score, viewOnly)) {
        return;
    }
    showRows();
    if (!viewOnly) {
        edit1_->setGeometry(
            QRect(QPoint(kEditLeft, kRowHeight * list_.InsertIndex + kFirstRowTop), kEditSize));
        edit1_->setEnabled(true);
        edit1_->setText(QString::fromStdString(list_.PlayerName));
        edit1_->show();
        // Selected, so that typing replaces the offered name and the arrow keys keep it.
        edit1_->selectAll();
        edit1_->setFocus();
    }
    exec();
}

void THighscoreDlg::OkBtnClick() {
    const bool clear = clearBox_->Checked();
    try {
        list_.confirm(clear, edit1_->text().toStdString());
    } catch (const std::exception& e) {
        // Nothing was stored and nothing changed: the new row and the typed name stay on screen
        // for another try, after another copy of the game let go of the file, say.
        store_.reportError(e.what());
        return;
    }
    if (clear) {
        edit1_->setText(QString::fromStdString(kEmptyRow.name));
    }
    showRows();
    edit1_->hide();
    accept();
}

void THighscoreDlg::CancelBtnClick() {
    reject();
}

void THighscoreDlg::FormActivate() {
    // Centred on the main window's outer frame, two pixels above the exact middle.
    if (mainWindow_ != nullptr) {
        const QRect main = mainWindow_->frameGeometry();
        move(main.left() + (main.width() - kClientSize.width()) / 2,
             main.top() + (main.height() - kClientSize.height()) / 2 - 2);
    }
    const bool german = tongue_ == kGerman;
    title_->setText(german ? QStringLiteral("Plendor - Bestenliste")
                           : QStringLiteral("Plendor - Highscore"));
    delcheck_->setText(german ? QStringLiteral("alle Einträge löschen")
                              : QStringLiteral("remove all entries"));
    clearKey_->setKey(QKeySequence(Qt::ALT | (german ? Qt::Key_L : Qt::Key_R)));
    SetAccessibleShortcut(clearBox_, clearKey_->key());
    cancelBtn_->setToolTip(german ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));
    okBtn_->setToolTip(german ? QStringLiteral("In Liste aufnehmen")
                              : QStringLiteral("put in list"));
    SetAccessibleName(okBtn_, QStringLiteral("OK"));
    SetAccessibleName(cancelBtn_, cancelBtn_->toolTip());
    SetAccessibleTexts(clearBox_, delcheck_->text(),
                       german ? QStringLiteral("Leert die Liste, wenn Du mit OK bestätigst.")
                              : QStringLiteral("Empties the list when you confirm with OK."));
}

void THighscoreDlg::showEvent(QShowEvent* event) {
    // Kept in front of the main window without being its child.
    if (mainWindow_ != nullptr && mainWindow_->windowHandle() != nullptr &&
        windowHandle() != nullptr) {
        windowHandle()->setTransientParent(mainWindow_->windowHandle());
    }
    TSkinDialog::showEvent(event);
}

void THighscoreDlg::keyPressEvent(QKeyEvent* event) {
    // No keyboard default: Enter and Escape neither confirm nor close. Ctrl+Enter is the OK
    // button, so a game can be finished without a mouse.
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (event->modifiers() & Qt::ControlModifier) {
                OkBtnClick();
            }
            event->accept();
            return;
        case Qt::Key_Escape:
            event->accept();
            return;
        default:
            TSkinDialog::keyPressEvent(event);
    }
}

bool THighscoreDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip && (watched == okBtn_ || watched == cancelBtn_)) {
        return true;
    }
    return TSkinDialog::eventFilter(watched, event);
}

}  // namespace plendor
