// TSkinCheckBox: a 17 x 17 check box drawn over the parent's background.
#pragma once

#include "widgets/bufferedcontrol.h"

namespace plendor {

class TSkinCheckBox : public BufferedControl {
    Q_OBJECT
public:
    static constexpr int kSize = 17;

    explicit TSkinCheckBox(QWidget* parent = nullptr);

    bool Checked() const { return checked_; }
    // Sets the mark; emits nothing.
    void setChecked(bool checked);
    // Toggles the mark as a click does, and tells so.
    void click();

signals:
    // The user toggled the box with a click.
    void clicked();

protected:
    void render(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool checked_ = false;
    bool armed_ = false;
};

}  // namespace plendor
