#pragma once

namespace game {

// The pictures of the kill-rank titles, painted by code and registered with
// the interface's sprites under the names the rank list uses: "rank_rookie",
// "rank_scrapper", "rank_bronze", "rank_silver", "rank_gold",
// "rank_platinum", "rank_diamond" and "rank_immortal".
namespace RankIcons {

// Registers every rank picture; safe to call more than once.
void Register();

}  // namespace RankIcons

}  // namespace game
