#pragma once
// The stamina-spending pass, as far as spending stamina feeds it: the total spent, saved.
namespace game {

class SurvivalPassHelper {
public:
    static void onSpendStamina(int amount);
    static int getStaminaSpent();
};

}  // namespace game
