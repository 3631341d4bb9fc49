// The item catalogue and the building configuration: their look-up rules, the shipped data, and the errors a
// data author gets for mistakes.
#include <gtest/gtest.h>

#include <set>

#include "game/save/CatalogLoader.h"
#include "game/save/MetaConfig.h"
#include "game/save/ShopService.h"

using namespace DEV::Scripts::Save;

namespace {

// Exercises the item catalogue and the building configuration in three ways: look-ups on objects
// built by hand, the JSON files found under JB_DATA_DIR, and short JSON texts that must be
// refused. The helper below fixes the fields that the look-up test does not compare, leaving ID,
// kind and icon to each call. The refusal cases share one test body, which picks the shop or the
// building parser from the text and then searches the error message for the source name and the
// faulty field.
SkinData Item(int id, SkinType type, const char* icon) {
    return SkinData{id, 0, type, icon, ""};
}

TEST(CatalogTest, LookupsPickTheFirstItemAndTheLastBuilding) {
    // Two weapons share ID 4, which the parser would refuse (see DuplicateId) but this constructor
    // accepts, so the tie rule can be seen: the earlier entry wins.
    ShopService shop({Item(0, SkinType::Weapon, "a"), Item(4, SkinType::Weapon, "first"),
                      Item(4, SkinType::Weapon, "second")},
                     {Item(0, SkinType::Skin, "b"), Item(9, SkinType::Skin, "c")});
    // Comparing addresses shows that the look-up hands out the shop's own list, not a copy.
    EXPECT_EQ(&shop.GetSkinDataByType(SkinType::Weapon), &shop.WeaponDataForShop);
    EXPECT_EQ(&shop.GetSkinDataByType(SkinType::Skin), &shop.SkinDataForShop);
    ASSERT_NE(shop.GetSkinDataByTypeAndID(SkinType::Weapon, 4), nullptr);
    EXPECT_EQ(shop.GetSkinDataByTypeAndID(SkinType::Weapon, 4)->Icon, "first");
    EXPECT_EQ(shop.GetSkinDataByTypeAndID(SkinType::Weapon, 9), nullptr) << "9 is a body form, not a weapon";
    EXPECT_EQ(shop.GetSkinDataByTypeAndID(SkinType::Skin, 9)->Icon, "c");

    // Buildings settle a tie the other way round: of the two entries with ID 1 the later wins,
    // giving "last" and 30 instead of "first" and 20.
    const MetaConfig config({{0, 10, 5, "x", "y"}, {1, 20, 6, "first", "y"}, {1, 30, 7, "last", "y"}});
    ASSERT_NE(config.GetBuildingSettingsByID(1), nullptr);
    EXPECT_EQ(config.GetBuildingSettingsByID(1)->BaseIcon(), "last");
    EXPECT_EQ(config.GetBuildingSettingsByID(1)->PriceInBlocks(), 30.0f);
    EXPECT_EQ(config.GetBuildingSettingsByID(2), nullptr);
    EXPECT_EQ(MetaConfig().GetBuildingSettingsByID(0), nullptr);
}

TEST(CatalogTest, TheShippedDataIsCompleteAndLinesUp) {
    ShopService shop;
    std::string error;
    ASSERT_TRUE(CatalogLoader::LoadShopCatalog(
        std::string(JB_DATA_DIR) + "/" + CatalogLoader::kShopCatalogFile, shop, &error))
        << error;
    for (SkinType type : {SkinType::Weapon, SkinType::Skin}) {
        const auto& items = shop.GetSkinDataByType(type);
        ASSERT_GE(items.size(), 12u) << "two shop pages of six";
        // Declared inside the loop, so an icon may not repeat within one kind but may be shared by
        // a weapon and a body form.
        std::set<std::string> icons;
        for (size_t i = 0; i < items.size(); ++i) {
            // The ID must equal the position in the list, so gaps, repeats and reordering fail
            // here.
            EXPECT_EQ(items[i].ID, static_cast<int>(i));
            EXPECT_EQ(items[i].SkinType, type);
            EXPECT_FALSE(items[i].Name.empty());
            EXPECT_TRUE(icons.insert(items[i].Icon).second) << items[i].Icon;
        }
    }

    MetaConfig config;
    ASSERT_TRUE(CatalogLoader::LoadMetaConfig(std::string(JB_DATA_DIR) + "/" + CatalogLoader::kMetaConfigFile,
                                              config, &error))
        << error;
    const auto& buildings = config.BuildingSettingsArray();
    ASSERT_GE(buildings.size(), 8u);
    for (size_t i = 0; i < buildings.size(); ++i) {
        EXPECT_EQ(buildings[i].ID(), static_cast<int>(i)) << "bought in ID order";
        EXPECT_GT(buildings[i].PriceInBlocks(), 0.0f);
        EXPECT_GT(buildings[i].CoinsIncomePerMin(), 0.0f);
        EXPECT_NE(buildings[i].BaseIcon(), buildings[i].PremiumIcon());
        // The first building has nothing before it, and i - 1 would wrap round to the largest
        // size_t.
        if (i > 0) {
            EXPECT_GT(buildings[i].PriceInBlocks(), buildings[i - 1].PriceInBlocks());
        }
    }
}

// One refused text. The name becomes part of the test's name, so it must be unique and made of
// letters and digits.
struct BadData {
    const char* name;
    const char* text;
    const char* mentions;  // the error must point here
};

class BadCatalogue : public ::testing::TestWithParam<BadData> {};

TEST_P(BadCatalogue, IsRefusedWithItsLocation) {
    std::vector<SkinData> weapons, skins;
    MetaConfig config;
    std::string error;
    const std::string text = GetParam().text;
    // Both shop list names contain this substring, so MissingList, which has just the weapon list,
    // still reaches the shop parser. A building text must not contain it.
    const bool isShop = text.find("DataForShop") != std::string::npos;
    const bool ok = isShop ? CatalogLoader::ParseShopCatalog(text, "test.json", weapons, skins, &error)
                           : CatalogLoader::ParseMetaConfig(text, "test.json", config, &error);
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find("test.json"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
}

// A valid body form list, glued on by literal concatenation, so the fault in a case that uses it
// lies in its weapon list.
#define SKIN0 R"("SkinDataForShop":[{"ID":0,"Icon":"s"}])"
INSTANTIATE_TEST_SUITE_P(
    Data, BadCatalogue,
    ::testing::Values(
        BadData{"DuplicateId", R"({"WeaponDataForShop":[{"ID":0,"Icon":"a"},{"ID":0,"Icon":"b"}],)" SKIN0 "}",
                "WeaponDataForShop[1].ID"},
        BadData{"NoStarterItem", R"({"WeaponDataForShop":[{"ID":1,"Icon":"a"}],)" SKIN0 "}", "ID 0"},
        BadData{"UnknownField", R"({"WeaponDataForShop":[{"ID":0,"Icon":"a","Colour":1}],)" SKIN0 "}",
                "Colour"},
        BadData{"NoIcon", R"({"WeaponDataForShop":[{"ID":0}],)" SKIN0 "}", "WeaponDataForShop[0].Icon"},
        BadData{"WrongKind", R"({"WeaponDataForShop":[{"ID":0,"Icon":"a","SkinType":1}],)" SKIN0 "}",
                "SkinType"},
        BadData{"MissingList", R"({"WeaponDataForShop":[{"ID":0,"Icon":"a"}]})", "SkinDataForShop"},
        BadData{
            "BuildingsOutOfOrder",
            R"({"_buildingSettingsArray":[{"_id":1,"_priceInBlocks":1,"_coinsIncomePerMin":1,"_baseIcon":"a","_premiumIcon":"b"}]})",
            "_buildingSettingsArray[0]._id"},
        BadData{
            "NegativePrice",
            R"({"_buildingSettingsArray":[{"_id":0,"_priceInBlocks":-1,"_coinsIncomePerMin":1,"_baseIcon":"a","_premiumIcon":"b"}]})",
            "_priceInBlocks"},
        BadData{
            "NoPremiumIcon",
            R"({"_buildingSettingsArray":[{"_id":0,"_priceInBlocks":1,"_coinsIncomePerMin":1,"_baseIcon":"a"}]})",
            "_premiumIcon"},
        BadData{"BrokenText", R"({"_buildingSettingsArray":[)", "text"}),
    [](const ::testing::TestParamInfo<BadData>& info) { return info.param.name; });
#undef SKIN0

TEST(CatalogTest, AnEmptyBuildingListIsValid) {
    // Starting with one building shows that parsing replaces the old content: the list is empty
    // afterwards.
    MetaConfig config({{0, 1, 1, "a", "b"}});
    ASSERT_TRUE(CatalogLoader::ParseMetaConfig(R"({"_buildingSettingsArray":[]})", "x", config));
    EXPECT_TRUE(config.BuildingSettingsArray().empty());
    std::string error;
    EXPECT_FALSE(CatalogLoader::LoadMetaConfig("/no/such/meta_config.json", config, &error));
    EXPECT_NE(error.find("/no/such/meta_config.json"), std::string::npos);
}

}  // namespace
