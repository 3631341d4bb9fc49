// Written with an insertion-ordered JSON object so members come out in field order; read with field-by-field
// checks. A balance that is not a finite number is written as 0: JSON has no text for it, and a file holding
// null there would be refused on the next start.
#include "game/save/SaveJson.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/services/JsonText.h"

namespace DEV::Scripts::Save {

namespace {

using Ordered = nlohmann::ordered_json;
using Json = nlohmann::json;

// Our records nest three deep (record, list, entry); anything deeper is not a save file.
constexpr int kMaxDepth = 8;

// Enumerators go to disk as bare numbers, so a SkinState of Use is written as 2. The
// enum-to-number cast sits here for the three entry writers.
template <typename E>
int32_t Num(E value) {
    return static_cast<int32_t>(value);
}

Ordered CurrencyToJson(const CurrencyData& c) {
    Ordered o = Ordered::object();
    o["CurrencyType"] = Num(c.CurrencyType);
    o["Amount"] = std::isfinite(c.Amount) ? c.Amount : 0.0;
    return o;
}

Ordered SkinToJson(const SkinDataSave& s) {
    Ordered o = Ordered::object();
    o["SkinID"] = s.SkinID;
    o["SkinState"] = Num(s.SkinState);
    return o;
}

Ordered MetaToJson(const MetaDataSave& m) {
    Ordered o = Ordered::object();
    o["MetaBuildingId"] = m.MetaBuildingId;
    o["MetaBuildingState"] = Num(m.MetaBuildingState);
    return o;
}

template <typename T, typename F>
Ordered ListToJson(const std::vector<T>& list, F toJson) {
    // Starts as an explicit array so that an empty list is written as [] and not as null, which
    // List would refuse when the file is read back.
    Ordered a = Ordered::array();
    for (const T& item : list)
        a.push_back(toJson(item));
    return a;
}

// Reads the members of one JSON object into fields, remembering the first problem.
class Reader {
public:
    // Keeps a reference to the object, so the parsed document must outlive the reader. The path is
    // put before member names in messages, and the error pointer may be null.
    Reader(const Json& object, std::string path, std::string* error)
        : _object(object), _path(std::move(path)), _error(error) {}

    bool ok() const { return _ok; }

    // An absent member leaves the field as the caller set it. After a failure Member finds nothing
    // more, so later reads do nothing and the first message survives.
    void Int(const char* name, int32_t& field) {
        if (const Json* v = Member(name)) {
            if (!Engine::JsonText::IsInt32(*v)) return Fail(name, "a 32-bit integer");
            field = static_cast<int32_t>(v->get<int64_t>());
        }
    }
    template <typename E>
    void Enum(const char* name, E& field) {
        // Stored as plain integers; a number outside the named values is kept as it is, like any integer.
        int32_t raw = static_cast<int32_t>(field);
        // The raw number starts as the field's current value, so when Int stores nothing the cast
        // below gives the same enumerator back.
        Int(name, raw);
        field = static_cast<E>(raw);
    }
    void Number(const char* name, double& field) {
        if (const Json* v = Member(name)) {
            // Digits beyond the double range parse as infinity, which no balance can be.
            if (!v->is_number() || !std::isfinite(v->get<double>())) return Fail(name, "a finite number");
            field = v->get<double>();
        }
    }
    void Bool(const char* name, bool& field) {
        if (const Json* v = Member(name)) {
            if (!v->is_boolean()) return Fail(name, "true or false");
            field = v->get<bool>();
        }
    }
    // Entries are gathered aside and replace the field only once every one has been read. An
    // absent list therefore keeps the field's contents, while an empty one clears it. Order and
    // duplicates are kept.
    template <typename T, typename F>
    void List(const char* name, std::vector<T>& field, F readEntry) {
        const Json* v = Member(name);
        if (!v) return;
        if (!v->is_array()) return Fail(name, "a list");
        std::vector<T> items;
        items.reserve(v->size());
        for (size_t i = 0; i < v->size(); ++i) {
            const Json& entry = (*v)[i];
            // Gives messages the full place of a problem: bad text in the second currency's amount
            // is reported as "Currencies[1].Amount is not a finite number".
            const std::string where = _path + name + "[" + std::to_string(i) + "].";
            // Without this test a bare number in the list would have no members to find and would
            // pass as an entry made of defaults.
            if (!entry.is_object()) return Fail(name, "a list of objects");
            Reader inner(entry, where, _error);
            T item;
            readEntry(inner, item);
            if (!inner.ok()) {
                // Only the flag is passed up. The inner reader shares the error pointer and has
                // already written the exact place, which a call to Fail here would overwrite.
                _ok = false;
                return;
            }
            items.push_back(std::move(item));
        }
        field = std::move(items);
    }

private:
    // Null means either absent or already failed, and callers treat both as nothing to read. A
    // member holding JSON null does count as present and so fails the type checks.
    const Json* Member(const char* name) {
        if (!_ok) return nullptr;
        const auto it = _object.find(name);
        return it == _object.end() ? nullptr : &*it;
    }
    void Fail(const char* name, const char* expected) {
        _ok = false;
        if (_error) *_error = _path + name + " is not " + expected;
    }

    const Json& _object;
    std::string _path;
    std::string* _error;
    bool _ok = true;
};

// Text such as [] or 5 is valid JSON but no record, so the root's type is checked separately after
// parsing.
bool ParseObject(std::string_view text, Json& root, std::string* error) {
    if (!Engine::JsonText::Parse(text, root, error, kMaxDepth)) return false;
    if (!root.is_object()) {
        if (error) *error = "the text is not a JSON object";
        return false;
    }
    return true;
}

}  // namespace

// The member names must match those in FromJson exactly. A name changed on one side only would
// read as absent and quietly leave that field at its default.
std::string SaveJson::ToJson(const GameSaveData& d) {
    Ordered o = Ordered::object();
    o["TutorialLevel"] = d.TutorialLevel;
    o["StartingLevel"] = d.StartingLevel;
    o["OverallLevel"] = d.OverallLevel;
    o["ArenaLevel"] = d.ArenaLevel;
    o["Currencies"] = ListToJson(d.Currencies, CurrencyToJson);
    o["KeysForChests"] = d.KeysForChests;
    o["WeaponDataSaves"] = ListToJson(d.WeaponDataSaves, SkinToJson);
    o["SkinDataSaves"] = ListToJson(d.SkinDataSaves, SkinToJson);
    o["CurrentWeaponID"] = d.CurrentWeaponID;
    o["CurrentSkinID"] = d.CurrentSkinID;
    o["MetaDataSaves"] = ListToJson(d.MetaDataSaves, MetaToJson);
    return Engine::JsonText::DumpLine(o);
}

std::string SaveJson::ToJson(const SettingsSaveData& d) {
    Ordered o = Ordered::object();
    o["SoundEnabled"] = d.SoundEnabled;
    o["MusicEnabled"] = d.MusicEnabled;
    o["VibrationsEnabled"] = d.VibrationsEnabled;
    return Engine::JsonText::DumpLine(o);
}

bool SaveJson::FromJson(std::string_view text, GameSaveData& out, std::string* error) {
    Json root;
    if (!ParseObject(text, root, error)) return false;
    // Reading goes into a local record, so the caller's one stays untouched on failure. Its
    // initial values also serve as the defaults: the text {} succeeds and yields an unchanged
    // GameSaveData.
    GameSaveData d;
    Reader r(root, "", error);
    r.Int("TutorialLevel", d.TutorialLevel);
    r.Int("StartingLevel", d.StartingLevel);
    r.Int("OverallLevel", d.OverallLevel);
    r.Int("ArenaLevel", d.ArenaLevel);
    r.List("Currencies", d.Currencies, [](Reader& e, CurrencyData& c) {
        e.Enum("CurrencyType", c.CurrencyType);
        e.Number("Amount", c.Amount);
    });
    r.Int("KeysForChests", d.KeysForChests);
    // Weapons and skins share one entry type, so one lambda reads both lists.
    const auto readSkin = [](Reader& e, SkinDataSave& s) {
        e.Int("SkinID", s.SkinID);
        e.Enum("SkinState", s.SkinState);
    };
    r.List("WeaponDataSaves", d.WeaponDataSaves, readSkin);
    r.List("SkinDataSaves", d.SkinDataSaves, readSkin);
    r.Int("CurrentWeaponID", d.CurrentWeaponID);
    r.Int("CurrentSkinID", d.CurrentSkinID);
    r.List("MetaDataSaves", d.MetaDataSaves, [](Reader& e, MetaDataSave& m) {
        e.Int("MetaBuildingId", m.MetaBuildingId);
        e.Enum("MetaBuildingState", m.MetaBuildingState);
    });
    // One check is enough for all the reads above, since a failure at any depth stays set in the
    // outer reader.
    if (!r.ok()) return false;
    out = std::move(d);
    return true;
}

// Follows the same all-or-nothing path as the progress record. Flags must be true or false; a 1 in
// their place rejects the whole text.
bool SaveJson::FromJson(std::string_view text, SettingsSaveData& out, std::string* error) {
    Json root;
    if (!ParseObject(text, root, error)) return false;
    SettingsSaveData d;
    Reader r(root, "", error);
    r.Bool("SoundEnabled", d.SoundEnabled);
    r.Bool("MusicEnabled", d.MusicEnabled);
    r.Bool("VibrationsEnabled", d.VibrationsEnabled);
    if (!r.ok()) return false;
    out = d;
    return true;
}

}  // namespace DEV::Scripts::Save
