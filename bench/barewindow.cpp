// The anchor for the start-up figures: a bare Qt window of the game's size that shows and quits.
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "bench/field_probe.h"

namespace {

// Paints one plain colour, the least a window can show.
class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::darkGray); }
};

}  // namespace

int main(int argc, char* argv[]) {
    plendor::FirstFrameProbe::startTime();
    QApplication app(argc, argv);
    BareWindow window;
    window.setWindowTitle("Bare window");
    window.resize(605, 478);
    plendor::FirstFrameProbe probe(&window, [] { return true; });
    window.show();
    return app.exec();
}
