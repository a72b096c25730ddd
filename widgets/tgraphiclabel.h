// TGraphicLabel and TEffectLabel: text drawn in several offset copies for a raised or sunken look.
#pragma once

#include <QColor>
#include <QPoint>
#include <vector>

#include "widgets/textcontrol.h"

namespace plendor {

enum class EffectStyle {
    None,          // (0, text)
    Sunken,        // (L, light), (0, text)
    Raised,        // (0, light), (L, text)
    Shadow,        // (S, shadow), (0, text)
    SunkenShadow,  // (-2S, shadow), (L, light), (0, text): the game's title
};

// One copy of the caption: its offset to the right and down, and its colour.
struct EffectCopy {
    int offset;
    QColor colour;
};

class TGraphicLabel : public TextControl {
    Q_OBJECT
public:
    explicit TGraphicLabel(QWidget* parent = nullptr);

    // The background colour: the text colour of the background-colour forms of the styles.
    void setColor(const QColor& colour) { change(color_, colour); }
    // The style, and whether the last copy takes the background colour instead of the font's.
    void setStyle(EffectStyle style, bool inBackgroundColour = false);
    void setLightColor(const QColor& colour) { change(lightColor_, colour); }
    void setShadowColor(const QColor& colour) { change(shadowColor_, colour); }
    void setLightDepth(int depth) { change(lightDepth_, depth); }
    void setShadowDepth(int depth) { change(shadowDepth_, depth); }
    // Extra pixels after every character.
    void setTracing(int tracing) { change(tracing_, tracing); }
    // Degrees counter-clockwise; 90 reads upwards.
    void setAngle(int angle) { change(angle_, angle); }
    // Placement of the text inside its rectangle, measured along the text's own direction.
    void setAlignment(Qt::Alignment alignment) { change(alignment_, alignment); }

    // The copies in drawing order for the current settings.
    std::vector<EffectCopy> copies() const;

protected:
    void render(QPainter& painter) override;

private:
    QColor color_ = Qt::black;
    EffectStyle style_ = EffectStyle::None;
    bool inBackgroundColour_ = false;
    QColor lightColor_;
    QColor shadowColor_;
    int lightDepth_ = 1;
    int shadowDepth_ = 1;
    int tracing_ = 0;
    int angle_ = 0;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
};

class TEffectLabel : public TGraphicLabel {
    Q_OBJECT
public:
    using TGraphicLabel::TGraphicLabel;
};

}  // namespace plendor
