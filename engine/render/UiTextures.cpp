// UI texture bookkeeping. Without a GPU backend only the ids and sizes are kept (headless).
#include <mutex>
#include <unordered_map>

#include "engine/render/UiDrawList.h"

namespace Engine {

namespace {
struct Entry {
    int width = 0, height = 0;
};
struct Store {
    std::unordered_map<TextureId, Entry> textures;
    TextureId next = 1;
    UiDrawList lastSubmitted;
};
Store& S() {
    static Store store;
    return store;
}
}  // namespace

TextureId UiTextures::Create(int width, int height, const uint8_t* rgba) {
    (void)rgba;
    const TextureId id = S().next++;
    S().textures[id] = {width, height};
    return id;
}

void UiTextures::Update(TextureId id, int x, int y, int width, int height, const uint8_t* rgba) {
    (void)id, (void)x, (void)y, (void)width, (void)height, (void)rgba;
}

void UiTextures::Release(TextureId id) { S().textures.erase(id); }

void UiTextures::Submit(const UiDrawList& list) { S().lastSubmitted = list; }

}  // namespace Engine
