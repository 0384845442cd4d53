/*
 * Writes a leaderboard entry into a row's three texts and colours them to set the player's own row
 * apart.
 */
#include "ui/missions/leader_board_entry_view.h"

#include "core/store/i_store_provider.h"
#include "engine/assets/fields.h"
#include "engine/base/utf8.h"
#include "engine/canvas/text.h"

namespace Quorvil {

REGISTER_TYPE(LeaderBoardEntryView);

void LeaderBoardEntryView::Describe(Fields& fields) {
    fields.Required("Rank", _rank);
    fields.Required("Name", _name);
    fields.Required("Score", _score);
    fields.Optional("PlayerColor", _playerColor);
}

void LeaderBoardEntryView::Set(const LeaderboardEntry& entry) {
    constexpr int LongestName = 15;
    _rank->SetText(std::to_string(entry.Index));
    _name->SetText(Utf8::Prefix(entry.Name, LongestName));
    _score->SetText(std::to_string(entry.Score));
    // The colour is set in both cases because rows are reused: one that held the player before
    // would otherwise keep that colour for somebody else.
    for (TextBase* text : {_rank.Get(), _name.Get(), _score.Get()})
        text->SetColor(entry.Player ? _playerColor : Colors::White);
}

}  // namespace Quorvil
