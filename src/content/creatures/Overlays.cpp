/*
 * Builds what is drawn over the field: gages, level labels, damage numbers, the gem popup, the key
 * icon, a monster's shadow and the level-up lettering. BuildOverlays makes one canvas with a
 * stretched layer for each of three managers, stores these in the director and gives two of them
 * their prefabs. Other pieces are registered by path, to be loaded by name elsewhere. The helpers
 * above it make images and texts with shared settings, so touch handling and outlines are decided
 * in one place.
 */
#include "content/creatures/Creatures.hpp"

#include "content/CanvasOrder.hpp"
#include "core/DirectorMain.hpp"
#include "core/Layers.hpp"
#include "core/services/EffectAutoDestroy.hpp"
#include "creatures/enemies/Enemy.hpp"
#include "creatures/overlays/Damages.hpp"
#include "creatures/overlays/Gages.hpp"
#include "creatures/overlays/Levels.hpp"
#include "creatures/overlays/Levevlup.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

namespace Deepcall {
namespace {

constexpr Color Ink = Color::Hex(0x1c1428);
constexpr Color EmptyGage = Color::Hex(0x4a4058);
// In the order of Defines::GageType, since the registration below uses one index for both the
// colour and the name.
constexpr Master::Column<Defines::GageType, Color, 3> GageColors{
    {Color::Hex(0x5fdc5a), Color::Hex(0xf0503c), Color::Hex(0x50a8f8)}};
constexpr Vec2 GageSize{38, 6};
// Taken off on all sides, so the bars inside a gage of 38 by 6 measure 36 by 4.
constexpr float GageRim = 1;

constexpr Vec2 TextBox{160, 48};
constexpr float LevelFontSize = 16;
constexpr float NumberFontSize = 30;
constexpr float CriticalFontSize = 40;
constexpr Color GemsColor = Color::Hex(0x9cf4ff);

constexpr float LevelUpSeconds = 3.5f;

/// The scale of the key icon between its pulses.
constexpr float KeyScale = 0.5f;

/// Nothing over the field may swallow a touch.
Image& addImage(RectTransform& rect_, const Sprite* sprite_, Color color_) {
    auto& image = rect_.Object().Add<Image>(sprite_, color_);
    image.pCatchesTouches = false;
    return image;
}

Text& addText(GameObject& parent_, Vec2 position_, float font_size_) {
    auto& text = RectTransform::Create("Text", parent_).Place(Anchor::Center, position_, TextBox).Object().Add<Text>();
    text.pFontSize = font_size_;
    text.pAlign = Anchor::Center;
    text.pOutline = Ink;
    text.pBold = true;
    return text;
}

// The object itself is the dark plate whose edge shows as the rim. Track and fill have the same
// area, and the slider is given the fill to work on.
void buildGage(GameObject& object_, Color color_) {
    addImage(object_.Add<RectTransform>().SetSize(GageSize), nullptr, Ink);
    const auto addBar = [&](const char* name, Color color) -> Image& {
        return addImage(RectTransform::Create(name, object_).Stretch(Margins::All(GageRim)), nullptr, color);
    };
    addBar("Track", EmptyGage);
    auto& slider = object_.Add<Slider>();
    slider.pFill = &addBar("Fill", color_);
    object_.Add<Gage>().pSlider = &slider;
}

void buildLevel(GameObject& object_) {
    object_.Add<RectTransform>();
    object_.Add<Level>().pLevel = &addText(object_, {}, LevelFontSize);
}

// Shared by plain and critical numbers and the gem popup, which differ in font size and text
// position.
Damage& addNumber(GameObject& object_, Vec2 text_position_, float font_size_) {
    object_.Add<RectTransform>();
    auto& number = object_.Add<Damage>();
    number.pText = &addText(object_, text_position_, font_size_);
    return number;
}

// Text and gem are centred 18 to the right and left of the middle. The gem is 32 wide and so ends
// 2 short of the middle.
void buildGemsPopup(GameObject& object_) {
    Damage& popup = addNumber(object_, {18, 0}, NumberFontSize);
    popup.pText->pText = "+1";
    popup.pText->pColor = GemsColor;
    popup.pImage = &addImage(RectTransform::Create("Gem", object_).Place(Anchor::Center, {-18, 0}, {32, 32}),
                             Assets::LoadSprite("Common", "Gem"), Colors::White);
}

/// A picture that has the art's own size when its parent has come to `parent_scale_`.
GameObject& addPicture(GameObject& parent_, const Sprite* sprite_, float parent_scale_) {
    GameObject& picture = parent_.AddChild("Picture");
    // Undoes the scale of the parent: under a key icon at 0.5 the picture gets 2, and 0.5 * 2 = 1.
    picture.SetLocalScale(1 / parent_scale_);
    picture.Add<SpriteRenderer>(sprite_).pSortingLayer = SortLayer::Balloon;
    return picture;
}

// Makes a child that fills the canvas and returns the manager component added to it.
template <class T>
T& addLayer(const char* name_, GameObject& canvas_) {
    return RectTransform::Create(name_, canvas_).Stretch().Object().Add<T>();
}

} // namespace

void BuildOverlays(DirectorMain& director_) {
    GameObject& canvas = Canvas::Create("Overlays", CanvasOrder::Overlays).Object();
    director_.pGages = &addLayer<Gages>("Gages", canvas);
    director_.pLevels = &addLayer<Levels>("Levels", canvas);
    // The prefabs are set right after the managers are created, as these have no other source for
    // them here.
    director_.pLevels->pPrefab = Template("Level", buildLevel);

    Damages& numbers = *(director_.pDamages = &addLayer<Damages>("Damages", canvas));
    numbers.pPrefab = Template("Damage", [](GameObject& object) { addNumber(object, {}, NumberFontSize); });
    numbers.pPrefabCritical = Template("Critical", [](GameObject& object) { addNumber(object, {}, CriticalFontSize); });
    numbers.pPrefabGems = Template("GemsGet", buildGemsPopup);

    // The index is captured by value, because the build function runs after the loop variable has
    // gone.
    for (int type = 0; type < GageColors.size(); ++type)
        Templates::Register(std::string("Prefabs/UI/Gage") += Defines::GageNames[type],
                            [type](GameObject& object) { buildGage(object, GageColors[type]); });
    Templates::Register("Prefabs/UI/KeyIcon", [](GameObject& object) {
        object.SetLocalScale(KeyScale);
        // The offset is in the icon's own space, so at a scale of 0.5 the picture sits 0.45 above
        // the origin.
        addPicture(object, Assets::LoadSprite("Common", "Key"), KeyScale).SetLocalPosition({0, 0.9f});
    });
    // Registered under the path from which hopping monsters load it. It lies on the decal layer,
    // apart from the bodies.
    Templates::Register(std::string(Enemy::ShadowPath), [](GameObject& object) {
        object.Add<SpriteRenderer>(Assets::LoadSprite("Field", "Shadow")).pSortingLayer = SortLayer::Decal;
    });
}

void AddLevelUpPopup(GameObject& effect_) {
    GameObject& popup = effect_.AddChild("Levelup");
    GameObject& lettering = popup.AddChild("Lettering");
    // Starts at nothing, so the lettering stays unseen until its scale is raised.
    lettering.SetLocalScale(0);
    // The inverse scale makes the picture reach the art's own size when the lettering comes to
    // FullScale.
    addPicture(lettering, Assets::LoadSprite("Effect", "LevelUpText"), Levevlup::FullScale);
    popup.Add<Levevlup>().pSpriteText = &lettering;
    // Put on the effect and not on the popup, so the whole effect shares this lifetime.
    effect_.Add<EffectAutoDestroy>(LevelUpSeconds);
}

} // namespace Deepcall
