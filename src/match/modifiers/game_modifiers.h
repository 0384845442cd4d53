#pragma once

#include "match/modifiers/game_modifier_base.h"

namespace Quorvil {

class CreepFactory;
class QVPlayer;

/// A sum of money, which takes no time.
class MoneyModifier : public GameModifierBase {
public:
    void Describe(Fields& fields) override;
    bool Display() const override { return false; }
    bool Ended() const override { return true; }
    /// Drawn anew with each call, from [`Min`, `Max`).
    int MoneyToAdd() const;

private:
    void OnStart() override {}
    void OnEnd() override {}

    int _min = 0;
    int _max = 0;
};

class PlayerDamageModifier : public GameModifierBase {
public:
    /// The rig that it acts on, once it has started.
    QVPlayer* Player() const { return _player; }

private:
    void OnStart() override;
    void OnEnd() override {}

    Ref<QVPlayer> _player;
};

/// Halts the creeps that are out.
class StopCreepsModifier : public GameModifierBase {
private:
    void OnStart() override;
    void OnEnd() override;

    Ref<CreepFactory> _factory;
};

}  // namespace Quorvil
