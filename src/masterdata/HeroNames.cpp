#include "masterdata/HeroNames.hpp"

#include "core/DirectorMain.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/base/Random.hpp"

namespace HeroNames {
namespace {

/// A name is drawn again only while at least this many are sure to be free.
constexpr int LeastFreeNames = 10;

std::string drawFrom(const auto& names) {
    Deepcall::Party& party = *Deepcall::DirectorMain::Instance().pParty;
    while (true) {
        std::string name(names[Engine::Random::Range(0, names.size())]);
        if (!party.FindName(name) || party.GetHeroNum() > names.size() - LeastFreeNames)
            return name;
    }
}

} // namespace

std::string GenerateName(Master::Hero::Job job_) {
    return Master::Hero::Genders[job_] == Master::Hero::Female ? drawFrom(FemaleNames) : drawFrom(MaleNames);
}

} // namespace HeroNames
