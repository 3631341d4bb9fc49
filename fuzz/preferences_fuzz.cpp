// Fuzzes the preference store. Odd first byte: the bytes are a preference file, which must parse or be
// refused without crashing, and a parsed file must write back to the same entries. Even first byte: the
// bytes are a script of writes and deletions, after which the written text must read back to the same store.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/services/PreferenceStore.h"

using Engine::PreferenceEntries;
using Engine::PreferenceStore;
using Engine::PreferenceValue;

namespace {

bool SameValue(const PreferenceValue& a, const PreferenceValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a)) {
        const float g = std::get<float>(b);
        return (std::isnan(*f) && std::isnan(g)) || std::memcmp(f, &g, sizeof g) == 0;
    }
    return a == b;
}

bool SameEntries(const PreferenceEntries& a, const PreferenceEntries& b) {
    if (a.size() != b.size()) return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
        if (i->first != j->first || !SameValue(i->second, j->second)) return false;
    return true;
}

// Bytes that are not UTF-8 are replaced when written, so scripted keys and texts stay in plain ASCII.
std::string Ascii(std::string_view bytes) {
    std::string s(bytes);
    for (char& c : s)
        c = static_cast<char>(static_cast<unsigned char>(c) & 0x7f);
    return s;
}

void CheckRoundTrip(const PreferenceEntries& entries) {
    const std::string text = PreferenceStore::ToText(entries);
    PreferenceEntries again;
    if (!PreferenceStore::ParseText(text, again)) std::abort();
    if (!SameEntries(entries, again)) std::abort();
}

void RunScript(std::string_view script) {
    PreferenceEntries entries;
    size_t i = 0;
    auto take = [&](size_t n) {
        const std::string_view part = script.substr(i, n);
        i += part.size();
        return part;
    };
    while (i < script.size()) {
        const uint8_t op = static_cast<uint8_t>(take(1)[0]);
        const uint8_t keyLength = i < script.size() ? static_cast<uint8_t>(take(1)[0]) % 8 : 0;
        const std::string key = Ascii(take(keyLength));
        const std::string_view payload = take(4);
        uint32_t bits = 0;
        std::memcpy(&bits, payload.data(), payload.size());
        switch (op % 5) {
            case 0:
                entries[key] = static_cast<int32_t>(bits);
                break;
            case 1: {
                float f;
                std::memcpy(&f, &bits, sizeof f);
                entries[key] = f;
                break;
            }
            case 2:
                entries[key] = Ascii(take(bits % 16));
                break;
            case 3:
                entries.erase(key);
                break;
            default:
                entries.clear();
                break;
        }
    }
    CheckRoundTrip(entries);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) {
        PreferenceEntries entries;
        if (PreferenceStore::ParseText(rest, entries)) CheckRoundTrip(entries);
    } else {
        RunScript(rest);
    }
    return 0;
}
