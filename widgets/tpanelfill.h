// TPanelFill, TBackPanel and TFillBar: panels tiled with a list bitmap, with an optional frame.
#pragma once

#include <QColor>
#include <QPointer>
#include <vector>

#include "platform/surfacewidget.h"
#include "platform/tbitmaplist.h"

namespace plendor {

// The bevel styles the windows use: none takes no room, normal is a solid black band.
enum class BevelStyle { None, Normal };

struct Bevel {
    BevelStyle StyleOuter = BevelStyle::None;
    int WidthOuter = 0;
    int BorderWidth = 0;
    QColor BorderColor = Qt::black;
    BevelStyle StyleInner = BevelStyle::None;
    int WidthInner = 0;
    int BorderInnerWidth = 0;

    // Room taken by the whole frame on every side.
    int frameWidth() const;
};

// The picture is tiled from the panel's top-left corner into the panel's surface, which is built
// anew only when the size or the settings change; the frame is drawn over it from the outside in.
class TPanelFill : public SurfaceWidget {
    Q_OBJECT
public:
    explicit TPanelFill(QWidget* parent = nullptr);

    // The tiled picture: item listIndex of list (nothing tiled when it is not present).
    void setPicture(const TBitmapList* list, int listIndex);
    // Shown where no picture is tiled.
    void setColor(const QColor& color);
    void setBevel(const Bevel& bevel);
    const Bevel& bevel() const { return bevel_; }

    // The rectangle inside the frame.
    QRect clientRect() const;
    // Keeps child filling the client rectangle from now on.
    void alignToClient(QWidget* child);
    // Builds the surface anew now, taking away whatever was drawn on it from outside.
    void redraw();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void placeAlignedChildren();

    QImage picture_;
    QColor color_ = Qt::black;
    Bevel bevel_;
    QSize builtSize_;
    std::vector<QPointer<QWidget>> aligned_;
};

// The dialogs' framed panel: a black frame 5 pixels wide (a normal outer bevel of 2, then 3
// inner rings).
class TBackPanel : public TPanelFill {
    Q_OBJECT
public:
    explicit TBackPanel(QWidget* parent = nullptr);
};

// The reserve bar: the picture on black, no frame; the owner sets its geometry.
class TFillBar : public TPanelFill {
    Q_OBJECT
public:
    using TPanelFill::TPanelFill;
};

}  // namespace plendor
