// TextControl: the caption and font colour shared by the text controls.
#include "widgets/textcontrol.h"

#include <QEvent>

namespace plendor {

TextControl::TextControl(QWidget* parent) : BufferedControl(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TextControl::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        invalidate();
    }
    BufferedControl::changeEvent(event);
}

}  // namespace plendor
