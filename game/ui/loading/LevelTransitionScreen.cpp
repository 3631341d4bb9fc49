// Curtain moves. Positions are anchored heights in the curtains' parent; h is the screen rectangle's height,
// so half of it puts a curtain's edge just outside the screen.
#include "game/ui/loading/LevelTransitionScreen.h"

#include "engine/anim/TransformTweens.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/loading/LoadingCanvas.h"

namespace DEV::Scripts::UI {

namespace {
// Moves the curtain overlay between two poses. Closed puts the curtains at their configured
// heights with the parent at scale 1 and the background opaque; open puts them half a screen from
// the centre with the parent at scale 7 and the background clear. Show and HideSeq tween to these
// poses, while Reset jumps to the open one. Each of them first kills the tweens collected by Keep,
// so an interrupted move is taken over from where it stopped.
constexpr float kZoomedOutScale = 7.0f;

void SetAnchoredY(Engine::RectTransform* rect, float y) {
    if (rect) rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}
void SetAlpha(Engine::Image* image, float alpha) {
    if (!image) return;
    Engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}
}  // namespace

void LevelTransitionScreen::Awake() {
    // Has to come before Reset, which reads the screen height through this pointer. If the
    // transform is not a RectTransform the cast gives null and the height counts as 0.
    _transitionScreen = dynamic_cast<Engine::RectTransform*>(transform());
    Reset();
}

float LevelTransitionScreen::ScreenHeight() const {
    return _transitionScreen ? _transitionScreen->rect().height : 0.0f;
}

void LevelTransitionScreen::KillTweens() {
    for (auto& t : _tweens)
        if (Engine::Tween* tween = t.Get()) tween->Kill();
    _tweens.clear();
}

// The tween must not be null: it is used before it is stored.
void LevelTransitionScreen::Keep(Engine::Tween* tween) {
    // Curtains move on real time like the rest of the interface.
    tween->SetUpdate(true);
    _tweens.emplace_back(tween);
}

void LevelTransitionScreen::Reset() {
    KillTweens();
    // Read afresh for each move, so a changed screen size is picked up. A height of 1920 puts the
    // open curtains at -960 and 960.
    const float h = ScreenHeight();
    SetAnchoredY(downCurtainNew, -0.5f * h);
    SetAnchoredY(upperCurtainNew, 0.5f * h);
    if (CurtainsParent) CurtainsParent->SetLocalScale(Engine::Vector3::one() * kZoomedOutScale);
    SetAlpha(BackgroundFade, 0.0f);
    if (_loadingCanvas) _loadingCanvas->SetRaycastBlocker(false);
    gameObject()->SetActive(false);
}

void LevelTransitionScreen::Show() {
    KillTweens();
    if (!_down.empty()) {
        // One index serves all three sets: 1 switches on the second object of each and switches
        // off the others. It is drawn from the size of _down, so a shorter _middle or _upper can
        // end up showing nothing.
        _decorationIndex = Engine::Random::Range(0, static_cast<int>(_down.size()));
        const auto pick = [this](std::vector<Engine::GameObject*>& set) {
            for (size_t i = 0; i < set.size(); ++i)
                if (set[i]) set[i]->SetActive(static_cast<int>(i) == _decorationIndex);
        };
        pick(_down);
        pick(_middle);
        pick(_upper);
    }
    if (BackgroundFade) Keep(Engine::DOFade(BackgroundFade, 1.0f, showDuration));
    if (downCurtainNew) Keep(Engine::DOAnchorPosY(downCurtainNew, downCurtainPosY, showDuration));
    if (upperCurtainNew) Keep(Engine::DOAnchorPosY(upperCurtainNew, upperCurtainPosY, showDuration));
    if (CurtainsParent) {
        Keep(Engine::DOAnchorPosY(CurtainsParent, 0.0f, showDuration));
        Keep(Engine::DOScale(CurtainsParent, Engine::Vector3::one(), showDuration));
    }
}

void LevelTransitionScreen::Hide() {
    StartRoutine(HideSeq());
}

Engine::Routine LevelTransitionScreen::HideSeq() {
    KillTweens();
    const float h = ScreenHeight();
    if (downCurtainNew) Keep(Engine::DOAnchorPosY(downCurtainNew, -0.5f * h, hideDuration));
    if (upperCurtainNew) Keep(Engine::DOAnchorPosY(upperCurtainNew, 0.5f * h, hideDuration));
    if (CurtainsParent)
        Keep(Engine::DOScale(CurtainsParent, Engine::Vector3::one() * kZoomedOutScale, hideDuration));
    if (BackgroundFade) Keep(Engine::DOFade(BackgroundFade, 0.0f, hideDuration));
    // Input stays blocked until the whole opening time has passed. If the routine is stopped
    // during this wait, the two steps below never run, so an old opening cannot switch off a
    // screen that has begun to close again.
    co_await Engine::WaitSeconds(hideDuration);
    if (_loadingCanvas) _loadingCanvas->SetRaycastBlocker(false);
    gameObject()->SetActive(false);
}

void LevelTransitionScreen::SetAsyncOperationHandle(std::shared_ptr<Engine::AsyncState> handle) {
    _asyncOperationHandle = std::move(handle);
    _isLevelLoading = true;
}

void LevelTransitionScreen::AsyncOperationHandleFinish() {
    // This also ends a running HideSeq, so the end of a load has to be reported before Hide;
    // reported later, it would leave the blocker on and the object active.
    StopAllRoutines();
    _isLevelLoading = false;
}

void LevelTransitionScreen::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<LevelTransitionScreen>("LevelTransitionScreen")
        .Field("showDuration", &LevelTransitionScreen::showDuration)
        .Field("hideDuration", &LevelTransitionScreen::hideDuration)
        .Field("upperCurtainNew", &LevelTransitionScreen::upperCurtainNew)
        .Field("downCurtainNew", &LevelTransitionScreen::downCurtainNew)
        .Field("CurtainsParent", &LevelTransitionScreen::CurtainsParent)
        .Field("BackgroundFade", &LevelTransitionScreen::BackgroundFade)
        .Field("upperCurtainPosY", &LevelTransitionScreen::upperCurtainPosY)
        .Field("downCurtainPosY", &LevelTransitionScreen::downCurtainPosY)
        .Field("_down", &LevelTransitionScreen::_down)
        .Field("_middle", &LevelTransitionScreen::_middle)
        .Field("_upper", &LevelTransitionScreen::_upper);
}

}  // namespace DEV::Scripts::UI
