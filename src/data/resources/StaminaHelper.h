#pragma once
// Stamina, the energy a stage costs: capped at 30 plus the memberships' bonus for the timed refill only
// (rewards and purchases may go above). Saved under SaveKeys::kStamina; a new player starts full.
namespace game {

class StaminaHelper {
public:
    static constexpr int kBaseLimit = 30;
    static constexpr int kStageCost = 5;
    static constexpr int kRefillPerStep = 5;
    static constexpr float kToastSeconds = 1.5f;

    // Loads stamina; hudLimit when nothing is stored.
    static void init();
    static int stamina() { return state().stamina; }
    static int hudLimit();
    static bool isFullStamina() { return stamina() >= hudLimit(); }
    static int getStaminaCostForStage(int stageIndex);
    // Stores, saves and raises StaminaUpdatedEvent.
    static void setStamina(int value);
    // Spending from full restarts the Stamina timed reward first, so the refill counts from now.
    static void update(int amount);
    static bool tryToConsume(int amount, bool buyOnInsufficient);
    // Defined beside the toast, which stands above the stores.
    static void showInsufficientToast();

private:
    // Held by the running engine's world, so a fresh engine starts from these value.
    struct State {
        int stamina = 0;
    };
    static State& state();
};

}  // namespace game
