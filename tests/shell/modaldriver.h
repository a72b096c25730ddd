// ModalDriver: answers the program's modal dialogs as they come up and notes which ones came.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace plendor {

class ModalDriver : public QObject {
public:
    QStringList seen;  // class names, in order
    // Called with the modal dialog on top; it must close it. Unhandled dialogs are rejected.
    std::function<void(QWidget*)> answer;

    ModalDriver() {
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) {
                return;
            }
            seen << modal->metaObject()->className();
            if (answer) {
                answer(modal);
            }
            if (modal->isVisible()) {
                static_cast<QDialog*>(modal)->reject();
            }
        });
        timer_.start(10);
    }

private:
    QTimer timer_;
};

}  // namespace plendor
