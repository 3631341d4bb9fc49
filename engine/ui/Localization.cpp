// Term tables and language-change listeners.
#include "engine/ui/Localization.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

// Keeps term tables by language code in one shared state and tells listeners when the current
// language is switched. Files are checked by LoadFile and merged through AddTerms, and lookups
// read only the table of the current language. A language must be loaded before SetLanguage
// accepts it. LocalizedText connects this to labels: it registers a listener in Awake, writes its
// translation when enabled and on each notification, and unregisters in OnDestroy.
struct Language {
    std::string name;
    std::map<std::string, std::string> terms;
};

// The owner is held as an id, so its life can be checked after the object is gone. The owned flag
// tells a listener registered without an owner, which never expires, from one whose owner has
// died.
struct Listener {
    Localization::ListenerId id = 0;
    bool owned = false;
    ObjectId owner;
    Localization::Callback callback;
};

struct State {
    std::map<std::string, Language> languages;
    std::string current;
    std::vector<Listener> listeners;
    // Ids start at 1, so the 0 that a LocalizedText holds before Awake matches no listener.
    Localization::ListenerId nextId = 1;
};

// Built on first use, so calls made during static initialisation find it ready.
State& S() {
    static State s;
    return s;
}

constexpr std::uintmax_t kMaxFileBytes = 4u << 20;  // a term table is text; anything bigger is not one

}  // namespace

// The file-level checks come before AddTerms, so a rejected file leaves the tables untouched. A
// single term that is not a string is logged and skipped, and the rest still load.
bool Localization::LoadFile(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxFileBytes) {
        Log::Error("Locale file \"{}\" is missing or too large", path);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    // The false argument turns parse exceptions off; malformed or empty text comes back as a
    // discarded value, tested next.
    const nlohmann::json j = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("Locale file \"{}\" is not a JSON object", path);
        return false;
    }
    // The file name supplies the default code, so de.json loads as "de" unless its "code" field
    // says otherwise.
    std::string code = std::filesystem::path(path).stem().string();
    if (auto it = j.find("code"); it != j.end()) {
        if (!it->is_string() || it->get<std::string>().empty()) {
            Log::Error("Locale file \"{}\": field \"code\" must be a text", path);
            return false;
        }
        code = it->get<std::string>();
    }
    std::string name;
    if (auto it = j.find("name"); it != j.end() && it->is_string()) name = it->get<std::string>();
    auto terms = j.find("terms");
    if (terms == j.end() || !terms->is_object()) {
        Log::Error("Locale file \"{}\": field \"terms\" must be an object", path);
        return false;
    }
    std::map<std::string, std::string> table;
    for (auto it = terms->begin(); it != terms->end(); ++it) {
        if (!it.value().is_string()) {
            Log::Error("Locale file \"{}\": term \"{}\" must be a text", path, it.key());
            continue;
        }
        table[it.key()] = it.value().get<std::string>();
    }
    AddTerms(code, table, name);
    return true;
}

int Localization::LoadDirectory(const std::string& dir) {
    std::error_code ec;
    int count = 0;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec) Log::Error("Cannot list the locale folder \"{}\"", dir);
    // Directory order is unspecified. Sorting makes the result repeatable when two files share a
    // code: the later path overrides terms both define.
    std::sort(files.begin(), files.end());
    for (const auto& f : files)
        count += LoadFile(f.string()) ? 1 : 0;
    return count;
}

void Localization::AddTerms(const std::string& code, const std::map<std::string, std::string>& terms,
                            const std::string& name) {
    // Indexing creates the language when it is new, so even an empty term map makes the code
    // selectable. Existing terms not named in the call stay, and an empty name keeps the earlier
    // one. Listeners are not told.
    Language& lang = S().languages[code];
    if (!name.empty()) lang.name = name;
    for (const auto& [k, v] : terms)
        lang.terms[k] = v;
}

bool Localization::SetLanguage(const std::string& code) {
    State& s = S();
    if (!s.languages.count(code)) {
        Log::Warning("Language \"{}\" is not loaded", code);
        return false;
    }
    s.current = code;
    // Listeners of dead owners are dropped here, at the next successful switch, so owners need not
    // unregister.
    std::erase_if(s.listeners, [](const Listener& l) { return l.owned && !Object::IsAlive(l.owner); });
    const auto copy = s.listeners;  // listeners may add or remove listeners
    // The owner is checked again because an earlier callback in this loop may have destroyed it.
    // Listeners added during the loop are first called at the next switch. Choosing the current
    // language again also notifies, which refreshes labels after AddTerms.
    for (const Listener& l : copy)
        if ((!l.owned || Object::IsAlive(l.owner)) && l.callback) l.callback();
    return true;
}

const std::string& Localization::CurrentLanguage() {
    return S().current;
}

std::vector<std::string> Localization::Languages() {
    std::vector<std::string> out;
    for (const auto& [code, _] : S().languages)
        out.push_back(code);
    return out;
}

std::string Localization::LanguageName(const std::string& code) {
    auto it = S().languages.find(code);
    return it == S().languages.end() || it->second.name.empty() ? code : it->second.name;
}

// An unset language, a missing term and a term translated as empty text all give the same result;
// HasTranslation tells the last case apart.
std::string Localization::GetTranslation(const std::string& term) {
    const State& s = S();
    auto lang = s.languages.find(s.current);
    if (lang == s.languages.end()) return {};
    auto it = lang->second.terms.find(term);
    return it == lang->second.terms.end() ? std::string() : it->second;
}

bool Localization::HasTranslation(const std::string& term) {
    const State& s = S();
    auto lang = s.languages.find(s.current);
    return lang != s.languages.end() && lang->second.terms.count(term) > 0;
}

std::vector<std::string> Localization::Terms(const std::string& code) {
    std::vector<std::string> out;
    auto it = S().languages.find(code);
    if (it != S().languages.end())
        for (const auto& [k, _] : it->second.terms)
            out.push_back(k);
    return out;
}

// The returned id is the only handle for removing the listener early.
Localization::ListenerId Localization::OnLanguageChanged(const Object* owner, Callback callback) {
    State& s = S();
    Listener l;
    l.id = s.nextId++;
    l.owned = owner != nullptr;
    l.owner = owner ? owner->Id() : ObjectId{};
    l.callback = std::move(callback);
    s.listeners.push_back(std::move(l));
    return s.listeners.back().id;
}

void Localization::RemoveListener(ListenerId id) {
    std::erase_if(S().listeners, [id](const Listener& l) { return l.id == id; });
}

// Replaces the whole state, so the current language and the id counter are reset too.
void Localization::Clear() {
    S() = State{};
}

// LocalizedText.

void LocalizedText::SetTerm(std::string term) {
    _term = std::move(term);
    Refresh();
}

// An object without a Text is left alone; a term with no translation blanks the label.
void LocalizedText::Refresh() {
    if (Text* t = gameObject()->GetComponent<Text>()) t->SetText(Localization::GetTranslation(_term));
}

// Registration lasts from Awake to OnDestroy, not just while enabled, so a disabled label also
// follows language changes.
void LocalizedText::Awake() {
    _listener = Localization::OnLanguageChanged(this, [this] { Refresh(); });
}

void LocalizedText::OnEnable() {
    Refresh();
}

void LocalizedText::OnDestroy() {
    Localization::RemoveListener(_listener);
}

}  // namespace Engine
