// The composed preference keys: owners build them from object names and IDs, so their exact text matters.
#include <gtest/gtest.h>

#include "game/save/PreferenceKeys.h"

namespace Keys = DEV::Scripts::Save::PreferenceKeys;

TEST(PreferenceKeysTest, ComposedKeysReadAsStored) {
    EXPECT_EQ(Keys::IsBaseBuildingBuying("Mill", 3), "Mill_IsBaseBuildingBuying_3");
    EXPECT_EQ(Keys::IsPremiumBuildingBuying("Castle (1)", 7), "Castle (1)_IsPremiumBuildingBuying_7");
    EXPECT_EQ(Keys::PlayTimeAchivement(0), "playTimeAchivements_0");
    EXPECT_EQ(Keys::ImpressionAchivement(12), "impressionAchivement_12");
    EXPECT_STREQ(Keys::CurrentPercentValue, "currentPercentValue");
    EXPECT_STREQ(Keys::HasFirstBestPrizeAwarded, "_hasFirstBestPrizeAwarded");
}
