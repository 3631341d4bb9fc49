// The interface's per-frame costs: building the draw list of a busy screen (images, fills and labels with
// rich text), raycasting a pointer through it, and advancing many tweens at once.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace Engine;

// A screen of `cells` cards in a grid, each a sliced panel, a radial fill and a label with a size tag.
RectTransform* BuildScreen(int cells) {
    GameObject* root = CreateUiObject("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    const auto rounded = Sprite::RoundedRect(96, 32);
    const int columns = 6;
    for (int i = 0; i < cells; ++i) {
        GameObject* card = CreateUiObject("Card", root->transform());
        auto* rt = static_cast<RectTransform*>(card->transform());
        rt->SetSizeDelta({160, 160});
        // Cards sit 180 units apart and are 160 wide, which leaves a gap of 20. Columns run from x
        // = -450 to 450, and the integer division starts a new row after every sixth card: card 7
        // lands in column 1, row 1, at (-270, 620).
        rt->SetAnchoredPosition({-450.0f + 180.0f * static_cast<float>(i % columns),
                                 800.0f - 180.0f * static_cast<float>(i / columns)});
        auto* panel = card->AddComponent<Image>();
        panel->SetSprite(rounded);
        panel->SetType(ImageType::Sliced);
        GameObject* fill = CreateUiObject("Fill", card->transform());
        static_cast<RectTransform*>(fill->transform())->SetSizeDelta({120, 120});
        auto* img = fill->AddComponent<Image>();
        img->SetType(ImageType::Filled);
        // Amounts cycle from 0.05 to 0.95, so no fill is ever quite empty or quite full; card 13
        // gets 0.35.
        img->SetFillAmount(static_cast<float>(i % 10) / 10.0f + 0.05f);
        GameObject* label = CreateUiObject("Label", card->transform());
        static_cast<RectTransform*>(label->transform())->SetSizeDelta({160, 60});
        auto* text = label->AddComponent<Text>();
        text->SetFontSize(32);
        text->SetText("Lv <size=44>" + std::to_string(i) + "</size>");
    }
    return static_cast<RectTransform*>(root->transform());
}

void BM_BuildDrawList(benchmark::State& state) {
    Screen::SetSize(1080, 1920);
    World world;
    BuildScreen(static_cast<int>(state.range(0)));
    UiDrawList list;
    CanvasSystem::Build(list);  // warm the glyph atlas and layout caches
    for (auto _ : state) {
        CanvasSystem::Build(list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    // Both counters are read from the list as the last timed pass left it, so they describe the
    // same screen the time was measured on.
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
    state.counters["commands"] = static_cast<double>(list.commands.size());
}
// 24 and 60 cards make four and ten full rows of six.
BENCHMARK(BM_BuildDrawList)->Arg(24)->Arg(60)->Unit(benchmark::kMicrosecond);

void BM_RaycastAll(benchmark::State& state) {
    Screen::SetSize(1080, 1920);
    World world;
    BuildScreen(static_cast<int>(state.range(0)));
    // The pointer is at the centre of the 1080 x 1920 screen. The screen is built once before the
    // loop, so only the raycast is timed.
    for (auto _ : state)
        benchmark::DoNotOptimize(GraphicRaycaster::RaycastAll({540, 960}));
}
BENCHMARK(BM_RaycastAll)->Arg(24)->Arg(60)->Unit(benchmark::kMicrosecond);

void BM_AdvanceTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // Every tween's getter and setter hold a reference to an element of this vector, so it must
    // not be resized while tweens exist. The KillAll after the loop drops them before the vector
    // goes out of scope.
    std::vector<float> values(static_cast<size_t>(count));
    for (auto _ : state) {
        // Killing the last round's tweens and creating new ones stays outside the measured time.
        state.PauseTiming();
        Tweens::KillAll();
        for (float& v : values)
            Tween::To<float>([&v] { return v; }, [&v](const float& x) { v = x; }, 1.0f, 1000.0f)
                ->SetEase(Ease::OutBack);
        // A step of zero length lets the new tweens take their first update before the clock
        // resumes.
        Tweens::Update(0, 0);
        state.ResumeTiming();
        // Sixty steps add up to one second, far short of the 1000 given to each tween, so no tween
        // should finish early and lighten the later frames.
        for (int frame = 0; frame < 60; ++frame)
            Tweens::Update(1.0f / 60, 1.0f / 60);
    }
    Tweens::KillAll();
    // The count is tweens times frames, 60,000 per iteration for 1000 tweens. The rate flag
    // divides it by the elapsed time and the invert flag turns that into time per tween per frame.
    state.counters["ns_per_tween_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count * 60,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AdvanceTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
