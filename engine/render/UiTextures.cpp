// UI textures: CPU copies kept here for every backend, so textures made before the window opens (or in a
// headless run) still exist; the GL backend uploads the changed regions when it draws them.
#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "engine/render/UiTextureStore.h"

namespace Engine {

namespace {
struct Store {
    std::unordered_map<TextureId, UiTextureEntry> textures;
    std::vector<TextureId> released;
    TextureId next = 1;
    UiDrawList submitted;
    bool fresh = false;  ///< Whether submitted holds a list not yet taken (else it is only room to reuse).
};
Store& S() {
    static Store store;
    return store;
}
}  // namespace

TextureId UiTextures::Create(int width, int height, const uint8_t* rgba) {
    width = std::max(1, width);
    height = std::max(1, height);
    const TextureId id = S().next++;
    UiTextureEntry& e = S().textures[id];
    e.width = width;
    e.height = height;
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    if (rgba)
        e.rgba.assign(rgba, rgba + bytes);
    else
        e.rgba.assign(bytes, 0);
    e.dirtyX1 = width;
    e.dirtyY1 = height;
    return id;
}

void UiTextures::Update(TextureId id, int x, int y, int width, int height, const uint8_t* rgba) {
    UiTextureEntry* e = UiTextureStore::Find(id);
    if (!e || !rgba) return;
    // Clip the region to the texture; the source rows keep their full width.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(e->width, x + width), y1 = std::min(e->height, y + height);
    if (x0 >= x1 || y0 >= y1) return;
    for (int row = y0; row < y1; ++row) {
        const uint8_t* src =
            rgba + (static_cast<size_t>(row - y) * static_cast<size_t>(width) + (x0 - x)) * 4;
        uint8_t* dst = e->rgba.data() + (static_cast<size_t>(row) * static_cast<size_t>(e->width) + x0) * 4;
        std::memcpy(dst, src, static_cast<size_t>(x1 - x0) * 4);
    }
    if (!e->dirty) {
        e->dirtyX0 = x0, e->dirtyY0 = y0, e->dirtyX1 = x1, e->dirtyY1 = y1;
    } else {
        e->dirtyX0 = std::min(e->dirtyX0, x0), e->dirtyY0 = std::min(e->dirtyY0, y0);
        e->dirtyX1 = std::max(e->dirtyX1, x1), e->dirtyY1 = std::max(e->dirtyY1, y1);
    }
    e->dirty = true;
    ++e->version;
}

void UiTextures::Release(TextureId id) {
    if (S().textures.erase(id)) S().released.push_back(id);
}

void UiTextures::Submit(const UiDrawList& list) {
    S().submitted = list;
    S().fresh = true;
}

void UiTextures::Exchange(UiDrawList& list) {
    std::swap(S().submitted, list);
    S().fresh = true;
}

UiTextureEntry* UiTextureStore::Find(TextureId id) {
    auto it = S().textures.find(id);
    return it == S().textures.end() ? nullptr : &it->second;
}

std::vector<TextureId> UiTextureStore::TakeReleased() {
    std::vector<TextureId> out;
    out.swap(S().released);
    return out;
}

void UiTextureStore::TakeSubmitted(UiDrawList& out) {
    // The list drawn before goes back whole, so the UI can keep what still holds in it when it comes round
    // again; with nothing submitted the renderer draws nothing, as ever.
    if (S().fresh) {
        std::swap(out, S().submitted);
        S().fresh = false;
    } else {
        out.Clear();
    }
}

size_t UiTextureStore::Count() {
    return S().textures.size();
}

}  // namespace Engine
