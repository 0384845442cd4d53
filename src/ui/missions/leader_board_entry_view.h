#pragma once

#include "core/prelude.h"

namespace Engine {
class TextBase;
}  // namespace Engine

namespace Quorvil {

struct LeaderboardEntry;

/// One row of a leaderboard.
class LeaderBoardEntryView : public Component {
public:
    void Describe(Fields& fields) override;
    void Set(const LeaderboardEntry& entry);

private:
    Ref<TextBase> _rank;
    Ref<TextBase> _name;
    Ref<TextBase> _score;
    Color _playerColor{1, 0.58f, 0, 1};
};

}  // namespace Quorvil
