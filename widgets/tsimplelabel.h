// TSimpleLabel: a text wrapped at word boundaries, the block of lines centred both ways.
#pragma once

#include <QColor>

#include "widgets/bufferedcontrol.h"

namespace plendor {

class TSimpleLabel : public BufferedControl {
    Q_OBJECT
public:
    explicit TSimpleLabel(QWidget* parent = nullptr);

    // A carriage return (alone or before a line feed) starts a new line; tabs are expanded.
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }
    void setFontColor(const QColor& colour);

protected:
    void render(QPainter& painter) override;
    void changeEvent(QEvent* event) override;

private:
    QString caption_;
    QColor fontColor_ = Qt::black;
};

}  // namespace plendor
