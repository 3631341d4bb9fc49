// Kept interface state: canvases keep the shape of their trees, graphics their meshes and pixels, and the
// raycast its canvases' receivers. Each case draws a scene until everything is kept, changes one thing, and
// expects the next frame's draw list and pointer hits to be exactly those of the same scene built fresh in
// the changed state, and to differ from what was shown before the change.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

/// A frame's result: its draw list and what pointers at a few points hit.
struct Frame {
    UiDrawList list;
    // One line of text per probed point, kept even when nothing was hit, so two frames can be
    // compared point by point.
    std::vector<std::string> hits;
};

// The members are public because the case lambdas are not members of the class: they get the
// fixture by reference and reach the scene through it.
class DrawCacheTest : public UiFixture {
public:
    using UiFixture::AddImage;
    using UiFixture::raycaster;

    void SetUp() override {
        UiFixture::SetUp();
        // The sprites are made once per test and not in Build, so the kept scene and the fresh one
        // of a case draw the same sprite objects.
        sprite = Sprite::RoundedRect(32, 8);
        other = Sprite::Circle(32);
        // The camera is not part of what Clear destroys. A case that moves or zooms it leaves it
        // that way for the cases after it, so a new case placed later starts from that view.
        GameObject* cam = GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 1, -10});
        camera = cam->AddComponent<Camera>();
    }

    /// Builds the scene: a panel with a label, a fill and an icon; a popup in a group; an image under a
    /// plain transform; an overlay canvas with a masked list; a canvas showing nothing; a world-space bar.
    void Build() {
        // Whatever is drawn on the fixture's own canvas hangs under this one object, so Clear can
        // remove it and leave the canvas standing.
        scene = CreateUiObject("Scene", root);
        auto* sceneRect = static_cast<RectTransform*>(scene->transform());
        // Anchors in opposite corners with a zero size delta make the rect equal to the root's, so
        // the offsets below count from the canvas's own edges and middle.
        sceneRect->SetAnchors({0, 0}, {1, 1});
        sceneRect->SetSizeDelta({0, 0});
        // Covers x -300 to 300 and y 100 to 500 from the middle of the canvas. The anchors of the
        // label, fill and icon refer to this rect, so resizing it moves or stretches them.
        Image* panel = AddImage(sceneRect, "Panel", {0.5f, 0.5f}, {600, 400}, {0, 300});
        panel->SetSprite(sprite);
        panel->SetType(ImageType::Sliced);
        GameObject* label = CreateUiObject("Label", panel->rectTransform());
        auto* labelRect = static_cast<RectTransform*>(label->transform());
        labelRect->SetAnchors({0, 0}, {1, 1});
        labelRect->SetSizeDelta({0, 0});
        Text* text = label->AddComponent<Text>();
        // The size tag gives the 7 its own size inside a text of size 40, so the label holds
        // glyphs of two sizes.
        text->SetText("Level <size=50>7</size>");
        text->SetFontSize(40);
        text->SetAlignment(TextAnchor::MiddleCenter);
        Image* fill = AddImage(panel->rectTransform(), "Fill", {0.5f, 0}, {500, 40}, {0, 40});
        fill->SetType(ImageType::Filled);
        fill->SetFillMethod(FillMethod::Horizontal);
        // A quarter of 500 units is 125. The cases raise it to 0.75, which is 375, or fill from
        // the other end.
        fill->SetFillAmount(0.25f);
        AddImage(panel->rectTransform(), "Icon", {0, 1}, {80, 80}, {60, -60})->SetSprite(sprite);

        GameObject* popup = CreateUiObject("Popup", sceneRect);
        static_cast<RectTransform*>(popup->transform())->SetSizeDelta({400, 400});
        popup->AddComponent<CanvasGroup>();
        // Covers x -150 to 150 and y -100 to 100, so both probes at (0, 0) and (120, 0) fall on
        // it.
        AddImage(popup->transform(), "Body", {0.5f, 0.5f}, {300, 200});
        AddImage(popup->transform(), "Close", {1, 1}, {60, 60}, {-40, -40});

        // This object has a plain transform without a rect. Dot covers x -25 to 25 and Ring 35 to
        // 85, so they never overlap and each has a probe of its own.
        GameObject* plain = GameObject::Create("Plain", sceneRect);
        plain->transform()->SetLocalPosition({0, -300, 0});
        AddImage(plain->transform(), "Dot", {0.5f, 0.5f}, {50, 50})->SetColor({0, 1, 0, 1});
        AddImage(plain->transform(), "Ring", {0.5f, 0.5f}, {50, 50}, {60, 0})->SetColor({0, 0, 1, 1});

        // The list sits on the overlay: a canvas with a mask walks every frame, the others reuse their walks.
        overlay = CreateUiObject("Overlay");
        auto* overlayCanvas = overlay->AddComponent<Canvas>();
        // Above the fixture's canvas and below the blank one at 7. The re-sorting case drops it to
        // -5, and the nested canvas goes over both with 10.
        overlayCanvas->sortingOrder = 5;
        overlay->AddComponent<GraphicRaycaster>();
        // Lies over the middle of the panel, so the probe at (0, 300) meets two canvases and shows
        // which one comes first.
        AddImage(overlay->transform(), "Shade", {0.5f, 0.5f}, {200, 200}, {0, 300})
            ->SetColor({0, 0, 0, 0.5f});
        Image* list = AddImage(overlay->transform(), "List", {0.5f, 0.5f}, {300, 200}, {0, -600});
        list->gameObject()->AddComponent<RectMask2D>();
        // Row is wider and higher than its mask: it covers x -200 to 200 and y -570 to -470, while
        // List ends at x 150 and y -500. The part sticking out must be neither drawn nor hit.
        AddImage(list->rectTransform(), "Row", {0.5f, 0.5f}, {400, 100}, {0, 80});

        // A canvas showing nothing, as the labels over enemies wait asleep.
        blank = CreateUiObject("Blank");
        blank->AddComponent<Canvas>()->sortingOrder = 7;
        blank->AddComponent<GraphicRaycaster>();
        Image* tag = AddImage(blank->transform(), "Tag", {0.5f, 0.5f}, {100, 100});
        // Only the object is switched off, so the canvas and its raycaster stay enabled with
        // nothing to show until a case wakes Tag or moves an element here.
        tag->gameObject()->SetActive(false);

        {
            // The render mode has to be set before the canvas wakes, and inside this scope the
            // components do not wake yet.
            ConstructionScope building;
            bar = CreateUiObject("Bar");
            bar->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
        }
        // These are world units: the bar runs from x 0 to 2 and y 1.875 to 2.125. With no
        // projection function of its own it is drawn through the main camera, and with no
        // raycaster it changes the draw list but not the hits.
        static_cast<RectTransform*>(bar->transform())->SetSizeDelta({2, 0.25f});
        bar->transform()->SetPosition({1, 2, 0});
        AddImage(bar->transform(), "Health", {0.5f, 0.5f}, {2, 0.25f})->SetColor({1, 0, 0, 1});
    }

    // Destroys at once, so nothing of the old scene is left when Build runs next. The pointers are
    // null afterwards, and Find and Node follow them unchecked, so those two work only between
    // Build and Clear.
    void Clear() {
        for (GameObject* go : {scene, overlay, blank, bar})
            DestroyImmediate(go);
        scene = overlay = blank = bar = nullptr;
    }

    Frame Draw() {
        Frame f;
        CanvasSystem::Build(f.list);
        // The points follow the layout in Build: Shade over Panel, Body twice, Dot, Ring, and List
        // below Row. Then (170, -540) is inside Row but 20 units outside its mask, and (-240, 440)
        // is the middle of Icon.
        for (Vector2 at : {Vector2{0, 300}, Vector2{0, 0}, Vector2{120, 0}, Vector2{0, -300},
                           Vector2{60, -300}, Vector2{0, -600}, Vector2{170, -540}, Vector2{-240, 440}}) {
            // The depth is written beside the name, so a changed order shows even where the same
            // element is hit. Swapping Dot and Ring, which do not overlap, is seen only this way.
            std::string line;
            for (const RaycastResult& r : GraphicRaycaster::RaycastAll(ScreenAt(at)))
                line += r.gameObject->name() + "@" + std::to_string(r.depth) + " ";
            f.hits.push_back(line);
        }
        return f;
    }

    template <typename T>
    T* Find(const std::string& path) {
        // The paths start below the four top objects, which are tried in this order, and the first
        // match decides. If that object lacks the component the answer is null and the search does
        // not go on.
        for (GameObject* top : {scene, overlay, blank, bar})
            if (Transform* t = top->transform()->Find(path)) return t->gameObject()->GetComponent<T>();
        return nullptr;
    }
    // Finds inactive objects too, which the cases that wake Tag or Popup depend on. The top
    // objects themselves are reached through their fields.
    Transform* Node(const std::string& path) {
        for (GameObject* top : {scene, overlay, blank, bar})
            if (Transform* t = top->transform()->Find(path)) return t;
        return nullptr;
    }

    /// Draws the scene until kept, applies the change and draws again; then builds the scene fresh with the
    /// change already made and draws once, filling the frames before and after the change and the fresh one.
    void Run(const std::function<void()>& before, const std::function<void()>& change, Frame& was, Frame& now,
             Frame& fresh) {
        Build();
        // Both steps run twice in a case, once on each scene, so they must set absolute values. A
        // step that added to the camera's position, for example, would leave the two scenes in
        // different states.
        if (before) before();
        // The result is dropped: this draw only fills what is kept, so that the next one can reuse
        // it.
        Draw();
        was = Draw();  // everything kept by now
        change();
        now = Draw();
        Clear();
        Build();
        if (before) before();
        // The change is made before this scene was ever drawn, so no state kept from before the
        // change can reach the fresh frame.
        change();
        fresh = Draw();
        Clear();
    }

    std::shared_ptr<Sprite> sprite, other;
    float shift = 0;  ///< Moves what the bar's own projection answers.
    Camera* camera = nullptr;
    GameObject* scene = nullptr;
    GameObject* overlay = nullptr;
    GameObject* blank = nullptr;
    GameObject* bar = nullptr;
};

// A case that gives only a name and its two steps expects the draw list to change and the hits to
// stay the same. The flags are checked in both directions.
struct Case {
    const char* name;
    std::function<void(DrawCacheTest&)> before;  ///< Brings the scene into the state the change starts from.
    std::function<void(DrawCacheTest&)> change;
    bool drawn = true;  ///< Whether the draw list shows the change (else only the hits do).
    bool hit = false;   ///< Whether the pointer hits show it.
};

TEST_F(DrawCacheTest, TheFrameAfterAChangeShowsItAsAFreshSceneWould) {
    const std::vector<Case> cases = {
        {"text changed", nullptr, [](DrawCacheTest& t) { t.Find<Text>("Panel/Label")->SetText("Level 8"); }},
        {"text lengthened before kept elements", nullptr,
         [](DrawCacheTest& t) { t.Find<Text>("Panel/Label")->SetText("Level 12345"); }},
        {"font size changed", nullptr,
         [](DrawCacheTest& t) { t.Find<Text>("Panel/Label")->SetFontSize(30); }},
        {"alignment changed", nullptr,
         [](DrawCacheTest& t) { t.Find<Text>("Panel/Label")->SetAlignment(TextAnchor::LowerLeft); }},
        {"text colour changed", nullptr,
         [](DrawCacheTest& t) {
             t.Find<Text>("Panel/Label")->SetColor({1, 1, 0, 1});
         }},
        {"colour changed", nullptr,
         [](DrawCacheTest& t) {
             t.Find<Image>("Plain/Dot")->SetColor({1, 0, 1, 1});
         }},
        {"tint changed", nullptr,
         [](DrawCacheTest& t) {
             t.Find<Image>("Plain/Dot")->SetTint({0.5f, 0.5f, 0.5f, 1});
         }},
        {"sprite swapped", nullptr,
         [](DrawCacheTest& t) { t.Find<Image>("Panel/Icon")->SetSprite(t.other); }},
        {"sprite removed", nullptr,
         [](DrawCacheTest& t) { t.Find<Image>("Panel/Icon")->SetSprite(nullptr); }},
        {"fill amount changed", nullptr,
         [](DrawCacheTest& t) { t.Find<Image>("Panel/Fill")->SetFillAmount(0.75f); }},
        {"fill origin changed", nullptr,
         [](DrawCacheTest& t) {
             // The fill spans x -250 to 250, so the filled quarter moves from the left 125 units
             // to the right 125.
             t.Find<Image>("Panel/Fill")->SetFillOrigin(static_cast<int>(OriginHorizontal::Right));
         }},
        {"image type changed", nullptr,
         [](DrawCacheTest& t) { t.Find<Image>("Panel")->SetType(ImageType::Simple); }},
        {"sliced centre dropped", nullptr,
         [](DrawCacheTest& t) { t.Find<Image>("Panel")->SetFillCenter(false); }},
        {"parent resized", nullptr,
         [](DrawCacheTest& t) {
             // The panel's top left corner goes from (-300, 500) to (-350, 450), which takes
             // Icon's middle from (-240, 440) to (-290, 390). The probe there then misses the
             // icon, though nobody touched the icon itself.
             t.Find<Image>("Panel")->rectTransform()->SetSizeDelta({700, 300});
         },
         true, true},
        {"element moved", nullptr,
         [](DrawCacheTest& t) {
             t.Find<Image>("Panel/Icon")->rectTransform()->SetAnchoredPosition({200, -50});
         },
         true, true},
        // A moved element keeps its colours and texture coordinates only while its mesh, tint and opacity
        // hold: each of these changes along with a move.
        {"element moved and tinted at once", nullptr,
         [](DrawCacheTest& t) {
             Image* icon = t.Find<Image>("Panel/Icon");
             icon->rectTransform()->SetAnchoredPosition({200, -50});
             icon->SetTint({0.5f, 0.25f, 1, 1});
         },
         true, true},
        {"parent moved and its element recoloured at once", nullptr,
         [](DrawCacheTest& t) {
             // Dot now covers x 75 to 125 and Ring 135 to 185, around y -250, so the probes at y
             // -300 miss both.
             t.Node("Plain")->SetLocalPosition({100, -250, 0});
             t.Find<Image>("Plain/Dot")->SetColor({1, 0, 1, 1});
         },
         true, true},
        {"element moved while it fills", nullptr,
         [](DrawCacheTest& t) {
             Image* fill = t.Find<Image>("Panel/Fill");
             // The fill's middle rises from y 140 to 160, where no probe lies, so the hits stay
             // the same.
             fill->rectTransform()->SetAnchoredPosition({0, 60});
             fill->SetFillAmount(0.75f);
         },
         true, false},
        {"parent moved while its group fades", nullptr,
         [](DrawCacheTest& t) {
             // Body now covers x -110 to 190 and y -60 to 140. The probes at (0, 0) and (120, 0)
             // are still inside, so this move changes the picture but not the hits.
             t.Node("Popup")->SetLocalPosition({40, 40, 0});
             t.Node("Popup")->gameObject()->GetComponent<CanvasGroup>()->SetAlpha(0.5f);
         },
         true, false},
        {"parent moved", nullptr,
         [](DrawCacheTest& t) {
             t.Node("Plain")->SetLocalPosition({100, -250, 0});
         },
         true, true},
        {"parent scaled from zero to one",
         [](DrawCacheTest& t) {
             // The scene is first kept while the popup has no area, so nothing usable is stored
             // for its elements and they must be worked out anew when the scale returns.
             t.Node("Popup")->SetLocalScale({0, 0, 1});
         },
         [](DrawCacheTest& t) {
             t.Node("Popup")->SetLocalScale({1, 1, 1});
         },
         true, true},
        {"parent scaled to zero", nullptr,
         [](DrawCacheTest& t) {
             // One axis at zero is enough to flatten the popup: its elements must disappear from
             // the hits as well as from the picture.
             t.Node("Popup")->SetLocalScale({1, 0, 1});
         },
         true, true},
        {"scaled nearly to nothing in two steps", nullptr,
         [](DrawCacheTest& t) {
             t.Node("Popup")->SetLocalScale({1e-4f, 1e-4f, 1});
             // The two scales multiply to 1e-8, so Body's 300 units shrink to 3e-6, while Close,
             // under the popup's scale alone, keeps 0.006 of its 60.
             t.Node("Popup/Body")->SetLocalScale({1e-4f, 1e-4f, 1});
         },
         true, true},
        {"mirrored where reversed graphics take no hits",
         [](DrawCacheTest& t) { t.raycaster->ignoreReversedGraphics = true; },
         [](DrawCacheTest& t) {
             // Body is centred, so mirrored it still covers the same probes. The hits go away only
             // because the raycaster was told to ignore reversed graphics.
             t.Node("Popup/Body")->SetLocalScale({-1, 1, 1});
         },
         true, true},
        {"plain parent scaled from zero",
         [](DrawCacheTest& t) {
             t.Node("Plain")->SetLocalScale({0, 1, 1});
         },
         [](DrawCacheTest& t) {
             t.Node("Plain")->SetLocalScale({1, 1, 1});
         },
         true, true},
        {"plain parent scaled to zero", nullptr,
         [](DrawCacheTest& t) {
             t.Node("Plain")->SetLocalScale({1, 0, 1});
         },
         true, true},
        {"group alpha changed", nullptr,
         [](DrawCacheTest& t) {
             // Opacity does not touch the hits: here and in the next case, where alpha is 0, the
             // pointer results must stay as they were.
             t.Node("Popup")->gameObject()->GetComponent<CanvasGroup>()->SetAlpha(0.5f);
         }},
        {"group faded out", nullptr,
         [](DrawCacheTest& t) { t.Node("Popup")->gameObject()->GetComponent<CanvasGroup>()->SetAlpha(0); }},
        {"group stops blocking", nullptr,
         [](DrawCacheTest& t) {
             // The reverse of fading: the draw list must stay identical while the popup's elements
             // stop answering pointers.
             t.Node("Popup")->gameObject()->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         },
         false, true},
        {"group switched off",
         [](DrawCacheTest& t) {
             // With the alpha Build leaves, switching the group off would change nothing to see,
             // so it is faded first.
             t.Node("Popup")->gameObject()->GetComponent<CanvasGroup>()->SetAlpha(0.25f);
         },
         [](DrawCacheTest& t) {
             t.Node("Popup")->gameObject()->GetComponent<CanvasGroup>()->SetEnabled(false);
         }},
        {"object deactivated", nullptr,
         [](DrawCacheTest& t) { t.Node("Popup")->gameObject()->SetActive(false); }, true, true},
        {"object activated", [](DrawCacheTest& t) { t.Node("Popup")->gameObject()->SetActive(false); },
         [](DrawCacheTest& t) { t.Node("Popup")->gameObject()->SetActive(true); }, true, true},
        {"plain parent deactivated", nullptr,
         [](DrawCacheTest& t) { t.Node("Plain")->gameObject()->SetActive(false); }, true, true},
        {"graphic disabled", nullptr,
         [](DrawCacheTest& t) { t.Find<Image>("Popup/Body")->SetEnabled(false); }, true, true},
        {"graphic enabled", [](DrawCacheTest& t) { t.Find<Image>("Popup/Body")->SetEnabled(false); },
         [](DrawCacheTest& t) { t.Find<Image>("Popup/Body")->SetEnabled(true); }, true, true},
        {"raycast target switched off", nullptr,
         [](DrawCacheTest& t) { t.Find<Image>("Popup/Body")->SetRaycastTarget(false); }, false, true},
        {"siblings reordered", nullptr, [](DrawCacheTest& t) { t.Node("Popup")->SetAsFirstSibling(); }, true,
         true},
        {"plain siblings reordered", nullptr,
         [](DrawCacheTest& t) { t.Node("Plain/Ring")->SetAsFirstSibling(); }, true, true},
        {"element reparented", nullptr,
         [](DrawCacheTest& t) { t.Node("Panel/Icon")->SetParent(t.Node("Popup"), false); }, true, true},
        {"element added", nullptr,
         [](DrawCacheTest& t) {
             // Badge lies around (-170, -170), where no probe is. The hits change because Dot and
             // Ring come after the popup, so one more graphic before them shifts their depth.
             t.AddImage(t.Node("Popup"), "Badge", {0, 0}, {40, 40}, {30, 30})->SetColor({1, 1, 1, 1});
         },
         true, true},
        {"graphic added to a drawn object", nullptr,
         [](DrawCacheTest& t) { t.Node("Popup")->gameObject()->AddComponent<Image>(); }, true, true},
        {"graphic removed", nullptr,
         [](DrawCacheTest& t) {
             Image* body = t.Find<Image>("Popup/Body");
             // Only the graphic goes. Its object and transform stay in the tree, so the tree's
             // shape alone does not show the change.
             body->gameObject()->RemoveComponentImmediate(body);
         },
         true, true},
        {"group added", nullptr,
         [](DrawCacheTest& t) {
             t.Node("Plain")->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
         }},
        {"mask added", nullptr,
         [](DrawCacheTest& t) { t.Node("Popup")->gameObject()->AddComponent<RectMask2D>(); }},
        {"mask moved", nullptr,
         [](DrawCacheTest& t) {
             // List now covers x -110 to 190 and y -720 to -520, and Row moves along with it. The
             // probe at (170, -540), cut off by the mask before, now lands inside both.
             t.Find<Image>("List")->rectTransform()->SetAnchoredPosition({40, -620});
         },
         true, true},
        {"canvases re-sorted", nullptr,
         [](DrawCacheTest& t) { t.overlay->GetComponent<Canvas>()->sortingOrder = -5; }, true, true},
        {"element woken on a canvas showing nothing", nullptr,
         [](DrawCacheTest& t) { t.Node("Tag")->gameObject()->SetActive(true); }, true, true},
        {"element moved onto a canvas showing nothing", nullptr,
         [](DrawCacheTest& t) { t.Node("Panel/Icon")->SetParent(t.blank->transform(), false); }, true, true},
        {"canvas disabled", nullptr,
         [](DrawCacheTest& t) { t.overlay->GetComponent<Canvas>()->SetEnabled(false); }, true, true},
        {"raycaster disabled", nullptr,
         [](DrawCacheTest& t) { t.overlay->GetComponent<GraphicRaycaster>()->SetEnabled(false); }, false,
         true},
        {"raycaster added",
         [](DrawCacheTest& t) {
             t.overlay->GetComponent<GraphicRaycaster>()->gameObject()->RemoveComponentImmediate(
                 t.overlay->GetComponent<GraphicRaycaster>());
         },
         [](DrawCacheTest& t) { t.overlay->AddComponent<GraphicRaycaster>(); }, false, true},
        {"nested canvas sorts alone",
         [](DrawCacheTest& t) { t.Node("Popup")->gameObject()->AddComponent<Canvas>(); },
         [](DrawCacheTest& t) {
             auto* nested = t.Node("Popup")->gameObject()->GetComponent<Canvas>();
             // These are plain fields with no setter to announce the change, so it has to be
             // noticed from their values when the next frame is drawn.
             nested->overrideSorting = true;
             nested->sortingOrder = 10;
         },
         true, true},
        {"group above a canvas sorting alone faded",
         [](DrawCacheTest& t) {
             auto* nested = t.Node("Popup")->gameObject()->AddComponent<Canvas>();
             nested->overrideSorting = true;
             nested->sortingOrder = 10;
             // The group sits above a canvas that has its own layer, so its fading has to reach
             // across the border between the two.
             t.scene->AddComponent<CanvasGroup>();
         },
         [](DrawCacheTest& t) { t.scene->GetComponent<CanvasGroup>()->SetAlpha(0.5f); }},
        {"nested canvas disabled",
         [](DrawCacheTest& t) { t.Node("Popup")->gameObject()->AddComponent<Canvas>(); },
         [](DrawCacheTest& t) { t.Node("Popup")->gameObject()->GetComponent<Canvas>()->SetEnabled(false); },
         true, true},
        {"screen resized", nullptr, [](DrawCacheTest&) { Screen::SetSize(720, 1280); }, true, true},
        {"camera moved", nullptr,
         [](DrawCacheTest& t) {
             t.camera->transform()->SetPosition({0.5f, 1, -8});
         }},
        {"camera zoomed", nullptr, [](DrawCacheTest& t) { t.camera->SetFieldOfView(30); }},
        {"bar moved", nullptr,
         [](DrawCacheTest& t) {
             t.bar->transform()->SetPosition({-1, 2, 0});
         }},
        {"own projection answering differently",
         [](DrawCacheTest& t) {
             t.shift = 0;
             // The function reads the shift through the fixture, so its answers change while the
             // canvas, the bar and the function itself stay the same. The bar's edges go from 0
             // and 200 pixels to 50 and 250.
             t.bar->GetComponent<Canvas>()->worldToScreen = [&t](const Vector3& w) {
                 return Vector3{w.x * 100 + t.shift, w.y * 100, 0};
             };
         },
         [](DrawCacheTest& t) { t.shift = 50; }},
        {"bar projected by its own function", nullptr,
         [](DrawCacheTest& t) {
             // Takes the bar from the camera's projection to this one: x 0 to 2 becomes 270 to 470
             // pixels.
             t.bar->GetComponent<Canvas>()->worldToScreen = [](const Vector3& w) {
                 return Vector3{w.x * 100 + 270, w.y * 100, 0};
             };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A size set by a change lasts through the fresh build of the same case, so it is put back
        // between cases and not inside Run.
        Screen::SetSize(540, 960);
        Frame was, now, fresh;
        // A missing first step is passed on as an empty function, which Run checks for. Wrapping
        // it in the lambda would hide that, and calling the empty function inside would throw.
        Run(
            c.before ? std::function<void()>([&] { c.before(*this); }) : nullptr, [&] { c.change(*this); },
            was, now, fresh);
        Screen::SetSize(540, 960);
        // The raycaster belongs to the fixture and outlives the scene, so a case that turned this
        // on must not pass it to the next.
        raycaster->ignoreReversedGraphics = false;
        EXPECT_TRUE(SameDrawList(now.list, fresh.list));
        EXPECT_EQ(now.hits, fresh.hits);
        // Without this, a change that shows nowhere would pass the comparison above and prove
        // nothing. Comparing with the flag also fails a case whose picture changes when it should
        // not.
        EXPECT_EQ(!SameDrawList(was.list, now.list), c.drawn);
        EXPECT_EQ(was.hits != now.hits, c.hit);
    }
}

TEST_F(DrawCacheTest, ElementsMadeInAConstructionBatchShowBeforeTheyWake) {
    // Drawing in the middle of building a prefab is what the walk always did with what it found there.
    UiDrawList list;
    AddImage(root, "Kept", {0.5f, 0.5f}, {100, 100});
    // The object is in the tree before the first draw but has no graphic, so the walk is kept
    // without it and only Kept's four vertices are listed.
    GameObject* later = CreateUiObject("Later", root);
    CanvasSystem::Build(list);
    ASSERT_EQ(list.vertices.size(), 4u);
    {
        ConstructionScope building;
        Image* fresh = later->AddComponent<Image>();
        ASSERT_FALSE(fresh->awoken());
        CanvasSystem::Build(list);
        // The image counts as soon as it is on the object, though it has not woken: a second quad
        // makes eight vertices.
        EXPECT_EQ(list.vertices.size(), 8u);
        later->SetActive(false);  // no message: nothing has woken yet
        CanvasSystem::Build(list);
        EXPECT_EQ(list.vertices.size(), 4u);
    }
    // The scope has closed with the object inactive, so its image must stay out of the list.
    CanvasSystem::Build(list);
    EXPECT_EQ(list.vertices.size(), 4u);
}

TEST_F(DrawCacheTest, AClearedGlyphAtlasRebuildsTheLabelsKeptBeforeIt) {
    // A face of its own, so filling its atlas disturbs no other test.
    auto font = Font::Load(std::string(JB_DATA_DIR) + "/fonts/DejaVuSans.ttf");
    ASSERT_TRUE(font);
    GameObject* go = CreateUiObject("Label", root);
    static_cast<RectTransform*>(go->transform())->SetSizeDelta({400, 100});
    Text* label = go->AddComponent<Text>();
    label->SetFont(font);
    label->SetText("AB");
    UiDrawList list;
    CanvasSystem::Build(list);
    ASSERT_EQ(list.vertices.size(), 8u);
    // Copied out because the next Build fills the same list again. They are the A's old place in
    // the atlas, needed below to show that it moved.
    const float firstU = list.vertices[0].u, firstV = list.vertices[0].v;
    const uint32_t generation = font->atlasGeneration();
    // Huge glyphs overflow the atlas, which is cleared and filled again from the start.
    GameObject* bigGo = CreateUiObject("Big", root);
    static_cast<RectTransform*>(bigGo->transform())->SetSizeDelta({4000, 4000});
    Text* big = bigGo->AddComponent<Text>();
    big->SetFont(font);
    big->SetFontSize(900);
    // These 24 letters leave out A and B, so only the label itself asks for those two.
    big->SetText("QWERTYUIOPSDFGHJKLZXCVNM");
    CanvasSystem::Build(list);
    // If the atlas had not been cleared, the rest of the test would pass without checking
    // anything, so it stops here.
    ASSERT_NE(font->atlasGeneration(), generation);
    // With the big text hidden the next frame holds only the label. Its text, size and place have
    // not changed, so the new atlas generation is the one reason to rebuild it.
    bigGo->SetActive(false);
    CanvasSystem::Build(list);
    // The label's quads carry the glyphs' places in the atlas as it is now.
    const TextLayoutResult fresh = LayoutText(
        *font, "AB",
        [&] {
            TextLayoutSettings s;
            // The label never sets a font size, so this must equal the default of Text. With
            // another size the layout would look up other glyphs and the comparison would fail.
            s.fontSize = 40;
            s.rect = label->rectTransform()->rect();
            return s;
        }(),
        canvas->scaleFactor());
    ASSERT_EQ(list.vertices.size(), 8u);
    ASSERT_EQ(fresh.glyphs.size(), 2u);
    // Proves that stale coordinates would be caught: had the A landed in its old place again, a
    // label that was not rebuilt could pass the loop below.
    ASSERT_FALSE(fresh.glyphs[0].uvMin.x == firstU && fresh.glyphs[0].uvMin.y == firstV);  // the A moved
    for (int g = 0; g < 2; ++g) {
        // A glyph takes four vertices and its first one carries uvMin, so the A is checked at
        // vertex 0 and the B at vertex 4.
        EXPECT_FLOAT_EQ(list.vertices[g * 4].u, fresh.glyphs[g].uvMin.x);
        EXPECT_FLOAT_EQ(list.vertices[g * 4].v, fresh.glyphs[g].uvMin.y);
    }
}

}  // namespace
}  // namespace uitest
