// The main window's names and descriptions for screen readers, in both languages.
#pragma once

#include <QString>
#include <array>

namespace plendor {

struct MainFormAccessTexts {
    // The tool-bar buttons from the left; the hints are their descriptions.
    std::array<QString, 8> buttonNames;
    // The rule-set button has no hint.
    QString rabbitDescription;
    QString scoreDescription;
    QString fieldName, fieldDescription;
};

inline MainFormAccessTexts MainFormAccessTextsFor(bool german) {
    if (german) {
        return {{"Neues Spiel", "Pause", "Bestenliste", "Hasenregeln", "Einstellungen",
                 "Über Plendor", "Spielregeln", "Beenden"},
                "Schaltet zwischen den normalen und den strengen Hasenregeln um; gedrückt gelten "
                "die Hasenregeln. Startet ein neues Spiel.",
                "Was das Spiel bisher gekostet hat; je weniger, desto besser.",
                "Spielfeld",
                "Pfeiltasten: Rahmen bewegen. Leertaste oder Eingabe: Hölzchen aufnehmen oder "
                "ablegen. Escape: zurücklegen."};
    }
    return {{"New game", "Pause", "High scores", "Rabbit rules", "Options", "About Plendor",
             "Rules", "Exit"},
            "Switches between the normal and the strict rabbit rules; pressed means rabbit rules. "
            "Starts a new game.",
            "What the game has cost so far; the lower, the better.",
            "Play field",
            "Arrow keys: move the frame. Space or Enter: take up or put down a stick. Escape: put "
            "it back."};
}

}  // namespace plendor
