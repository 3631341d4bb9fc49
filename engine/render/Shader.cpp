// The property-name table. Ids are handed out in first-use order; the common ones are fetched once.
#include "engine/render/Shader.h"

#include <unordered_map>
#include <vector>

namespace Engine {

namespace {
// Interns property names as integers: ids maps a name to its id, and names maps the id back by
// position. Every lookup shares the single table returned by T(), and the fixed getters go through
// PropertyToID once.
struct Table {
    std::unordered_map<std::string, int> ids;
    // The empty name fills index 0, so real ids start at 1.
    std::vector<std::string> names{""};
};
Table& T() {
    static Table table;
    return table;
}
}  // namespace

int Shader::PropertyToID(std::string_view name) {
    Table& t = T();
    auto it = t.ids.find(std::string(name));
    if (it != t.ids.end()) return it->second;
    // The size before appending is the new name's index: with two entries held, the next id is 2.
    const int id = static_cast<int>(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(std::string(name), id);
    return id;
}

const std::string& Shader::PropertyName(int id) {
    const Table& t = T();
    // Zero, negative and too large ids all yield the empty name at index 0.
    return id > 0 && static_cast<size_t>(id) < t.names.size() ? t.names[static_cast<size_t>(id)] : t.names[0];
}

int Shader::BaseColorId() {
    // The static keeps the id, so later calls skip the string hashing.
    static const int id = PropertyToID("_BaseColor");
    return id;
}
int Shader::EmissionColorId() {
    static const int id = PropertyToID("_EmissionColor");
    return id;
}
int Shader::SmoothnessId() {
    static const int id = PropertyToID("_Smoothness");
    return id;
}
int Shader::SkyTopColorId() {
    static const int id = PropertyToID("_TopColor");
    return id;
}
int Shader::SkyHorizonColorId() {
    static const int id = PropertyToID("_HorizonColor");
    return id;
}
int Shader::SkyBottomColorId() {
    static const int id = PropertyToID("_BottomColor");
    return id;
}
int Shader::SkyExponentId() {
    static const int id = PropertyToID("_Exponent");
    return id;
}

}  // namespace Engine
