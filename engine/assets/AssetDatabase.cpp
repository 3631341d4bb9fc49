// Loading by key: cache, cycle detection for prefabs that contain each other, the worker thread and the
// readers for prefabs and data records.
#include "engine/assets/AssetDatabase.h"

#include <fmt/format.h>

#include <sys/stat.h>
#include <algorithm>

#include "engine/assets/Prefab.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

namespace {
// Keys being read on this thread, outermost first: a key met again is a prefab that contains itself.
thread_local std::vector<std::string> tLoading;

// The test looks only at the text of the key, before a path is built. ".." is refused wherever it
// stands, so "prefabs/a..b" fails just as "../a" does.
bool KeyIsSafe(const std::string& key, std::string& error) {
    if (key.empty()) {
        error = "empty asset key";
        return false;
    }
    if (key.front() == '/' || key.find("..") != std::string::npos || key.find('\\') != std::string::npos ||
        key.find('\0') != std::string::npos) {
        error = fmt::format("asset key '{}' must stay inside the data folder", key);
        return false;
    }
    return true;
}
}  // namespace

// The cap of 0.99 leaves 1.0 to Succeed and Fail, so a full bar means the load has ended.
void AsyncState::Advance(float p) {
    p = std::min(p, 0.99f);
    float cur = progress.load();
    // A failed exchange reloads cur, so the loop ends as soon as another thread has got further.
    // With 0.5 stored, a call with 0.1 changes nothing.
    while (p > cur && !progress.compare_exchange_weak(cur, p)) {
    }
}

// The status is stored last: whoever reads Succeeded can then rely on the result being in place
// and progress being 1.
void AsyncState::Succeed(std::shared_ptr<const void> value) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        result = std::move(value);
    }
    progress.store(1.0f);
    status.store(static_cast<int>(AsyncStatus::Succeeded));
}

// Keeps the same order as Succeed, with the reason written before the status. Progress also goes
// to 1 here, so it tells that the load ended, not how.
void AsyncState::Fail(std::string reason) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        error = std::move(reason);
    }
    progress.store(1.0f);
    status.store(static_cast<int>(AsyncStatus::Failed));
}

// One error gives its text alone, two add "(and 1 more problem)", four add "(and 3 more
// problems)". The fallback text serves a reader that returned null without recording an error.
std::string SummariseErrors(const std::vector<DataError>& errors) {
    if (errors.empty()) return "unknown problem";
    std::string out = errors.front().ToString();
    if (errors.size() > 1)
        out += fmt::format(" (and {} more problem{})", errors.size() - 1, errors.size() > 2 ? "s" : "");
    return out;
}

AssetDatabase::AssetDatabase(std::string root, const TypeRegistry* registry)
    : _root(std::move(root)), _registry(registry ? registry : &TypeRegistry::Global()) {}

// A job already running is finished, because join waits for it; jobs still queued are dropped
// without being run.
AssetDatabase::~AssetDatabase() {
    {
        std::lock_guard<std::mutex> lock(_jobMutex);
        _stop = true;
        _paused = false;
    }
    _jobCv.notify_all();
    if (_worker.joinable()) _worker.join();
}

AssetDatabase& AssetDatabase::Global() {
    static AssetDatabase db(JB_DATA_DIR, &TypeRegistry::Global());
    return db;
}

// Unless the database is paused, queued loads finish against the old folder before it changes. The
// cache has to go too, since its keys stand for files under the old root.
void AssetDatabase::SetRoot(std::string root) {
    WaitIdle();
    std::lock_guard<std::mutex> lock(_mutex);
    _root = std::move(root);
    _cache.clear();
}

std::string AssetDatabase::PathOf(const std::string& key) const {
    const size_t slash = key.rfind('/');
    const size_t dot = key.rfind('.');
    // Only a dot after the last slash counts as an extension: "sprites/a.png" stays as it is,
    // while "v1.2/Enemy" becomes "v1.2/Enemy.json".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return _root + "/" + key + (hasExtension ? "" : ".json");
}

// Registering a type again replaces its loader. Read tries prefabs and registered records first,
// so a loader for one of those is not reached.
void AssetDatabase::RegisterLoader(std::type_index type, Loader loader) {
    std::lock_guard<std::mutex> lock(_mutex);
    _loaders[type] = std::move(loader);
}

bool AssetDatabase::IsLoaded(const std::string& key) const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _cache.count(key) != 0;
}

// The next load reads the file again, so earlier holders and new ones then have separate copies.
void AssetDatabase::Unload(const std::string& key) {
    std::lock_guard<std::mutex> lock(_mutex);
    _cache.erase(key);
}

void AssetDatabase::UnloadAll() {
    std::lock_guard<std::mutex> lock(_mutex);
    _cache.clear();
}

bool AssetDatabase::AssetExists(const std::string& key) const {
    std::string error;
    if (!KeyIsSafe(key, error)) return false;
    struct stat st {};
    return ::stat(PathOf(key).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::shared_ptr<const void> AssetDatabase::ResolveAsset(std::type_index type, const std::string& key,
                                                        std::string& error) {
    return LoadUntyped(type, key, error);
}

std::shared_ptr<const void> AssetDatabase::LoadUntyped(std::type_index type, const std::string& key,
                                                       std::string& error) {
    return LoadUntypedTracked(type, key, error, nullptr);
}

// The lock is dropped between the cache lookup and the insert because Read can come back here for
// nested assets, and _mutex is not recursive. The price is that two threads may read the same key
// at once; the insert settles which copy is shared.
std::shared_ptr<const void> AssetDatabase::LoadUntypedTracked(std::type_index type, const std::string& key,
                                                              std::string& error, AsyncState* progress) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _cache.find(key);
        if (it != _cache.end()) {
            // A key is cached under one type only, so asking for it as another type is an error,
            // not a second read.
            if (it->second.type != type) {
                error =
                    fmt::format("'{}' is a {}, not a {}", key, TypeNameOf(it->second.type), TypeNameOf(type));
                return nullptr;
            }
            return it->second.asset;
        }
    }
    std::vector<DataError> errors;
    auto asset = Read(type, key, errors, progress);
    // Failures are not cached; the next request tries the file again.
    if (!asset) {
        error = SummariseErrors(errors);
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(_mutex);
    auto [it, inserted] = _cache.emplace(key, Entry{type, asset});
    return it->second.asset;  // a load that raced us keeps its copy, so every user shares one
}

// Only the requested asset bypasses the cache. Assets inside it that are resolved through
// ResolveAsset still use and fill it.
std::shared_ptr<const void> AssetDatabase::LoadFresh(std::type_index type, const std::string& key,
                                                     std::vector<DataError>& errors) {
    return Read(type, key, errors, nullptr);
}

std::shared_ptr<const void> AssetDatabase::Read(std::type_index type, const std::string& key,
                                                std::vector<DataError>& errors, AsyncState* progress) {
    std::string error;
    auto fail = [&](std::string message) -> std::shared_ptr<const void> {
        DataError e;
        e.file = key;
        e.message = std::move(message);
        errors.push_back(std::move(e));
        return nullptr;
    };
    if (!KeyIsSafe(key, error)) return fail(error);
    // With A and B being read and A met again, the message reads "'A' contains itself (A -> B ->
    // A)".
    if (std::find(tLoading.begin(), tLoading.end(), key) != tLoading.end()) {
        std::string chain;
        for (const auto& k : tLoading)
            chain += k + " -> ";
        return fail(fmt::format("'{}' contains itself ({}{})", key, chain, key));
    }
    // The depth counts every asset being read on this thread, of whatever type. With a limit of 3,
    // a fourth nested read is refused.
    if (static_cast<int>(tLoading.size()) >= _limits.maxPrefabNesting)
        return fail(fmt::format("prefabs nested more than {} deep", _limits.maxPrefabNesting));
    tLoading.push_back(key);
    // Removes the key on every way out, exceptions included; a key left behind would make its next
    // load on this thread look like a cycle. It is declared after the push so that the early
    // returns above pop nothing.
    struct Pop {
        ~Pop() { tLoading.pop_back(); }
    } pop;

    const std::string path = PathOf(key);
    if (type == typeid(Prefab)) return ReadPrefab(key, path, errors, progress);
    if (const TypeInfo* info = _registry->Find(type); info && info->kind == TypeKind::Record)
        return ReadRecord(type, key, path, errors);
    // The loader is copied under the lock and called without it, since it receives this database
    // and may load further assets.
    Loader loader;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _loaders.find(type);
        if (it != _loaders.end()) loader = it->second;
    }
    if (!loader) return fail(fmt::format("no loader for assets of type {}", TypeNameOf(type)));
    return loader(*this, key, path, errors);
}

std::shared_ptr<const void> AssetDatabase::ReadPrefab(const std::string& key, const std::string& path,
                                                      std::vector<DataError>& errors, AsyncState* progress) {
    nlohmann::json json;
    std::string error;
    if (progress) progress->Advance(0.1f);
    if (!ReadJsonFile(path, _limits, json, error)) {
        errors.push_back(DataError{path, "", "", "", error});
        return nullptr;
    }
    if (progress) progress->Advance(0.5f);
    ParseContext ctx(*_registry, path, errors);
    ctx.SetAssets(this);
    auto prefab = Prefab::Read(json, key, path, ctx, _limits);
    if (progress) progress->Advance(0.95f);
    return prefab;
}

// Works in two passes: every field is parsed first, and values are applied only if no error was
// counted, so a half-filled record is never returned.
std::shared_ptr<const void> AssetDatabase::ReadRecord(std::type_index type, const std::string& key,
                                                      const std::string& path,
                                                      std::vector<DataError>& errors) {
    nlohmann::json json;
    std::string error;
    if (!ReadJsonFile(path, _limits, json, error)) {
        errors.push_back(DataError{path, "", "", "", error});
        return nullptr;
    }
    // Not checked for null because Read comes here only after finding the type registered as a
    // record.
    const TypeInfo* info = _registry->Find(type);
    ParseContext ctx(*_registry, path, errors);
    ctx.SetAssets(this);
    ctx.component = info->name;
    // Turning a noted reference into an error makes the count below reject the whole record.
    ctx.onReference = [&ctx](NotedReference) { ctx.Error("a data record cannot refer to objects by path"); };
    if (!json.is_object()) {
        ctx.Error(fmt::format("expected an object, got {}", JsonKindOf(json)));
        return nullptr;
    }
    if (auto t = json.find("type");
        t == json.end() || !t->is_string() || t->get<std::string>() != info->name) {
        ctx.Error(fmt::format("expected \"type\": \"{}\"", info->name));
        return nullptr;
    }
    std::shared_ptr<void> record = info->createRecord();
    ApplyContext apply(*_registry);
    apply.location = path;
    std::vector<std::unique_ptr<FieldValue>> values;
    const bool hasName = json.contains("name");
    // A bad field does not end the loop, so one load can report several problems, up to the
    // context's limit.
    for (auto it = json.begin(); it != json.end() && !ctx.tooManyErrors(); ++it) {
        if (it.key() == "type" || it.key() == "comment") continue;
        ctx.field = it.key();
        const FieldInfo* f = _registry->FindField(*info, it.key());
        if (!f) {
            ctx.Error(fmt::format("unknown field of {}", info->name));
            continue;
        }
        if (auto v = f->parse(*it, ctx)) values.push_back(std::move(v));
    }
    // Keeps later errors from being pinned on the last field read.
    ctx.field.clear();
    // A record's name is its file name unless the file says otherwise (environments are matched by name).
    if (!hasName) {
        if (const FieldInfo* nameField = _registry->FindField(*info, "name")) {
            // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole key is
            // taken; "env/Cave" gives "Cave".
            const std::string stem = key.substr(key.rfind('/') + 1);
            if (auto v = nameField->parse(nlohmann::json(stem), ctx)) values.push_back(std::move(v));
        }
    }
    if (ctx.errorCount() > 0) return nullptr;
    for (const auto& v : values)
        v->Apply(record.get(), apply);
    // Deferred steps run once all values are in, so they see the filled record.
    apply.RunDeferred();
    return std::static_pointer_cast<const void>(record);
}

// A cached asset of the right type gives a handle that has already ended. One cached under another
// type goes on to the job, which fails with the mismatch message.
std::shared_ptr<AsyncState> AssetDatabase::StartAsync(std::type_index type, const std::string& key) {
    auto state = std::make_shared<AsyncState>();
    state->key = key;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _cache.find(key);
        if (it != _cache.end() && it->second.type == type) {
            state->Succeed(it->second.asset);
            return state;
        }
    }
    // The job holds its own share of the state, so the load can end properly even if the caller
    // has dropped every handle.
    std::function<void()> job = [this, state, type, key] {
        std::string error;
        auto asset = LoadUntypedTracked(type, key, error, state.get());
        if (asset)
            state->Succeed(std::move(asset));
        else
            state->Fail(std::move(error));
    };
    {
        std::lock_guard<std::mutex> lock(_jobMutex);
        // A paused database queues even so: the caller wants to see the load before it runs.
        if (!_synchronous || _paused) {
            if (!_worker.joinable()) _worker = std::thread([this] { WorkerMain(); });
            // Counted when queued, not when started, so WaitIdle also covers jobs the worker has
            // not picked up.
            ++_busy;
            _jobs.push_back(std::move(job));
            // A moved-from function has an unspecified value; clearing it makes the test below
            // reliable.
            job = nullptr;
        }
    }
    // A synchronous job runs after _jobMutex is released, so it may start further loads itself.
    if (job)
        job();
    else
        _jobCv.notify_one();
    return state;
}

void AssetDatabase::WorkerMain() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(_jobMutex);
            // Stopping wins over both a pause and waiting jobs.
            _jobCv.wait(lock, [this] { return _stop || (!_paused && !_jobs.empty()); });
            if (_stop) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        job();
        {
            std::lock_guard<std::mutex> lock(_jobMutex);
            // Lowered only after the job has run: the queue can be empty while a load is still
            // under way.
            --_busy;
        }
        _idleCv.notify_all();
    }
}

// Holds back only jobs not yet taken; one already running goes on to its end.
void AssetDatabase::Pause() {
    std::lock_guard<std::mutex> lock(_jobMutex);
    _paused = true;
}

void AssetDatabase::Resume() {
    {
        std::lock_guard<std::mutex> lock(_jobMutex);
        _paused = false;
    }
    _jobCv.notify_all();
}

void AssetDatabase::SetSynchronous(bool synchronous) {
    WaitIdle();  // what was queued before ends first, in its order
    std::lock_guard<std::mutex> lock(_jobMutex);
    _synchronous = synchronous;
}

// Must not be called from within a queued job: that job is itself counted in _busy, so the wait
// would not end.
void AssetDatabase::WaitIdle() {
    std::unique_lock<std::mutex> lock(_jobMutex);
    if (_paused) return;  // paused work would never finish
    _idleCv.wait(lock, [this] { return _busy == 0; });
}

}  // namespace Engine
