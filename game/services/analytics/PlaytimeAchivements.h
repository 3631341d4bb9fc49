// Play-time milestones: whole seconds of play are counted across runs and each milestone (5 to 400 minutes)
// is reported once per installation, the first whole minute after it has passed.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class TypeRegistry;
}

namespace Korvel::Internal::Analytics {

/// One milestone: minutes, whether reported, and its preference id.
struct PlaytimeAchivement {
    float Value = 0;
    bool Achived = false;
    int NumberOfAchivement = 0;
};

/// Counts play time and reports the milestones.
class PlaytimeAchivements : public Engine::Behaviour {
public:
    /// Seconds since the epoch of the first start ("startTime").
    static double startTime();
    /// Whole seconds of play ("playTime").
    static int playTime();
    /// The milestones in their fixed order.
    const std::vector<PlaytimeAchivement>& Achivements() const { return _achivements; }

    void Awake() override;
    void Update() override;
    static void RegisterType(Engine::TypeRegistry& registry);
    /// Forgets the seconds not yet counted (tests).
    static void ResetAccumulator();

private:
    void CheckAchivements(int minutes);

    std::vector<PlaytimeAchivement> _achivements{{5, false, 5},   {10, false, 6}, {20, false, 7},
                                                 {40, false, 0},  {80, false, 1}, {150, false, 2},
                                                 {250, false, 3}, {400, false, 4}};
};

}  // namespace Korvel::Internal::Analytics
