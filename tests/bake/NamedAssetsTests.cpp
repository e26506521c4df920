/*
 * Looks through the finished assets with the game's own loaders, from sprites and templates to
 * sounds. `named` turns table columns into asset names, expectDrawn reads a sprite's pixels back
 * and judges them, and Distinct catches two names with the same content. Tests on templates create
 * each object, walk through its renderers, images, particles and animations, and destroy it again.
 * Recordings are decoded with sox so that their length and peak can be measured.
 */
#include "bake/audio/Process.hpp"
#include "bake/audio/Samples.hpp"
#include "bake/common/Files.hpp"
#include "core/sprites/AtlasAnim.hpp"
#include "core/sprites/AtlasAttachment.hpp"
#include "core/state/GameItem.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/ui/Image.hpp"
#include "masterdata/Addon.hpp"
#include "masterdata/Avatar.hpp"
#include "masterdata/Container.hpp"
#include "masterdata/Defines.hpp"
#include "masterdata/Effect.hpp"
#include "masterdata/Enemy.hpp"
#include "masterdata/Hero.hpp"
#include "masterdata/Music.hpp"
#include "masterdata/Npc.hpp"
#include "masterdata/Plant.hpp"
#include "masterdata/Skill.hpp"
#include "masterdata/Sound.hpp"
#include "masterdata/TileLight.hpp"
#include "masterdata/Treasure.hpp"
#include "masterdata/Weapon.hpp"
#include "support/GameTest.hpp"
#include "world/home/WallJoint.hpp"

#include <cstring>
#include <set>

namespace Deepcall::Testing {
namespace {

using Names = std::vector<std::string>;

/// Each key of a table's column, put into `pattern`.
Names named(std::string_view pattern, const auto& keys) {
    Names names;
    for (const std::string_view key : keys)
        if (!key.empty())
            names.push_back(fmt::format(fmt::runtime(pattern), key));
    return names;
}

/// Fails when two different names come with the same content.
class Distinct {
public:
    // The first name to bring some content keeps it, and a later one is compared with that. The
    // same name may come twice with the same content, which some callers rely on.
    void Add(const std::string& name, std::string content) {
        EXPECT_EQ(mNames.try_emplace(std::move(content), name).first->second, name) << "cannot be told apart";
    }

private:
    std::map<std::string, std::string> mNames;
};

/// Looks at the baked assets as the running game finds them. What is missing is logged, which fails the test.
class NamedAssets : public GameTest {
protected:
    /// More than a blank, the stand-in, or a box or letter in a few colours. Answers its pixels.
    std::string expectDrawn(const Sprite* sprite, std::size_t leastColours = 5) {
        if (!sprite) {
            ADD_FAILURE() << "no sprite";
            return {};
        }
        // Reading a texture back is costly, and many sprites share a sheet, so its pixels are
        // fetched once and kept.
        const auto [sheet, isNew] = mSheets.try_emplace(sprite->texture);
        if (isNew)
            sheet->second = sprite->texture->Pixels();
        const glm::ivec2 corner(sprite->area.min);
        const glm::ivec2 size(sprite->Size());
        Picture picture(size.x, size.y);
        // Pasting the sheet at the negative corner cuts the sprite out. For a corner at (64, 32),
        // the sheet's pixel (64, 32) lands on (0, 0), and the rest falls outside the picture.
        picture.Paste(sheet->second, -corner.x, -corner.y);

        std::string bytes;
        std::set<std::string> colours;
        for (const Color32 pixel : picture.pixels) {
            // Clear pixels are written alike whatever colour they hide, so invisible differences
            // neither tell two pictures apart nor add to the colours.
            const std::string colour =
                pixel.a == 0 ? "" : fmt::format("{} {} {} {}", pixel.r, pixel.g, pixel.b, pixel.a);
            bytes += colour + ',';
            colours.insert(colour);
        }
        // A clear rim left out of the sheet is still part of the picture.
        if (sprite->BoxBounds() != sprite->Bounds())
            colours.insert("");
        EXPECT_GE(colours.size(), leastColours) << sprite->name;
        EXPECT_NE(sprite, Director().pAtlasLoader->pDefaultImage);
        return bytes;
    }

    void expectDistinctPictures(std::string_view atlas, const Names& names) {
        Distinct pictures;
        for (const std::string& name : names)
            pictures.Add(name, expectDrawn(Assets::LoadSprite(atlas, name)));
    }

    /// Whatever the object and its children can show.
    void expectDressed(GameObject& object) {
        // Parts of an object may be simple shapes, so two colours are enough here. A wholly clear
        // or one-coloured sprite still fails.
        constexpr std::size_t NotBlank = 2;
        const auto expectIfAny = [&](const Sprite* sprite) {
            // The null test comes first, which keeps null out of the set. A sprite shared by many
            // objects is judged at its first appearance.
            if (sprite && mSeen.insert(sprite).second)
                expectDrawn(sprite, NotBlank);
        };
        for (const SpriteRenderer* renderer : object.GetAllInChildren<SpriteRenderer>())
            expectIfAny(renderer->pSprite);
        for (const Image* image : object.GetAllInChildren<Image>()) {
            // A figure holds the stand-in until it is given a name.
            const auto* figure = image->Object().Get<AtlasAttachment>();
            if (!figure || !figure->pImageName.empty())
                expectIfAny(image->pSprite);
        }
        for (const ParticleSystem* system : object.GetAllInChildren<ParticleSystem>())
            std::ranges::for_each(system->pSettings.frames, expectIfAny);
        for (const AtlasAnim* anim : object.GetAllInChildren<AtlasAnim>()) {
            // An animation that starts on a cell outside its own list would begin with a picture
            // that the loop below never checks.
            EXPECT_THAT(anim->pCellNames, testing::Contains(anim->pInitialCellName));
            for (const std::string& cell : anim->pCellNames)
                expectIfAny(anim->pAtlas->Find(AtlasLoader::SpriteName(anim->pImageName, cell)));
        }
    }

private:
    // Holding the shared pointer as the key keeps a texture alive, so its address cannot pass to
    // another one while the pixels are cached.
    std::map<std::shared_ptr<Texture>, Picture> mSheets;
    std::set<const Sprite*> mSeen;
};

TEST_F(NamedAssets, EveryItemSkillCropChestAndPortraitHasItsOwnPicture) {
    Names items = named("{}", Master::Container::Names);
    using enum Master::Item::Category;
    for (const Master::Addon::Type type : Master::Addon::Orders)
        items.push_back(GameItem::LoadSpriteStatic(Addon, type)->name);
    for (const GameItem::Category category : {Soul, Resource, Weapon, Helm, Armor, Legs, Acc}) {
        // The first row of the weapons stands for skills, and is no item.
        for (int model = category == Weapon ? 1 : 0; GameItem::IsKnownKind(category, model); ++model)
            items.push_back(GameItem::LoadSpriteStatic(category, model)->name);
    }
    expectDistinctPictures("Item", items);
    expectDistinctPictures("Skill", named("{}", Master::Skill::Names));
    expectDistinctPictures("Plant", named("Growed{}", Master::Plant::Names));
    expectDistinctPictures("Avatar", named("{}", Master::Avatar::Names));
    for (const char* lid : {"Chest_{}01", "Chest_{}02"})
        expectDistinctPictures("Field", named(lid, Master::Treasure::ImageNames));
}

// Tries each combination of joined sides and collects the pieces that the game would pick, then
// checks them together at the end.
TEST_F(NamedAssets, WallsAndFencesHaveAPieceForEveryWayOfJoining) {
    using enum Master::Addon::Category;
    for (const Master::Addon::Type type : Master::Addon::Orders) {
        expectDrawn(Assets::LoadSprite("Item", Master::Addon::Names[type])); // As a drop.
        const Master::Addon::Category category = Master::Addon::Categories[type];
        if (category != Wall && category != WallShort && category != Fence)
            continue;
        // A fence takes its quarters from the wall sprites. Walls take theirs from the ceiling
        // sprites and need a face besides, which is added below.
        const auto loadQuarter = category == Fence ? GameItem::LoadWallSpriteStatic : GameItem::LoadCeilSpriteStatic;
        std::set<const Sprite*> pieces;
        // Each bit stands for one direction of WallJoint::Steps, so counting up to 1 << size
        // covers every mix of neighbours; two directions would give the four values 0 to 3.
        for (unsigned sides = 0; sides < 1u << WallJoint::Steps.size(); ++sides) {
            const WallJoint joint{sides};
            for (int quarter = 1; quarter <= 4; ++quarter)
                pieces.insert(loadQuarter(type, joint.GetQuarterCell(quarter)));
            if (category != Fence)
                pieces.insert(GameItem::LoadWallSpriteStatic(type, joint.GetFaceCell(category == WallShort)));
        }
        // Many joints share a piece, and the set has reduced them to one each. Pieces may be
        // plain, so two colours are enough, and they need not differ from one another.
        for (const Sprite* piece : pieces)
            expectDrawn(piece, 2);
    }
}

TEST_F(NamedAssets, EveryCreatureHasItsOwnFigureThatTurnsAndWalks) {
    // Asks for three steps in each facing and compares them within one creature. \"Blob\" with
    // \"D\" gives Blob_D1, Blob_D2 and Blob_D3, while a hero with four facings has twelve cells.
    const auto expectWalks = [this](std::string_view atlas, std::string_view key, std::string_view facings) {
        Names cells;
        for (const char facing : facings)
            for (int step = 1; step <= 3; ++step)
                cells.push_back(fmt::format("{}_{}{}", key, facing, step));
        expectDistinctPictures(atlas, cells);
    };
    for (const std::string_view key : Master::Hero::Names)
        expectWalks("Hero", key, "DULR");
    // Monsters are not asked for cells facing right, and the three named here have just the one
    // facing.
    for (const std::string_view key : Master::Enemy::Names)
        expectWalks("Enemy", key, key == "Blob" || key == "DeathTrap" || key == "FreshWall" ? "D" : "DUL");
    // The calls above compare a creature with itself, so these compare the creatures of a table
    // with each other, by the second step facing down.
    expectDistinctPictures("Hero", named("{}_D2", Master::Hero::Names));
    expectDistinctPictures("Enemy", named("{}_D2", Master::Enemy::Names));
    expectDistinctPictures("Npc", named("{}_D2", Master::Npc::Names));
}

TEST_F(NamedAssets, MonstersHaveTheCellsOfTheirAttacksInEveryFacing) {
    // Braces mark the place of the facing. \"A{}1\" becomes AD1, AU1 and AL1, while \"A1\" is one
    // cell for all facings.
    const std::pair<std::string_view, Names> extras[]{
        {"Blob", {"A1", "A2", "A3", "A4", "A5"}},
        {"Cyclops", {"{}4"}},
        {"DeathFrog", {"A{}1", "A{}2", "J{}1", "J{}2"}},
        {"DeathTrap", {"A1", "A2", "A3", "A4"}},
        {"GrimReaper", {"A{}1", "A{}2"}},
        {"Kentauros", {"A{}"}},
        {"OrcArcher", {"A{}"}},
        {"Phoenix", {"A{}1", "A{}2", "A{}3", "A{}4"}},
        {"SandReaper", {"A{}1", "A{}2"}},
        {"SkeletonSoldier", {"A{}1", "A{}2"}},
    };
    for (const auto& [key, cells] : extras) {
        Names names;
        // A cell without braces comes out three times under the same name, as fmt ignores the
        // unused argument. Distinct accepts that, since name and content both agree.
        for (const std::string& cell : cells)
            std::ranges::copy(named(AtlasLoader::SpriteName(key, cell), Names{"D", "U", "L"}),
                              std::back_inserter(names));
        expectDistinctPictures("Enemy", names);
    }
}

TEST_F(NamedAssets, EveryKindHasATemplateAndEveryTemplateItsPictures) {
    // Starting from the tables finds a kind that has no template. The loop over Templates::Paths()
    // goes the other way and also reaches templates that no table names.
    for (const Names& paths :
         {named("Prefabs/Hero/Hero{}", Master::Hero::Names), named("Prefabs/Enemy/Enemy{}", Master::Enemy::Names),
          named("Prefabs/Npc/Npc{}", Master::Npc::Names), named("Prefabs/Effect/Effect{}", Master::Effect::Names),
          named("Prefabs/TileLight/TileLight{}", Master::TileLight::Names),
          named("Prefabs/UI/Gage{}", Defines::GageNames)})
        std::ranges::for_each(paths, Templates::Load);

    for (const std::string& path : Templates::Paths()) {
        SCOPED_TRACE(path);
        GameObject& object = Templates::Load(path).Instantiate();
        expectDressed(object);
        // Without this the objects would pile up in the scene, whose own root is examined last.
        object.Destroy();
    }
    expectDressed(Scene::Current().Root());
}

// Describes an effect by its particle layers in order, each with its first frame, its duration and
// its placement, and expects no two descriptions to be the same.
TEST_F(NamedAssets, NoTwoEffectsAreMadeOfTheSameLayers) {
    Distinct effects;
    for (const std::string& name : named("{}", Master::Effect::Names)) {
        GameObject& effect = Templates::Load("Prefabs/Effect/Effect" + name).Instantiate();
        std::string layers;
        for (const ParticleSystem* system : effect.GetAllInChildren<ParticleSystem>()) {
            const ParticleSettings& settings = system->pSettings;
            // Mapping one point with unequal coordinates shows turns and mirrorings as well as
            // shifts. A quarter turn to the left takes (1, 2) to (-2, 1), and swapping the axes
            // gives (2, 1).
            const Vec2 slant = system->Object().LocalToWorld().Point({1, 2});
            layers += fmt::format("{} {} {} {};", settings.frames.front()->name, settings.duration, slant.x, slant.y);
        }
        // The description is already copied into the string, so the object can go before the
        // comparison.
        effect.Destroy();
        // These two are the upward flash, turned by what carries it.
        if (name != "WeaponFlashDown" && name != "WeaponFlashRight")
            effects.Add(name, layers);
    }
}

TEST_F(NamedAssets, AHeldWeaponIsItsOwnAndExtendsLeftOfItsGripAsFarAsItReaches) {
    using enum Master::Weapon::Category;
    Distinct pictures;
    for (const Master::Weapon::Type type : Master::Weapon::Orders) {
        if (Master::Weapon::Categories[type] == Skill || Master::Weapon::Categories[type] == Bow)
            continue;
        const Sprite* sprite = Assets::LoadSprite("Weapon", Master::Weapon::Names[type]);
        // Stops the test here, because the lines below read through the pointer.
        ASSERT_TRUE(sprite);
        pictures.Add(sprite->name, expectDrawn(sprite));
        // The grip lies at the origin, so the left edge is negative and its opposite is the reach.
        // An edge at -1.5 fits a range from 1.25 to 1.75.
        EXPECT_NEAR(-sprite->Bounds().min.x, Master::Weapon::ShortRanges[type], 0.25) << sprite->name;
    }
}

// Has sox turn a recording into raw 32-bit floats, which it chooses by the .f32 ending. Such a
// file has no header, so its size alone gives the number of samples: 8 bytes make 2.
Bake::Samples decode(const std::string& file) {
    const TempFolder folder;
    const std::string raw = folder.Path() + "/decoded.f32";
    Bake::RunProgram({"sox", file, raw}, folder.Path() + "/log");
    const std::string bytes = Bake::ReadFile(raw);
    Bake::Samples samples(bytes.size() / sizeof(float));
    // Copying the bytes avoids reading a string's characters through a float pointer, which the
    // language does not allow.
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

TEST_F(NamedAssets, EverySoundAndTuneIsItsOwnAndNeitherSilentNorClipped) {
    // The least lengths count samples, not frames. Tunes are in stereo, so their 45 seconds are
    // doubled, while sounds need 0.02 seconds of a single channel.
    const std::pair<Names, std::size_t> kinds[]{
        {named("Sounds/{}", Master::Sound::Names), Bake::FramesIn(0.02)},
        {named("Musics/Music{}", Master::Music::Names), Bake::FramesIn(45) * Bake::Stereo},
    };
    Distinct recordings;
    std::size_t count = 0;
    for (const auto& [paths, leastSamples] : kinds) {
        for (const std::string& path : paths) {
            SCOPED_TRACE(path);
            const std::string file = Assets::FilePath(path, ".ogg");
            const Bake::Samples samples = decode(file);
            EXPECT_GE(samples.size(), leastSamples);
            // The lower bound catches silence and the upper one a recording that touches full
            // scale, where clipping would begin.
            EXPECT_THAT(Bake::Peak(samples), testing::AllOf(testing::Gt(0.05f), testing::Lt(0.99f)));
            // Compares the encoded files byte by byte, not the decoded samples.
            recordings.Add(path, Bake::ReadFile(file));
        }
        count += paths.size();
    }
    // The loop has already opened a file for each name in the tables, so a higher number on disk
    // means files that no table mentions.
    EXPECT_EQ(Bake::FindFiles(Assets::FilePath("", ""), ".ogg").size(), count) << "something is baked but never played";
}

} // namespace
} // namespace Deepcall::Testing
