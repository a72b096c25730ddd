// The main window's language-dependent texts: button hints and the score caption.
#pragma once

#include <QString>

namespace plendor {

// The field order matters, because each brace list below fills start, rules, pause, highScore,
// exit, info, option and scoreCaption in turn.
struct MainFormTexts {
    QString start, rules, pause, highScore, exit, info, option, scoreCaption;
};

// Tmainform passes ProgramValues::german(), so only Tongue 1 selects German. An unset tongue or 0
// gives English.
inline MainFormTexts MainFormTextsFor(bool german) {
    if (german) {
        return {"Ich fang neu an.",
                "Worum geht's da eigentlich?",
                "Ich brauch eine kurze Pause.",
                "Wer sind die Besten?",
                "Ich hab genug!",
                "Wer hat diese Spiele nur verbrochen?",
                "Ich möchte die Einstellungen ändern.",
                "Punkte:"};
    }
    return {"I start again.",
            "What's to do here?",
            "I need a break.",
            "Who are the best?",
            "I have enough!",
            "Who did these MORVANE?",
            "I want to modify the options.",
            "Score:"};
}

}  // namespace plendor
