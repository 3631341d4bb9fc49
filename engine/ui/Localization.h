// Localisation: term tables per language (data/locale/<code>.json), lookup by term, and a notification
// when the language changes so labels can translate themselves again.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

class Text;

/// The translation service. A missing term reads as the empty text, never as the term itself.
class Localization {
public:
    using Callback = std::function<void()>;
    using ListenerId = uint64_t;

    /// Loads every <code>.json in a folder; returns the number of languages read. Bad files are logged.
    static int LoadDirectory(const std::string& dir);
    /// Loads one language file ({"code", "name", "terms": {term: text}}); false (logged) when it is unusable.
    static bool LoadFile(const std::string& path);
    /// Adds or replaces terms of a language (code and data tools).
    static void AddTerms(const std::string& code, const std::map<std::string, std::string>& terms,
                         const std::string& name = "");
    /// Switches language and notifies the listeners; false (nothing changes) for a language not loaded.
    static bool SetLanguage(const std::string& code);
    /// The current language code ("" before any is set).
    static const std::string& CurrentLanguage();
    /// Codes of the loaded languages, sorted.
    static std::vector<std::string> Languages();
    /// The display name of a language ("Deutsch"), or its code.
    static std::string LanguageName(const std::string& code);
    /// The current language's text for a term, or "" when it has none.
    static std::string GetTranslation(const std::string& term);
    /// Whether the current language has the term.
    static bool HasTranslation(const std::string& term);
    /// Every term of a language (checks that languages are complete).
    static std::vector<std::string> Terms(const std::string& code);

    /// Calls back after every language change, while the owner lives (null owner: for the whole run).
    static ListenerId OnLanguageChanged(const Object* owner, Callback callback);
    /// Removes a language-change listener.
    static void RemoveListener(ListenerId id);
    /// Forgets languages and listeners (tests).
    static void Clear();
};

/// Keeps the Text on its object showing the translation of a term, across language changes.
class LocalizedText : public Behaviour {
public:
    /// The term shown.
    const std::string& term() const { return _term; }
    void SetTerm(std::string term);
    /// Writes the translation into the text now.
    void Refresh();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::string _term;
    Localization::ListenerId _listener = 0;
};

}  // namespace Engine
