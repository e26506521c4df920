/*
 * Makes the services that the whole game shares and stores a reference to each in the director.
 * Most get an object of their own through addService, while the fader and the feed sit on canvases
 * whose draw order comes from CanvasOrder. Feed lines and grown plants are only described here, as
 * templates that build their objects when they are instantiated.
 */
#include "content/SceneCore.hpp"

#include "content/CanvasOrder.hpp"
#include "content/SceneGrass.hpp"
#include "core/DirectorMain.hpp"
#include "core/Layers.hpp"
#include "core/services/Effects.hpp"
#include "core/services/Fader.hpp"
#include "core/services/InputController.hpp"
#include "core/services/Log.hpp"
#include "core/services/Logs.hpp"
#include "core/services/Musics.hpp"
#include "core/services/PositionShake.hpp"
#include "core/services/Sounds.hpp"
#include "core/sprites/AtlasLoader.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Deepcall {
namespace {

constexpr Vec2 FeedLineSize{600, 36};
constexpr float FeedFontSize = 26;
constexpr Color FeedOutline = Color::Hex(0x14101c);
constexpr Color LanternColor = Color::Hex(0xfff3dc);

template <class T>
T& addService(const char* name_) {
    return GameObject::Create(name_).Add<T>();
}

// The sound source sits on the service's own object, and the service is given its reference here.
template <class T>
T& addAudioService(const char* name_) {
    T& service = addService<T>(name_);
    service.pAudioSource = &service.Object().template Add<AudioSource>();
    return service;
}

void buildView(DirectorMain& director_) {
    director_.pPositionShake = &addService<PositionShake>("CameraHolder");
    // The camera is a child of the object that shakes, so it follows the shaking while its own
    // local position stays untouched.
    director_.pCamera = &director_.pPositionShake->Object().AddChild("Camera").Add<Camera>();
    director_.pLightMain = &addService<Light>("LightMain");
    director_.pLightMain->pColor = LanternColor;
    // The light has its colour but starts switched off, as the field's grass does.
    director_.pLightMain->Object().SetActive(false);
    director_.pFieldGrass = &BuildFieldGrass();
}

Fader& buildFader() {
    GameObject& object = Canvas::Create("Fader", CanvasOrder::Fader).Object();
    object.Add<Image>(nullptr, Colors::Black);
    return object.Add<Fader>();
}

// The corner decides everything that differs between the two sides: where line and plate are
// anchored, and through its x also how the text is aligned. It is captured by value because the
// template outlives this call.
Template feedLine(Vec2 corner_) {
    return Template("Log", [corner_](GameObject& object) {
        object.Add<RectTransform>().Place(corner_, {}, FeedLineSize);
        Log& line = object.Add<Log>();
        GameObject& plate = RectTransform::Create("Plate", object).Place(corner_, {}, FeedLineSize).Object();
        // Starts fully transparent, so a new line shows no plate until its alpha is raised.
        line.pPlate = &plate.Add<Image>(Assets::LoadSprite("UI", "Plaque"), Colors::White.WithAlpha(0));
        // The feed is drawn over the screens, and its plates would otherwise take the touches
        // meant for them.
        line.pPlate->pCatchesTouches = false;
        Text& text = RectTransform::Create("Text", object).Stretch().Object().Add<Text>("", FeedFontSize);
        text.pAlign = {corner_.x, 0.5f};
        text.pOutline = FeedOutline;
        line.pText = &text;
        text.pBold = true;
    });
}

Logs& buildFeed() {
    Logs& logs = Canvas::Create("Logs", CanvasOrder::Feed).Object().Add<Logs>();
    logs.pPrefab = feedLine(Anchor::BottomLeft);
    logs.pPrefabReverse = feedLine(Anchor::BottomRight);
    return logs;
}

} // namespace

// BuildScene calls this ahead of the other builders, so they find these references already set.
void BuildCore(DirectorMain& director_) {
    buildView(director_);
    director_.pInputController = &addService<InputController>("InputController");
    director_.pEffects = &addService<Effects>("Effects");
    director_.pSounds = &addAudioService<Sounds>("Sounds");
    director_.pMusics = &addAudioService<Musics>("Musics");
    director_.pAtlasLoader = &addService<AtlasLoader>("AtlasLoader");
    director_.pAtlasLoader->pDefaultImage = Assets::LoadSprite("Common", "Default");
    director_.pFader = &buildFader();
    director_.pLogs = &buildFeed();
    // The plant has a renderer and a layer but no picture yet.
    director_.pGrowedPlant = Template(
        "GrowedPlant", [](GameObject& object) { object.Add<SpriteRenderer>().pSortingLayer = SortLayer::Default; });
}

} // namespace Deepcall
