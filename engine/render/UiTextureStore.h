// Engine-internal side of UiTextures: the CPU copies of UI textures that the GL backend uploads from, with
// their changed regions, and the list the UI submitted for this frame.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/UiDrawList.h"

namespace Engine {

/// One UI texture as the renderer sees it.
struct UiTextureEntry {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  ///< Rows bottom-up.
    uint32_t version = 1;       ///< Bumped on each change.
    bool dirty = true;          ///< Some region changed since the GPU last uploaded.
    int dirtyX0 = 0, dirtyY0 = 0, dirtyX1 = 0, dirtyY1 = 0;  ///< Changed region (x1, y1 exclusive).
};

/// The store behind UiTextures.
class UiTextureStore {
public:
    /// The texture of an id, or null.
    static UiTextureEntry* Find(TextureId id);
    /// Ids released since the last call (the GPU frees their textures).
    static std::vector<TextureId> TakeReleased();
    /// Moves this frame's submitted list into out (leaving none submitted).
    static void TakeSubmitted(UiDrawList& out);
    /// Number of live textures.
    static size_t Count();
};

}  // namespace Engine
