// A GameView that logs every call, with the state it sees, so tests can compare exact sequences.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/game.h"

namespace plendor::testing {

class RecordingView : public GameView {
public:
    std::vector<std::string> log;
    std::deque<int32_t> answers;  // answers to Ask, in order; Yes when none is left
    const PlendorGame* game = nullptr;

    void DrawStickPlace(int32_t column, int32_t row) override {
        log.push_back("place " + std::to_string(column) + "," + std::to_string(row));
    }
    void DrawWantedSlot(int32_t slot) override {
        log.push_back("slot " + std::to_string(slot) + "=" +
                      std::to_string(game ? game->WantedSlots[slot] : -1));
    }
    void DrawReserveBar() override {
        log.push_back("bar " + std::to_string(game ? game->ReserveCount : -1));
    }
    void DrawScore() override { log.push_back("score " + std::to_string(game ? game->Score : -1)); }
    void PlayEffect(int32_t effect) override { log.push_back("sound " + std::to_string(effect)); }
    void BusyDelay(int32_t milliseconds) override {
        log.push_back("delay " + std::to_string(milliseconds));
    }
    int32_t Ask(int32_t message) override {
        log.push_back("ask " + std::to_string(message));
        if (answers.empty()) {
            return kAnswerYes;
        }
        const int32_t answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void SetTimerEnabled(bool enabled) override {
        log.push_back(enabled ? "timer on" : "timer off");
    }
    void EnterHighScore(int32_t score) override {
        log.push_back("highscore " + std::to_string(score));
    }
    void SetINIString(const std::string& listName) override { log.push_back("list " + listName); }
    void RefreshToolBar() override { log.push_back("toolbar"); }
    void RefreshWindow() override { log.push_back("window"); }
    void SetRabbitButtonPressed(bool pressed) override {
        log.push_back(std::string("rabbit button ") + (pressed ? "down" : "up"));
    }

    int32_t count(const std::string& entry) const {
        return static_cast<int32_t>(std::count(log.begin(), log.end(), entry));
    }
};

// Lays a game out for a move test: the deck in catalogue order, then the given board, wanted slots,
// reserve, rule set and state.
inline void LayOutGame(PlendorGame& game, const Board& board, const WantedSlots& slots,
                       int32_t reserve, bool rabbit, GameState state) {
    for (int32_t k = 1; k <= kFigureCount; ++k) {
        game.FigureDeck[k] = k;
    }
    game.Board = board;
    game.WantedSlots = slots;
    game.ReserveCount = reserve;
    game.RabbitMode = rabbit;
    game.GameState = state;
}

}  // namespace plendor::testing
