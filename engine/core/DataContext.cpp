// Error locations, deferred reference resolution and clone redirection for authored data.
#include "engine/core/DataContext.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Engine {

// Joins just the parts that are filled in: file "a.json", field "f" and message "m" give "a.json:
// field 'f': m", and with no location part at all it shrinks to "a.json: m". A fixed placeholder
// takes the place of an empty file name.
std::string DataError::ToString() const {
    std::string out = file.empty() ? std::string("<data>") : file;
    std::string where;
    auto add = [&where](const std::string& text) {
        if (!where.empty()) where += ", ";
        where += text;
    };
    if (!objectPath.empty()) add(fmt::format("object '{}'", objectPath));
    if (!component.empty()) add(fmt::format("component '{}'", component));
    if (!field.empty()) add(fmt::format("field '{}'", field));
    out += ": ";
    if (!where.empty()) out += where + ": ";
    out += message;
    return out;
}

ParseContext::ParseContext(const TypeRegistry& registry, std::string file, std::vector<DataError>& errors)
    : _registry(registry), _file(std::move(file)), _errors(errors) {}

DataError ParseContext::Location() const {
    DataError e;
    e.file = _file;
    e.objectPath = objectPath;
    e.component = component;
    e.field = field;
    return e;
}

void ParseContext::Error(std::string message) {
    // The budget counts everything in the caller's list, including entries put there by others,
    // and further problems are dropped without a trace.
    if (_errors.size() >= _maxErrors) return;
    DataError e = Location();
    e.message = std::move(message);
    _errors.push_back(std::move(e));
    // The closing note is pushed directly, as one entry past the budget. With the default of 200
    // the list ends at 201 entries, and the check at the top then stops a second note.
    if (_errors.size() == _maxErrors) {
        DataError stop;
        stop.file = _file;
        stop.message = "too many problems; the rest of the file was not checked";
        _errors.push_back(std::move(stop));
    }
}

void ParseContext::NoteReference(const std::string& path, std::type_index target) {
    // Counted before the early return, so the number is right even when no callback is set.
    ++referencesNoted;
    if (!onReference) return;
    // The file is the context's own; leaving it out keeps this cheap for files with many references.
    DataError where;
    where.objectPath = objectPath;
    where.component = component;
    where.field = field;
    onReference(NotedReference{path, target, std::move(where)});
}

void ApplyContext::RunDeferred() {
    // Deferred work may queue more (a property holding references); index loop on purpose.
    for (size_t i = 0; i < _deferred.size(); ++i) {
        // Moved out before it runs: work that calls Defer can make the vector reallocate, which
        // would destroy a function still executing in place.
        auto work = std::move(_deferred[i]);
        work();
    }
    _deferred.clear();
}

GameObject* ApplyContext::FindByPath(GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    if (path.empty() || path == ".") return root;
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void ApplyContext::ReportMissing(const std::string& where, const std::string& path,
                                 std::string_view what) const {
    Log::Error("{}: reference '{}' finds no {} in the instance; the field stays empty", where, path, what);
}

Object* CloneContext::Redirect(const Object* original) const {
    if (!original) return nullptr;
    auto it = _map.find(original);
    // An object without a mapping comes back unchanged, so original and copy then share that
    // reference.
    return it != _map.end() ? it->second : const_cast<Object*>(original);
}

}  // namespace Engine
