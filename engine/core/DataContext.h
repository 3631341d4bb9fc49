// The contexts that reading, applying and cloning authored values go through: where a value sits (for error
// messages naming file, object path, component and field), how references inside an instance are resolved
// once the whole tree exists, and how references are redirected when a live object is cloned.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class GameObject;
class Object;
class TypeRegistry;

/// One problem found in authored data, with its location.
struct DataError {
    std::string file;        ///< Data file (as given to the loader).
    std::string objectPath;  ///< Slash-separated object path from the file's root object.
    std::string component;   ///< Component or record type, empty for object-level values.
    std::string field;       ///< Field name, empty when the problem is not about one field.
    std::string message;     ///< What is wrong.
    /// "file: object 'a/b', component 'T', field 'f': message" with the empty parts left out.
    std::string ToString() const;
};

/// Finds loaded assets by key while data is read (on the loading thread).
class AssetResolver {
public:
    virtual ~AssetResolver() = default;
    /// The asset of the given type under key, loading it if needed; null with an explanation on failure.
    virtual std::shared_ptr<const void> ResolveAsset(std::type_index type, const std::string& key,
                                                     std::string& error) = 0;
    /// Whether an asset file exists under key (for references that are loaded later, by the game).
    virtual bool AssetExists(const std::string& key) const = 0;
};

/// A reference by path noted while reading, so the whole tree can be checked once it is complete.
struct NotedReference {
    std::string path;        ///< Path from the reference root ("" is the root itself).
    std::type_index target;  ///< Type the reference must find there (GameObject, Transform or a component).
    DataError where;         ///< Location of the field (file and message left empty).
};

/// Location and sinks for reading one data file.
class ParseContext {
public:
    /// Reads against a registry; errors go to errors (which must outlive the context).
    ParseContext(const TypeRegistry& registry, std::string file, std::vector<DataError>& errors);

    const TypeRegistry& registry() const { return _registry; }
    /// Where asset keys are resolved; null leaves asset references unresolved (key only).
    AssetResolver* assets() const { return _assets; }
    void SetAssets(AssetResolver* assets) { _assets = assets; }

    /// Records a problem at the current location.
    void Error(std::string message);
    /// Number of problems recorded by this context and its callers so far.
    size_t errorCount() const { return _errors.size(); }
    /// Whether the error budget is used up (readers stop early on hopeless files).
    bool tooManyErrors() const { return _errors.size() >= _maxErrors; }
    void SetMaxErrors(size_t n) { _maxErrors = n; }

    /// The current location (copied into errors).
    DataError Location() const;
    const std::string& file() const { return _file; }
    std::string objectPath;  ///< Current object path.
    std::string component;   ///< Current component type name.
    std::string field;       ///< Current field name (with list indices, e.g. "_parts[2]").

    /// Called for every reference by path read (the prefab reader checks them against the tree).
    std::function<void(NotedReference)> onReference;
    /// Notes a reference at the current location.
    void NoteReference(const std::string& path, std::type_index target);
    /// References noted so far (values holding none can be applied at once).
    size_t referencesNoted = 0;

private:
    const TypeRegistry& _registry;
    std::string _file;
    std::vector<DataError>& _errors;
    AssetResolver* _assets = nullptr;
    size_t _maxErrors = 200;
};

/// Applies read values to a freshly built object tree; references are resolved after the tree is complete.
class ApplyContext {
public:
    explicit ApplyContext(const TypeRegistry& registry) : _registry(registry) {}

    const TypeRegistry& registry() const { return _registry; }
    /// The object that reference paths start from (the root of the prefab that authored the value).
    GameObject* referenceRoot() const { return _referenceRoot; }
    void SetReferenceRoot(GameObject* root) { _referenceRoot = root; }
    /// Location text for error lines (file and object path).
    std::string location;

    /// Queues work for after the whole tree exists (reference resolution, property setters); runs in order.
    void Defer(std::function<void()> work) { _deferred.push_back(std::move(work)); }
    /// Runs the queued work (the instantiator calls this once).
    void RunDeferred();
    /// Finds an object by path from a root: "" or "." is the root itself, "a/b" a descendant.
    static GameObject* FindByPath(GameObject* root, std::string_view path);
    /// Logs a reference that could not be resolved (the field stays empty).
    void ReportMissing(const std::string& field, const std::string& path, std::string_view what) const;

private:
    const TypeRegistry& _registry;
    GameObject* _referenceRoot = nullptr;
    std::vector<std::function<void()>> _deferred;
};

/// Redirects references while cloning: objects of the cloned tree map to their copies, others stay.
class CloneContext {
public:
    explicit CloneContext(const TypeRegistry& registry) : _registry(registry) {}
    const TypeRegistry& registry() const { return _registry; }
    /// Records that original is copied as copy.
    void Map(const Object* original, Object* copy) { _map[original] = copy; }
    /// The copy of an object of the cloned tree, or the object itself when it lies outside.
    Object* Redirect(const Object* original) const;
    /// Typed form of Redirect.
    template <typename T>
    T* Redirect(T* original) const {
        return original ? static_cast<T*>(Redirect(static_cast<const Object*>(original))) : nullptr;
    }

private:
    const TypeRegistry& _registry;
    std::unordered_map<const Object*, Object*> _map;
};

}  // namespace Engine
