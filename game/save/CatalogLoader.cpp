// Authored data is checked strictly: unknown or mistyped fields, duplicate IDs, a missing starter item (ID 0,
// which a new player owns and wears) and buildings out of ID order are errors, because the save lists are
// matched to these lists by position and a silent mistake would hand out the wrong items.
#include "game/save/CatalogLoader.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/services/AtomicFile.h"
#include "engine/services/JsonText.h"

namespace DEV::Scripts::Save {

namespace {

using Json = nlohmann::json;

// Collects the first problem with its location, so a data author sees exactly where to look.
class Problems {
public:
    // Keeps a view of the source name and a bare pointer to the caller's string, not copies, so
    // both must outlive this object. The parsers meet this by creating it as a local variable.
    Problems(std::string_view source, std::string* error) : _source(source), _error(error) {}
    // Returns false so a check can report and leave in one statement, "return p.Fail(...)". As the
    // callers stop there, the first problem is the one reported, for example "catalog/shop.json:
    // WeaponDataForShop[2].ID: duplicate ID 1". With a null error pointer the text is dropped and
    // the result is the same.
    bool Fail(const std::string& where, const std::string& what) {
        if (_error) *_error = fmt::format("{}: {}: {}", _source, where, what);
        return false;
    }

private:
    std::string_view _source;
    std::string* _error;
};

// Changes text only on success. A missing file gets its own message with the path, while other
// failures pass on the reader's text.
bool ReadFile(const std::string& path, std::string& text, std::string* error) {
    Engine::FileReadResult r = Engine::AtomicFile::Read(path);
    if (r.status == Engine::FileReadStatus::Ok) {
        text = std::move(r.text);
        return true;
    }
    if (error) *error = r.status == Engine::FileReadStatus::Missing ? path + ": no such file" : r.error;
    return false;
}

// Catches misspelled names, which matters most for optional fields: "price" instead of "Price"
// would otherwise just look like an item without a price. It does not test that the known fields
// are present; the callers do that.
bool OnlyKnownFields(const Json& object, std::initializer_list<const char*> known, const std::string& where,
                     Problems& p) {
    for (const auto& [key, value] : object.items()) {
        bool ok = false;
        for (const char* k : known)
            ok = ok || key == k;
        if (!ok) return p.Fail(where, "unknown field \"" + key + "\"");
    }
    return true;
}

// Root must be an object before its fields are walked, so a bare list or number is rejected here
// and the callers can use find on it.
bool ParseRoot(std::string_view text, std::initializer_list<const char*> known, Json& root, Problems& p) {
    std::string why;
    if (!Engine::JsonText::Parse(text, root, &why)) return p.Fail("text", why);
    if (!root.is_object()) return p.Fail("text", "not a JSON object");
    return OnlyKnownFields(root, known, "top level", p);
}

// The type test comes first because get<double> throws on text or a list. Zero passes, -0.5 does
// not.
bool FiniteNonNegative(const Json& v) {
    return v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= 0;
}

// Keeps the entries in file order, since that order is the position the save lists are matched by.
// On failure out may hold the entries read so far, so callers pass a scratch list.
bool ParseItems(const Json& root, const char* listName, SkinType kind, std::vector<SkinData>& out,
                Problems& p) {
    const auto it = root.find(listName);
    if (it == root.end() || !it->is_array()) return p.Fail(listName, "missing or not a list");
    std::set<int32_t> seen;
    out.clear();
    for (size_t i = 0; i < it->size(); ++i) {
        const Json& e = (*it)[i];
        const std::string where = fmt::format("{}[{}]", listName, i);
        if (!e.is_object()) return p.Fail(where, "not an object");
        if (!OnlyKnownFields(e, {"ID", "Name", "Price", "SkinType", "Icon"}, where, p)) return false;
        SkinData item;
        item.SkinType = kind;
        const auto id = e.find("ID");
        // Tested before the conversion below, as get<int64_t> would throw on text and a fraction
        // such as 1.5 would be cut to 1.
        if (id == e.end() || !Engine::JsonText::IsInt32(*id))
            return p.Fail(where + ".ID", "missing or not an integer");
        item.ID = static_cast<int32_t>(id->get<int64_t>());
        // insert reports false in second when the ID is already in the set. IDs must be unique
        // because the save manager looks entries up by ID and stops at the first match.
        if (!seen.insert(item.ID).second)
            return p.Fail(where + ".ID", fmt::format("duplicate ID {}", item.ID));
        // Price is optional; without it the item keeps the default of SkinData.
        if (const auto price = e.find("Price"); price != e.end()) {
            if (!FiniteNonNegative(*price)) return p.Fail(where + ".Price", "not a number of 0 or more");
            item.Price = price->get<double>();
        }
        // The list an item stands in already decides its kind, so this optional field can only
        // confirm it. A weapon entry pasted into the skin list with its old SkinType is refused.
        if (const auto type = e.find("SkinType"); type != e.end()) {
            if (!Engine::JsonText::IsInt32(*type) || type->get<int64_t>() != static_cast<int32_t>(kind))
                return p.Fail(where + ".SkinType",
                              fmt::format("must be {} in this list", static_cast<int32_t>(kind)));
        }
        const auto icon = e.find("Icon");
        // The string test must precede get_ref, which throws on another type; get_ref then looks
        // at the text without copying it.
        if (icon == e.end() || !icon->is_string() || icon->get_ref<const std::string&>().empty())
            return p.Fail(where + ".Icon", "missing or not a sprite key");
        item.Icon = icon->get<std::string>();
        if (const auto name = e.find("Name"); name != e.end()) {
            if (!name->is_string()) return p.Fail(where + ".Name", "not a text");
            item.Name = name->get<std::string>();
        }
        out.push_back(std::move(item));
    }
    // Checked after the loop, so the starter item may stand at any position. An empty list fails
    // here too.
    if (!seen.count(0)) return p.Fail(listName, "no item with ID 0 (the one a new player starts with)");
    return true;
}

}  // namespace

bool CatalogLoader::ParseShopCatalog(std::string_view text, std::string_view source,
                                     std::vector<SkinData>& weapons, std::vector<SkinData>& skins,
                                     std::string* error) {
    Problems p(source, error);
    Json root;
    if (!ParseRoot(text, {"WeaponDataForShop", "SkinDataForShop"}, root, p)) return false;
    // Both lists are parsed into locals and handed over only when both are good, so an error in
    // the skins does not leave the caller with new weapons beside old skins.
    std::vector<SkinData> w, s;
    if (!ParseItems(root, "WeaponDataForShop", SkinType::Weapon, w, p)) return false;
    if (!ParseItems(root, "SkinDataForShop", SkinType::Skin, s, p)) return false;
    weapons = std::move(w);
    skins = std::move(s);
    return true;
}

// Follows the same pattern as the shop catalogue: config is replaced only after the last building
// has passed. An empty list is accepted and gives a configuration without buildings.
bool CatalogLoader::ParseMetaConfig(std::string_view text, std::string_view source, MetaConfig& config,
                                    std::string* error) {
    Problems p(source, error);
    Json root;
    if (!ParseRoot(text, {"_buildingSettingsArray"}, root, p)) return false;
    const auto list = root.find("_buildingSettingsArray");
    if (list == root.end() || !list->is_array())
        return p.Fail("_buildingSettingsArray", "missing or not a list");
    std::vector<MetaConfig::BuildingSettings> buildings;
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& e = (*list)[i];
        const std::string where = fmt::format("_buildingSettingsArray[{}]", i);
        if (!e.is_object()) return p.Fail(where, "not an object");
        if (!OnlyKnownFields(e, {"_id", "_priceInBlocks", "_coinsIncomePerMin", "_baseIcon", "_premiumIcon"},
                             where, p))
            return false;
        const auto id = e.find("_id");
        if (id == e.end() || !Engine::JsonText::IsInt32(*id))
            return p.Fail(where + "._id", "missing or not an integer");
        // The save keeps plot i for building i and buildings go up in ID order, so IDs must be 0, 1, 2, ...
        if (id->get<int64_t>() != static_cast<int64_t>(i))
            return p.Fail(where + "._id", fmt::format("must be {} (buildings are listed in ID order)", i));
        // The values sit at the same index as their names in numberFields, and the constructor
        // call below takes them by that index, so reordering the names would swap price and
        // income.
        float numbers[2] = {0, 0};
        const char* numberFields[2] = {"_priceInBlocks", "_coinsIncomePerMin"};
        for (int n = 0; n < 2; ++n) {
            const auto v = e.find(numberFields[n]);
            if (v == e.end() || !FiniteNonNegative(*v))
                return p.Fail(where + "." + numberFields[n], "missing or negative");
            numbers[n] = static_cast<float>(v->get<double>());
        }
        std::string icons[2];
        const char* iconFields[2] = {"_baseIcon", "_premiumIcon"};
        // Same pairing by index: 0 is the base icon, 1 the premium one. Both are required.
        for (int n = 0; n < 2; ++n) {
            const auto v = e.find(iconFields[n]);
            if (v == e.end() || !v->is_string() || v->get_ref<const std::string&>().empty())
                return p.Fail(where + "." + iconFields[n], "missing or not a sprite key");
            icons[n] = v->get<std::string>();
        }
        buildings.emplace_back(static_cast<int32_t>(i), numbers[0], numbers[1], icons[0], icons[1]);
    }
    config = MetaConfig(std::move(buildings));
    return true;
}

// The path doubles as the source name in error messages. Load the shop before
// GameSaveManager::Construct, which fits the saved lists to whatever these two lists hold at that
// moment.
bool CatalogLoader::LoadShopCatalog(const std::string& path, ShopService& shop, std::string* error) {
    std::string text;
    if (!ReadFile(path, text, error)) return false;
    return ParseShopCatalog(text, path, shop.WeaponDataForShop, shop.SkinDataForShop, error);
}

// On a read or parse error config keeps its earlier contents.
bool CatalogLoader::LoadMetaConfig(const std::string& path, MetaConfig& config, std::string* error) {
    std::string text;
    if (!ReadFile(path, text, error)) return false;
    return ParseMetaConfig(text, path, config, error);
}

}  // namespace DEV::Scripts::Save
