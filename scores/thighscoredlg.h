// THighscoreDlg: the modal window that shows a high-score list and takes a new result into it.
#pragma once

#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/skindialog.h"
#include "scores/highscorelist.h"

class QLabel;
class QLineEdit;
class QShortcut;

namespace plendor {

class SettingsStore;
class TBackPanel;
class TDlgResources;
class TImageButton;
class TSkinCheckBox;

// Built once at start-up and reused; hidden between showings. The list is loaded afresh at every
// showing and written back only by the OK button.
//
// Errors go to the store's reporter (the application's error box): a stored row that does not
// convert ("'<text>' is not a valid integer value") is told once and shows as the empty row, and
// the dialog opens all the same; a failed write on OK is told and the dialog stays open with the
// list and the typed name, so OK can be tried again.
class THighscoreDlg : public TSkinDialog {
    Q_OBJECT
public:
    static constexpr QSize kClientSize{320, 476};
    static constexpr int kRowHeight = 21;
    static constexpr int kNameMaxLength = 25;

    // `tongue` is the program's language (1 German, anything else English), read at each
    // activation. The dialog is not a child of the main window; the caller owns it.
    THighscoreDlg(QWidget* mainWindow, const TDlgResources& resources, HighscoreStore& store,
                  const TChiffre& ScoreScrambler, const int32_t& tongue);
    // The same over section "common" of the settings store.
    THighscoreDlg(QWidget* mainWindow, const TDlgResources& resources, SettingsStore& ini,
                  const TChiffre& ScoreScrambler, const int32_t& tongue);
    ~THighscoreDlg() override;

    // View mode shows the list with OK only. Entry mode places the score and lets the player name
    // the new row; it returns at once, showing nothing, when the score ranks nowhere.
    void ShowModal(int32_t score, bool viewOnly);
    void SetDirection(int32_t value) { list_.SetDirection(value); }
    void SetINIString(const std::string& name) { list_.SetINIString(name); }

    void OkBtnClick();
    void CancelBtnClick();

    const HighscoreList& list() const { return list_; }
    QLabel* title() const { return title_; }
    TBackPanel* EditBack() const { return editBack_; }
    QLineEdit* Edit1() const { return edit1_; }
    TSkinCheckBox* ClearBox() const { return clearBox_; }
    QLabel* delcheck() const { return delcheck_; }
    TImageButton* CancelBtn() const { return cancelBtn_; }
    TImageButton* OkBtn() const { return okBtn_; }
    // A list label by its name: prefix "num", "pla" or "sco" and the row; null when none.
    QLabel* ListLabel(const QString& prefix, int row) const;

protected:
    void FormActivate() override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    THighscoreDlg(QWidget* mainWindow, const TDlgResources& resources,
                  std::unique_ptr<HighscoreStore> ownStore, HighscoreStore* borrowed,
                  const TChiffre& ScoreScrambler, const int32_t& tongue);
    void makeListLabels();
    void setListLabel(const QString& prefix, int row, const QString& text);
    void showRows();

    std::unique_ptr<HighscoreStore> ownStore_;  // before list_: the list reads "player" from it
    HighscoreStore& store_;
    HighscoreList list_;
    const int32_t& tongue_;
    QPointer<QWidget> mainWindow_;

    TBackPanel* background_;
    QLabel* title_;
    TBackPanel* editBack_;
    QLineEdit* edit1_;
    TSkinCheckBox* clearBox_;
    QLabel* delcheck_;
    // Alt and the first letter of the box's verb, "remove" or "löschen": ticks and unticks it.
    QShortcut* clearKey_;
    TImageButton* cancelBtn_;
    TImageButton* okBtn_;
};

}  // namespace plendor
