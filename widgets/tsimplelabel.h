// TSimpleLabel: a text wrapped at word boundaries, the block of lines centred both ways.
#pragma once

#include "widgets/textcontrol.h"

namespace plendor {

// A carriage return (alone or before a line feed) starts a new line; tabs are expanded.
class TSimpleLabel : public TextControl {
    Q_OBJECT
public:
    using TextControl::TextControl;

protected:
    void render(QPainter& painter) override;
};

}  // namespace plendor
