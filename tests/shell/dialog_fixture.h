// What the dialog tests share: the built-in images, a main window to place over, a click.
#pragma once

#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>

#include "assets/tdlgresources.h"
#include "platform/mediaplayer.h"
#include "widgets/timagebutton.h"

namespace plendor {

// Runs `step` once the modal loop of the next exec() is running.
inline void whenShown(std::function<void()> step) {
    QTimer::singleShot(0, std::move(step));
}

// A left click in the middle of an image button, as the player makes it.
inline void clickButton(TImageButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(25, 25));
}

// Sends one key press typing `text`.
inline void typeKey(QWidget* widget, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
}

// Where the message dialog's formula puts a dialog of outer size `dialog` over `main`.
inline QPoint placeOver(const QWidget& main, QSize dialog) {
    const QRect outer = main.frameGeometry();
    return {outer.left() + (outer.width() - dialog.width()) / 2,
            outer.top() + outer.height() - (main.height() + dialog.height()) / 2};
}

// Remembers what the music box asks of it; open fails for files named in `unreadable`.
class FakePlayer : public MediaPlayer {
public:
    QStringList unreadable;
    std::string fileName;
    std::string played;
    bool isOpen = false;
    bool isPlaying = false;

    void setFileName(const std::string& name) override { fileName = name; }
    MediaError open() override {
        isOpen = !unreadable.contains(QString::fromStdString(fileName));
        if (!isOpen) {
            return "The music file cannot be opened.";
        }
        return std::nullopt;
    }
    MediaError play() override {
        isPlaying = isOpen;
        played = fileName;
        return std::nullopt;
    }
    void stop() override { isPlaying = false; }
    void close() override { isOpen = isPlaying = false; }
    bool playing() const override { return isPlaying; }
};

struct DialogFixture {
    TDlgResources resources;
    QWidget mainWindow;

    void showMainWindow() {
        mainWindow.setGeometry(100, 50, 640, 480);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    }
};

}  // namespace plendor
