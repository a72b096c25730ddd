// BufferedControl: a windowless-looking control that paints from a transparent buffer of its own.
#pragma once

#include <QImage>
#include <QWidget>

class QPainter;

namespace plendor {

// The image with every pixel of colour (alpha ignored) made fully transparent, every other pixel
// fully opaque: how the controls leave out a picture's background.
QImage withoutColour(const QImage& image, QRgb colour);

// The control renders itself into an ARGB buffer when something it shows changes; paint events
// only copy the buffer, so the parent's background shows wherever the control draws nothing.
class BufferedControl : public QWidget {
    Q_OBJECT
public:
    explicit BufferedControl(QWidget* parent = nullptr);

    // The pixels the control shows, rendered now if they are out of date.
    const QImage& buffer();

protected:
    virtual void render(QPainter& painter) = 0;

    // Something shown has changed: repaint later, or at once with refresh().
    void invalidate();
    void refresh();
    // Sets a field that changes what is shown.
    template <typename T>
    void change(T& field, const T& value) {
        field = value;
        invalidate();
    }

    void paintEvent(QPaintEvent* event) override;

private:
    QImage buffer_;
    bool stale_ = true;
};

}  // namespace plendor
