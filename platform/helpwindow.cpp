// THelpWindow: shows pages and pictures read out of a compiled help file, with simple navigation.
#include "platform/helpwindow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStringDecoder>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/helpfile.h"

namespace plendor {

namespace {

// Pages of the help file are addressed as "chm:/name", so that relative links resolve inside it.
const QString kScheme = QStringLiteral("chm");

}  // namespace

// A text browser that takes every page and picture from the open help file and nothing from disk.
class THelpWindow::Browser : public QTextBrowser {
public:
    explicit Browser(QWidget* parent) : QTextBrowser(parent) {}

    // Replaces the file that pages are read from; the earlier HelpFile is destroyed once nothing
    // else shares it, so every showContext lets go of the file it opened before.
    void setFile(std::shared_ptr<HelpFile> file) { file_ = std::move(file); }

    // Any URL outside the "chm" scheme, and any request before a file is set, gets an empty
    // QVariant, so the browser shows nothing for it instead of looking on disk.
    QVariant loadResource(int type, const QUrl& url) override {
        if (url.scheme() != kScheme || !file_) {
            return {};
        }
        // The URL's path is the object name: "chm:/rules.htm" asks the file for "/rules.htm".
        const auto data = file_->object(url.path());
        if (!data) {
            return {};
        }
        // Pages go back as decoded text; pictures and other resources go back as raw bytes for the
        // browser to decode.
        if (type == QTextDocument::HtmlResource) {
            // Our pages are UTF-8 and say so; a page without a declaration is read as UTF-8.
            auto encoding = QStringConverter::encodingForHtml(*data);
            QStringDecoder decode(encoding.value_or(QStringConverter::Utf8));
            return QString(decode(*data));
        }
        return *data;
    }

private:
    std::shared_ptr<HelpFile> file_;
};

// The browser and the buttons are children of this widget, which deletes them with itself.
THelpWindow::THelpWindow()
    : browser_(new Browser(this)),
      backButton_(new QToolButton(this)),
      forwardButton_(new QToolButton(this)),
      homeButton_(new QToolButton(this)),
      closeButton_(new QToolButton(this)) {
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(680, 600);

    backButton_->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    forwardButton_->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    homeButton_->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    closeButton_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    auto* buttons = new QHBoxLayout;
    // Text beside the icon; the texts themselves come from setLanguage.
    for (QToolButton* button : {backButton_, forwardButton_, homeButton_}) {
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    closeButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    buttons->addWidget(closeButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    // Nothing is in the history and there is no home until a topic is shown; after that, the
    // browser's backwardAvailable and forwardAvailable signals keep Back and Forward in step.
    backButton_->setEnabled(false);
    forwardButton_->setEnabled(false);
    homeButton_->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, backButton_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forwardButton_, &QWidget::setEnabled);
    connect(backButton_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forwardButton_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    // home_ is empty until a topic has been shown, but the Home button is disabled until then.
    connect(homeButton_, &QToolButton::clicked, this, [this] { browser_->setSource(home_); });
    connect(closeButton_, &QToolButton::clicked, this, &QWidget::close);
    // The title follows the page; the call below sets "Plendor" while no page is shown.
    connect(browser_, &QTextBrowser::sourceChanged, this, &THelpWindow::updateTitle);
    // English texts until the first showContext chooses the language.
    setLanguage(false);
    updateTitle();
}

THelpWindow::~THelpWindow() = default;

void THelpWindow::keyPressEvent(QKeyEvent* event) {
    // The browser and the buttons pass on the keys they do not use, Escape among them.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool THelpWindow::showContext(const QString& helpFile, int context) {
    // Only context 1 gives German texts; 2, 0 or -1 give English ones.
    const bool german = context == 1;
    setLanguage(german);
    // Opened afresh at every request, so a help file replaced meanwhile is picked up.
    const auto file = std::make_shared<HelpFile>(helpFile);
    // The file is set before the checks, so the previous file is dropped even when this one fails
    // to open.
    browser_->setFile(file);
    // The name is escaped because showMessage puts the text into HTML.
    const QString name = helpFile.toHtmlEscaped();
    if (!file->isOpen()) {
        showMessage(german ? QStringLiteral("Die Hilfedatei „%1“ fehlt oder ist nicht lesbar "
                                            "(Kontext %2).")
                                 .arg(name)
                                 .arg(context)
                           : QStringLiteral("The help file \"%1\" is missing or cannot be read "
                                            "(context %2).")
                                 .arg(name)
                                 .arg(context));
        return false;
    }
    // Zero and negative ids skip the lookup and count as having no topic, so a value such as -1 is
    // never cast to a huge unsigned id.
    const QString topic =
        context > 0 ? file->topic(static_cast<std::uint32_t>(context)) : QString();
    if (topic.isEmpty()) {
        showMessage(german ? QStringLiteral("Die Hilfedatei „%1“ enthält kein Thema für "
                                            "Kontext %2.")
                                 .arg(name)
                                 .arg(context)
                           : QStringLiteral("The help file \"%1\" has no topic for context %2.")
                                 .arg(name)
                                 .arg(context));
        return false;
    }
    // A topic "/rules.htm" becomes the page "chm:/rules.htm".
    const QUrl page(kScheme + QLatin1Char(':') + topic);
    // A page that is already the source (say behind a message) must be read again.
    if (browser_->source() == page) {
        browser_->reload();
    } else {
        browser_->setSource(page);
    }
    // Home leads back to this topic until the next request.
    home_ = page;
    homeButton_->setEnabled(true);
    updateTitle();
    return true;
}

QString THelpWindow::currentTopic() const {
    // home_ is valid only after a topic has been shown and is cleared by showMessage, so it marks
    // whether the browser's source is a topic.
    return home_.isValid() ? browser_->source().path() : QString();
}

QTextBrowser* THelpWindow::browser() const {
    return browser_;
}

void THelpWindow::setLanguage(bool german) {
    backButton_->setText(german ? QStringLiteral("Zurück") : QStringLiteral("Back"));
    forwardButton_->setText(german ? QStringLiteral("Vor") : QStringLiteral("Forward"));
    homeButton_->setText(german ? QStringLiteral("Anfang") : QStringLiteral("Home"));
    closeButton_->setText(german ? QStringLiteral("Schließen") : QStringLiteral("Close"));
}

void THelpWindow::showMessage(const QString& text) {
    // Clearing home and history means no page of an earlier file can be reached from the message.
    home_ = QUrl();
    homeButton_->setEnabled(false);
    browser_->clearHistory();
    browser_->setHtml(QStringLiteral("<h2>Plendor</h2><p>%1</p>").arg(text));
    updateTitle();
}

void THelpWindow::updateTitle() {
    // documentTitle is taken from the page's title element; a message has none, so the window is
    // then called "Plendor".
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Plendor") : title);
}

}  // namespace plendor
