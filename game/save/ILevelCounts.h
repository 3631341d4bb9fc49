// What the save manager needs to know of the level catalogue: how many tutorial and starting levels there
// are, to keep the stage indices in step with the level counter. The level manager provides it.
#pragma once

namespace DEV::Scripts::Save {

/// Sizes of the fixed stages of the base level sequence.
class ILevelCounts {
public:
    virtual ~ILevelCounts() = default;
    /// Number of tutorial levels.
    virtual int TutorialLevelCount() const = 0;
    /// Number of starting levels.
    virtual int StartingLevelCount() const = 0;
};

}  // namespace DEV::Scripts::Save
