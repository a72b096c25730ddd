// TPictureImage: one list bitmap centred in the control, its background colour optionally left out.
#pragma once

#include "platform/tbitmaplist.h"
#include "widgets/bufferedcontrol.h"

namespace plendor {

class TPictureImage : public BufferedControl {
    Q_OBJECT
public:
    explicit TPictureImage(QWidget* parent = nullptr);

    void setPicture(const TBitmapList* list, int listIndex);
    // Leaves out the pixels of the picture's background colour, that of its top-left corner.
    void setForceTransparent(bool forceTransparent) { change(forceTransparent_, forceTransparent); }
    bool ForceTransparent() const { return forceTransparent_; }

protected:
    void render(QPainter& painter) override;

private:
    QImage picture_;
    bool forceTransparent_ = false;
};

}  // namespace plendor
