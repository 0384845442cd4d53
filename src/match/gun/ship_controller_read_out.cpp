/*
 * Builds one text of several lines from the gun's upgraded values and those of the superweapons
 * that the match has enabled; ShipController::Initialize must have run, because the values are
 * reached through _game and _player.
 */
#include "combat/superweapons/super_weapon_controller.h"
#include "match/game_manager.h"
#include "match/gun/ship_controller.h"
#include "match/rig/qv_player.h"

namespace Quorvil {

std::string ShipController::DebugReadOut() const {
    // Indexed by the difficulty without a bounds check, so the order and number of names must
    // match its values: 0 is Easy and 2 is Hard.
    constexpr std::array DifficultyNames{"Easy", "Medium", "Hard"};
    std::string text = fmt::format("Difficulty: {}\nDifficulty multiplier: {}\n",
                                   DifficultyNames[GameManager::Difficulty], _game->Multiplier());
    text += fmt::format("Ship\nDamage: {}\nFire rate: {}\nEnergy amount: {}\nEnergy consumption: {}\n", _damage,
                        _fireRate, _energyAmount, _energyConsumption);

    const auto& weapons = _player->Object().Require<SuperWeaponController>();
    // A disabled superweapon adds no section at all.
    if (const RockerStrike& strike = weapons.Strike; _game->RocketStrikeEnabled) {
        text += fmt::format("Superweapon A\nDamage: {}\nDelay: {}\nRange: {}\nBurning: {}\n", strike.BaseDamage(),
                            strike.Delay(), strike.Range(), strike.Burning());
    }
    if (const CorrosionBomb& bomb = weapons.CorrosionBomb; _game->CorrosionBombEnabled) {
        text += fmt::format("Superweapon B\nDamage: {}\nShield damage: {}\nRange: {}\nVolatility: {}\n", bomb.Damage(),
                            bomb.ShieldDamage(), bomb.Range(), bomb.Volatility());
    }
    return text;
}

}  // namespace Quorvil
