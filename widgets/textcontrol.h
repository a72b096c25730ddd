// TextControl: the caption and font colour shared by the text controls.
#pragma once

#include <QColor>

#include "widgets/bufferedcontrol.h"

namespace plendor {

// A text control lets clicks through to what lies beneath, as a label without a window does.
class TextControl : public BufferedControl {
    Q_OBJECT
public:
    explicit TextControl(QWidget* parent = nullptr);

    void setCaption(const QString& caption) { change(caption_, caption); }
    const QString& caption() const { return caption_; }
    void setFontColor(const QColor& colour) { change(fontColor_, colour); }
    const QColor& fontColor() const { return fontColor_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QString caption_;
    QColor fontColor_ = Qt::black;
};

}  // namespace plendor
