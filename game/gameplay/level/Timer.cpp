// The countdown display's drain.
#include "game/gameplay/level/Timer.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace DEV::Scripts::Gameplay::Level {

void Timer::Awake() {
    Hide();
}

void Timer::Show() {
    if (_content) _content->SetActive(true);
}

void Timer::Hide() {
    if (_content) _content->SetActive(false);
}

Engine::Routine Timer::SetTimeAndStart(float time) {
    // The caller owns this routine, so the display may be gone before it ends.
    const Engine::Handle<Timer> alive(this);
    Show();
    // A countdown of no time (or less) is over at once; dividing by it below would never reach zero.
    float left = time > 0 ? time : 0;
    bool red = false;
    for (;;) {
        if (left == 0) {
            Hide();
            co_return;
        }
        if (_fill) _fill->SetFillAmount(Engine::Mathf::Clamp(left / time, 0, 1));
        left = Engine::Mathf::Clamp(left - Engine::Time::deltaTime(), 0, time);
        if (!red && left <= time / 3) {
            red = true;
            if (_fill) Engine::DOColor(_fill, Engine::Color::red(), left);
        }
        co_await Engine::NextFrame();
        if (!alive) co_return;
    }
}

void Timer::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<Timer>("Timer")
        .Field("_content", &Timer::_content)
        .Field("_fill", &Timer::_fill)
        .Method("Show", &Timer::Show)
        .Method("Hide", &Timer::Hide);
}

}  // namespace DEV::Scripts::Gameplay::Level
