// THelpWindow: the game's own help window, a browser over the topics of a compiled help file.
#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace plendor {

class THelpWindow : public QWidget {
    Q_OBJECT

public:
    // A top-level window of its own: it stays usable beside the game and does not keep the
    // program running once the game window has closed.
    THelpWindow();
    ~THelpWindow() override;

    // Opens helpFile at the topic of this context id (1 German, anything else English for the
    // window's own texts). Returns false when a message is shown instead of the topic.
    bool showContext(const QString& helpFile, int context);

    // The object of the file shown, such as "/rules.htm"; empty while a message is shown.
    QString currentTopic() const;
    QTextBrowser* browser() const;

protected:
    // Escape closes the window, as the Close button does, so the rules need no mouse.
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Browser;

    void setLanguage(bool german);
    void showMessage(const QString& text);
    void updateTitle();

    Browser* browser_;
    QToolButton* backButton_;
    QToolButton* forwardButton_;
    QToolButton* homeButton_;
    QToolButton* closeButton_;
    QUrl home_;
};

}  // namespace plendor
