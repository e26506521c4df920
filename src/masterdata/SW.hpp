#pragma once

#include <cstdint>

/// The story switches: saved values that record how far the story and each townsperson have come.
namespace SW {

/// The switch of a job is `JobUnlockOffset` plus the job. The numbered entries are spare slots.
// clang-format off
enum class Index {
    GameStarted, ShopkeeperStatus, CarpenterStatus, FirstLantern, TransmageStatus, BuyerStatus, BartenderStatus,
    AlchemistStatus, BlacksmithStatus, PriestStatus, VerusituStatus, OldfighterStatus, BagSellerStatus,
    GettedGateTranstone,
    dumm14, dumm15, dumm16, dumm17, dumm18, dumm19, dumm20, dumm21, dumm22, dumm23, dumm24, dumm25, dumm26, dumm27,
    dumm28, dumm29, dumm30, dumm31, dumm32, dumm33, dumm34, dumm35, dumm36, dumm37, dumm38, dumm39, dumm40, dumm41,
    dumm42, dumm43, dumm44, dumm45, dumm46, dumm47, dumm48, dumm49, dumm50, dumm51, dumm52, dumm53, dumm54, dumm55,
    dumm56, dumm57, dumm58, dumm59, dumm60, dumm61, dumm62, dumm63, dumm64, dumm65, dumm66, dumm67, dumm68, dumm69,
    dumm70, dumm71, dumm72, dumm73, dumm74, dumm75, dumm76, dumm77, dumm78, dumm79, dumm80, dumm81, dumm82, dumm83,
    dumm84, dumm85, dumm86, dumm87, dumm88, dumm89, dumm90, dumm91, dumm92, dumm93, dumm94, dumm95, dumm96, dumm97,
    dumm98, dumm99,
    JobUnlockOffset = 100,
    dumm101, dumm102, dumm103, dumm104, dumm105, dumm106, dumm107, dumm108, dumm109, dumm110, dumm111, dumm112, dumm113,
    dumm114, dumm115, dumm116, dumm117, dumm118, dumm119, dumm120, dumm121, dumm122, dumm123, dumm124, dumm125, dumm126,
    dumm127, dumm128, dumm129, dumm130, dumm131, dumm132, dumm133, dumm134, dumm135, dumm136, dumm137, dumm138, dumm139,
    dumm140, dumm141, dumm142, dumm143, dumm144, dumm145, dumm146, dumm147, dumm148, dumm149, dumm150, dumm151, dumm152,
    dumm153, dumm154, dumm155, dumm156, dumm157, dumm158, dumm159, dumm160, dumm161, dumm162, dumm163, dumm164, dumm165,
    dumm166, dumm167, dumm168, dumm169, dumm170, dumm171, dumm172, dumm173, dumm174, dumm175, dumm176, dumm177, dumm178,
    dumm179, dumm180, dumm181, dumm182, dumm183, dumm184, dumm185, dumm186, dumm187, dumm188, dumm189, dumm190, dumm191,
    dumm192, dumm193, dumm194, dumm195, dumm196, dumm197, dumm198, dumm199,
    SwitchSize,
};
// clang-format on

/// The last slot, 199, is unusable: it reads as 0 and is never written.
std::int64_t Get(Index index_);
/// Does not save the game.
void Set(Index index_, std::int64_t value_);

/// Both ends included.
inline bool IsBetween(Index index_, std::int64_t first_, std::int64_t last_) {
    const std::int64_t value = Get(index_);
    return first_ <= value && value <= last_;
}

// The values that the switches take. They are saved, so new ones go at the end.

struct Flag {
    enum : std::int64_t { Off, On };
};

struct Shopkeeper {
    enum : std::int64_t {
        None,
        Helped,
        BackToField,
        ForMakeStore,
        CollectShopRes,
        BuildingShop,
        BuildedShop,
        BuildedShop2
    };
};

struct Carpenter {
    enum : std::int64_t { None, BuildingShop, BuildedShop, BuildedShop2, BuildingHouse, BuildedHouse, BuildedHouse2 };
};

struct Transmage {
    enum : std::int64_t { None, Appeared, Idle };
};

struct Buyer {
    enum : std::int64_t { None, Appeared, Idle };
};

struct Bartender {
    enum : std::int64_t { None, Appeared, Approved, BuildBar, BuildedBar, Idle };
};

struct Alchemist {
    enum : std::int64_t { None, Appeared, Idle };
};

struct Blacksmith {
    enum : std::int64_t { None, Appeared, Idle };
};

struct Priest {
    enum : std::int64_t { None, Appeared, Idle };
};

struct Verusitu {
    enum : std::int64_t { None, Appeared, Complete };
};

struct Oldfighter {
    enum : std::int64_t { None, Appeared, Complete };
};

struct BagSeller {
    enum : std::int64_t { None, Appeared, Selled1, Selled2, Selled3 };
};

} // namespace SW
