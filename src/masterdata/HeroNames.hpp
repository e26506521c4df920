#pragma once

#include "masterdata/Hero.hpp"

#include <string>

/// The names that new heroes are given.
namespace HeroNames {

extern const Master::List<std::string_view, 117> MaleNames;
extern const Master::List<std::string_view, 85> FemaleNames;

/// A name that suits the job's gender and, unless the party is huge, that no hero of the party bears.
std::string GenerateName(Master::Hero::Job job_);

} // namespace HeroNames
